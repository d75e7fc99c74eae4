#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of packages.txt that are missing (and LibreOffice Writer, below): as root directly, otherwise
# through sudo; without sudo it prints the apt-get line to run and fails. Does nothing (and asks
# apt nothing) when every package is installed.
set -euo pipefail
list=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)/packages.txt

vek_ensure_packages() {
    local wanted=() missing=() installed
    local line
    while IFS= read -r line || [[ -n $line ]]; do
        line=${line%%#*}
        line=${line//[[:space:]]/}
        [[ -n $line ]] && wanted+=("$line")
    done <"$list"
    # LibreOffice Writer converts attachments for the reports and proves written reports open. The
    # headless flavour is installed only where no soffice exists, so a desktop LibreOffice stays.
    if ! command -v soffice >/dev/null 2>&1; then
        wanted+=(libreoffice-writer-nogui)
    fi

    installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
    local pkg
    for pkg in "${wanted[@]}"; do
        grep -qx -- "$pkg installed" <<<"$installed" || missing+=("$pkg")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0

    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages; install them with:" >&2
            echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

vek_ensure_packages
