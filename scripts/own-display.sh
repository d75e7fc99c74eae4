#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one program on a virtual X server of its own, which is stopped when the program ends; the
# program's exit status is the script's. Test programs run this way can run at the same time:
# no two share a screen, a focus or a clipboard.
#   scripts/own-display.sh program [arguments...]
# The server takes the first free display number itself (-displayfd), so servers started at the
# same moment never claim the same one. Its screen is xvfb-run's: 1280 x 1024, 24 bits.
set -uo pipefail

numbers=$(mktemp)
server=
# The server goes with the script, however it ends (an interrupted run too).
trap '[[ -n $server ]] && kill "$server" 2>/dev/null; rm -f -- "$numbers"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numbers" 2>/dev/null &
server=$!

# The server writes its display number once it accepts clients.
for _ in $(seq 1 300); do
    [[ -s $numbers ]] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "own-display: the X server did not start" >&2
        exit 1
    fi
    sleep 0.05
done
if [[ ! -s $numbers ]]; then
    echo "own-display: the X server gave no display number" >&2
    exit 1
fi

status=0
DISPLAY=:$(head -n 1 "$numbers") "$@" || status=$?
exit "$status"
