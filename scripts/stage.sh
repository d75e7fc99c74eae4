#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Stages the program folder: refreshes the executable and the shipped files, and creates the
# databases, vekdalu.ini, the documents and the five ODBC data sources only where they are
# missing, so that nothing a user changed is ever overwritten.
#
# Usage: stage.sh <source tree> <build tree> <program folder>
# The user's odbc.ini is the one unixODBC finds, or the file that ODBCINI names.
set -euo pipefail

if [[ $# -ne 3 ]]; then
    echo "usage: stage.sh <source tree> <build tree> <program folder>" >&2
    exit 2
fi
src=$(cd -- "$1" && pwd)
build=$(cd -- "$2" && pwd)
mkdir -p -- "$3"
target=$(cd -- "$3" && pwd)
langs=(cat cas eus gal eng)

# The file being written, removed if the script stops before it is renamed into place.
pending=
trap 'if [[ -n $pending ]]; then rm -f -- "$pending"; fi' EXIT

# Writes a copy of $1 next to $2 and renames it over $2: a running program keeps its executable,
# and nobody sees half a file.
put_file() {
    local from=$1 to=$2
    mkdir -p -- "$(dirname -- "$to")"
    pending=$(mktemp -- "$(dirname -- "$to")/.stage.XXXXXX")
    cp -p -- "$from" "$pending"
    mv -f -- "$pending" "$to"
    pending=
}

# Shipped files: replaced whenever the source differs.
refresh_file() {
    if [[ -f $2 ]] && cmp -s -- "$1" "$2"; then
        return 0
    fi
    put_file "$1" "$2"
}

# Files the user may change: only created.
create_file() {
    if [[ -e $2 ]]; then
        return 0
    fi
    put_file "$1" "$2"
}

if [[ ! -f $build/src/vek_dalu ]]; then
    echo "stage: $build/src/vek_dalu is missing; build first" >&2
    exit 1
fi
refresh_file "$build/src/vek_dalu" "$target/vek_dalu"
# The utility library and its demonstration program, which finds the library next to itself.
for file in libquirel.so quirel_demo; do
    if [[ -f $build/src/capture/$file ]]; then
        refresh_file "$build/src/capture/$file" "$target/$file"
    fi
done

if [[ -d $src/programfolder ]]; then
    while IFS= read -r -d '' file; do
        rel=${file#"$src/programfolder/"}
        case $rel in
        */.gitkeep) mkdir -p -- "$target/${rel%/.gitkeep}" ;; # a folder the program writes into
        .gitkeep) ;;
        docs/*) create_file "$file" "$target/$rel" ;;
        *) refresh_file "$file" "$target/$rel" ;;
        esac
    done < <(find "$src/programfolder" -type f -print0)
fi

for lang in "${langs[@]}"; do
    help=$build/programfolder/HELP/$lang/ajuda.chm
    if [[ -f $help ]]; then
        refresh_file "$help" "$target/HELP/$lang/ajuda.chm"
    fi
done

mkdir -p -- "$target/db"
schema=$src/db/schema.sql
for lang in "${langs[@]}"; do
    db=$target/db/vek_$lang.sqlite
    if [[ -e $db ]]; then
        continue
    fi
    if [[ ! -f $schema ]]; then
        echo "stage: db/schema.sql not found; databases not created"
        break
    fi
    content=$src/db/content/$lang.sql
    sources=("$schema")
    if [[ -f $content ]]; then
        sources+=("$content")
    else
        echo "stage: db/content/$lang.sql not found; vek_$lang.sqlite holds the tables only"
    fi
    pending=$(mktemp -- "$target/db/.stage.XXXXXX")
    cat -- "${sources[@]}" |
        sqlite3 -batch -bail -cmd 'PRAGMA journal_mode=OFF' -cmd 'PRAGMA synchronous=OFF' "$pending" >/dev/null
    mv -f -- "$pending" "$db"
    pending=
done

ini=$target/vekdalu.ini
if [[ ! -e $ini ]]; then
    pending=$(mktemp -- "$target/.stage.XXXXXX")
    printf '[PARAMETRES]\nIDIOMA=\n\n[PROGRAMFOLDER]\nProgramFolder=%s/\n' "$target" >"$pending"
    chmod 644 -- "$pending"
    mv -f -- "$pending" "$ini"
    pending=
fi

for lang in "${langs[@]}"; do
    dsn=vek_$lang
    if odbcinst -q -s -h -n "$dsn" >/dev/null 2>&1; then
        continue
    fi
    pending=$(mktemp)
    printf '[%s]\nDescription=vek_dalu %s\nDriver=SQLite3\nDatabase=%s\nTimeout=10000\n' \
        "$dsn" "$lang" "$target/db/vek_$lang.sqlite" >"$pending"
    odbcinst -i -s -h -f "$pending" >/dev/null
    rm -f -- "$pending"
    pending=
done
