# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Set-up shared by ./run and ./test, sourced by both: installs the missing Debian packages, builds
# into build/ (warnings as errors when CI=true) and stages the program folder ($VEK_DALU_HOME, by
# default ~/.local/share/vek_dalu). Leaves the program folder's absolute path in vek_home.

vek_root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
vek_build=$vek_root/build
vek_home=${VEK_DALU_HOME:-$HOME/.local/share/vek_dalu}

vek_build_tree() {
    local options=()
    if [[ ${CI:-} == true ]]; then
        options+=(-DVEK_WERROR=ON)
    fi
    if [[ ! -f $vek_build/build.ninja ]] ||
        { [[ ${CI:-} == true ]] && ! grep -q '^VEK_WERROR:BOOL=ON$' "$vek_build/CMakeCache.txt"; }; then
        cmake -S "$vek_root" -B "$vek_build" -G Ninja "${options[@]}"
    fi
    cmake --build "$vek_build"
}

bash "$vek_root/scripts/packages.sh"
vek_build_tree
bash "$vek_root/scripts/stage.sh" "$vek_root" "$vek_build" "$vek_home"
vek_home=$(cd -- "$vek_home" && pwd)
