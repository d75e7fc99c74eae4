#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the parts of the platform layer (src/platform/<part>/): a part includes nothing from outside
# src/platform, includes another part only when its CMakeLists.txt links that part
# (platform_<part>), and the parts' links have no cycle. CMake links cyclic static libraries without
# a word, so this is the only place a cycle shows. Prints each fault and fails when there is one.
# An argument names another platform folder to check (the script's own test uses it).
set -euo pipefail
root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
platform=${1:-$root/src/platform}

declare -A links
parts=()
faults=0
fault()
{
    echo "check-includes: $*" >&2
    faults=$((faults + 1))
}

for dir in "$platform"/*/; do
    part=$(basename -- "$dir")
    [[ -f $dir/CMakeLists.txt ]] || continue
    parts+=("$part")
    # The parts this one links: every platform_<name> in its target_link_libraries but its own.
    links[$part]=$(tr '\n' ' ' <"$dir/CMakeLists.txt" | grep -o 'target_link_libraries([^)]*)' |
        grep -o 'platform_[a-z0-9_]*' | sed 's/^platform_//' | grep -vx -- "$part" | sort -u | tr '\n' ' ' || true)
done
[[ ${#parts[@]} -gt 0 ]] || {
    echo "check-includes: no part under $platform" >&2
    exit 1
}

is_part()
{
    local p
    for p in "${parts[@]}"; do [[ $p == "$1" ]] && return 0; done
    return 1
}

for part in "${parts[@]}"; do
    for name in ${links[$part]}; do
        is_part "$name" || fault "$part links platform_$name, which is not a part"
    done
    while IFS= read -r line; do
        file=${line%%:*}
        rest=${line#*:}
        number=${rest%%:*}
        target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"${rest#*:}")
        [[ -n $target ]] || continue
        where="${file#"$platform"/}:$number"
        case $target in
        platform/*/*)
            other=${target#platform/}
            other=${other%%/*}
            if ! is_part "$other"; then
                fault "$where includes $target, which is in no part"
            elif [[ $other != "$part" && " ${links[$part]} " != *" $other "* ]]; then
                fault "$where includes $target, but $part does not link platform_$other"
            fi
            ;;
        platform/*) fault "$where includes $target, which names no part" ;;
        *.moc) ;;
        */*) fault "$where includes $target, from outside the platform layer" ;;
        *) [[ -f $(dirname -- "$file")/$target ]] || fault "$where includes $target, which is not beside it" ;;
        esac
    done < <(grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$platform/$part" || true)
done

# A cycle among the links: depth-first search, with the path walked so far.
declare -A state
visit()
{
    local part=$1 path=$2 next
    state[$part]=open
    for next in ${links[$part]}; do
        is_part "$next" || continue
        case ${state[$next]:-} in
        open) fault "the parts' links have a cycle: $path -> $next" ;;
        done) ;;
        *) visit "$next" "$path -> $next" ;;
        esac
    done
    state[$part]=done
}
for part in "${parts[@]}"; do
    [[ -n ${state[$part]:-} ]] || visit "$part" "$part"
done

if ((faults > 0)); then
    echo "check-includes: $faults fault(s) in the platform layer's parts" >&2
    exit 1
fi
echo "check-includes: ${#parts[@]} parts, each includes only the parts it links, no cycle"
