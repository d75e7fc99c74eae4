#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the RTF fuzz target with clang, libFuzzer and AddressSanitizer into build-fuzz/ and runs
# it for the given number of seconds (default 60), starting from the RTF fixtures, the seeds in
# tests/fuzz/seeds, large seeds made here (long tables, deep groups, many pictures) and the
# dictionary of RTF control words. Inputs may be up to 256 KB, and one that takes longer than
# the time limit counts as a fault, so a reader that slows with the square of a count is found.
# First a document of 50,000 table rows (1.35 MB) and one of a list of 40,000 items must read
# within that limit. New inputs it
# finds are kept in build-fuzz/corpus, so a later run goes on from them; a crash or a hang is
# written to build-fuzz/ as crash-<hash> or timeout-<hash>.
set -euo pipefail
root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-fuzz
seconds=${1:-60}
# Seconds one input may take. The 50,000-row document reads in well under it; when the rows were
# added one by one, it took minutes.
timeout=10

if [[ ! -f $build/build.ninja ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVEK_FUZZ=ON -DVEK_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target fuzz_rtf
mkdir -p "$build/corpus" "$build/seeds" "$build/regression"
cd -- "$build"

# repeat N TEXT: TEXT written N times.
repeat() {
    local count=$1 text=$2 out=""
    while ((count > 0)); do
        if ((count & 1)); then out+=$text; fi
        text+=$text
        count=$((count >> 1))
    done
    printf '%s' "$out"
}
picture=$(tr -d '\n' <"$root/tests/fuzz/picture.hex")
{ printf '{\\rtf1 '; repeat 50000 '\trowd\cellx100 a\cell\row '; printf '}'; } >"$build/regression/rows-50000.rtf"
{
    printf '{\\rtf1 {\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat7{\\leveltext\\'"'"'02\\'"'"'00.;}}\\listid1}}'
    printf '{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\pard\\ls1 '
    repeat 40000 'item\par '
    printf '}'
} >"$build/regression/list-40000.rtf"
{ printf '{\\rtf1 '; repeat 4000 '\trowd\cellx1000\cellx2000 \intbl a\cell b\cell\row '; printf '}'; } \
    >"$build/seeds/rows-4000.rtf"
{ printf '{\\rtf1 '; repeat 900 '{\b '; printf 'deep'; repeat 900 '}'; printf '}'; } >"$build/seeds/groups-900.rtf"
{ printf '{\\rtf1 '; repeat 200 "{\\pict\\pngblip\\picwgoal300\\pichgoal200 $picture}\\par "; printf '}'; } \
    >"$build/seeds/pictures-200.rtf"

"$build/tests/fuzz/fuzz_rtf" -timeout="$timeout" -rss_limit_mb=2048 "$build/regression/rows-50000.rtf" \
    "$build/regression/list-40000.rtf"
exec "$build/tests/fuzz/fuzz_rtf" -max_total_time="$seconds" -timeout="$timeout" -max_len=262144 \
    -rss_limit_mb=2048 -dict="$root/tests/fuzz/rtf.dict" -print_final_stats=1 \
    "$build/corpus" "$root/tests/platform/text/fixtures/rtf" "$root/tests/fuzz/seeds" "$build/seeds"
