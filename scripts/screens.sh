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

# Each render test: its executable and class. Every class of tests/render and every class named
# Test...Render elsewhere is one; a class missing here stops the script before anything runs.
tests=(render:TestWindowRender render:TestPaintedWhole render:TestPictureButtonRender startup:TestMainWindowRender
    questionnaire:TestQuestionListRender indicator:TestIndicatorRender)
missing=()
while IFS= read -r file; do
    folder=${file#"$root"/tests/}
    folder=${folder%/*}
    for class in $(sed -nE 's/^class (Test[A-Za-z]+) : public QObject.*/\1/p' "$file"); do
        [[ $folder == render || $class == *Render ]] || continue
        [[ " ${tests[*]} " == *" $folder:$class "* ]] || missing+=("$folder:$class")
    done
done < <(find "$root/tests" -name '*.cpp')
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "render classes that this script does not run: ${missing[*]}" >&2
    exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb VEK_TEST_TMP=$scratch
unset VEK_TEST_ENGINE
status=0
for screen in "${screens[@]}"; do
    for test in "${tests[@]}"; do
        folder=${test%%:*}
        echo "=== $screen: ${test#*:}"
        xvfb-run -a -s "-screen 0 ${screen}x24" "$build/tests/$folder/test_${folder//\//_}" -class "${test#*:}" || status=1
    done
done
exit $status
