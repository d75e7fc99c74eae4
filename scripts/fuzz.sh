#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the RTF fuzz target with clang, libFuzzer and AddressSanitizer into build-fuzz/ and runs
# it for the given number of seconds (default 60), starting from the RTF fixtures and the
# dictionary of RTF control words. New inputs it finds are kept in build-fuzz/corpus, so a later
# run goes on from them; a crash is written to build-fuzz/ as crash-<hash>.
set -euo pipefail
root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-fuzz
seconds=${1:-60}

if [[ ! -f $build/build.ninja ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVEK_FUZZ=ON -DVEK_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target fuzz_rtf
mkdir -p "$build/corpus"
cd -- "$build"
exec "$build/tests/fuzz/fuzz_rtf" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/tests/fuzz/rtf.dict" -print_final_stats=1 \
    "$build/corpus" "$root/tests/platform/fixtures/rtf"
