#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The render tests again under X servers of a small and of a wide screen (the main run's server
# is 1280 x 1024): what they check of the painted windows must not depend on the screen's size.
# Runs from the build that ./test made; arguments name other screen sizes (WIDTHxHEIGHT).
set -euo pipefail
root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
screens=("$@")
[[ ${#screens[@]} -gt 0 ]] || screens=(1024x768 1600x1000)

# Each render test: its executable and class.
tests=(render:TestWindowRender startup:TestMainWindowRender questionnaire:TestQuestionListRender
    indicator:TestIndicatorRender)

scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb VEK_TEST_TMP=$scratch
unset VEK_TEST_ENGINE
status=0
for screen in "${screens[@]}"; do
    for test in "${tests[@]}"; do
        folder=${test%%:*}
        echo "=== $screen: ${test#*:}"
        xvfb-run -a -s "-screen 0 ${screen}x24" "$build/tests/$folder/test_$folder" -class "${test#*:}" || status=1
    done
done
exit $status
