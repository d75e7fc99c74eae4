#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizer build: builds the program and its tests with clang and LeakSanitizer into
# build-lsan/ and runs every test there, each on a virtual X server of its own. A test fails when anything it
# allocated is left unreachable at its end; tests/lsan.supp names the third-party libraries whose
# own leaks are suppressed, and why. Arguments go to ctest (./scripts/leakcheck.sh -R items).
set -euo pipefail
root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-lsan
sanitize="-fsanitize=leak -fno-omit-frame-pointer"

if [[ ! -f $build/build.ninja ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVEK_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=leak" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=leak"
fi
cmake --build "$build"

# Stacks are unwound without frame pointers (fast_unwind_on_malloc=0), since the system libraries
# have none and a suppression must see the library that allocated; twelve frames reach it.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:exitcode=23:fast_unwind_on_malloc=0:malloc_context_size=12"
cd -- "$build"
jobs=$(nproc)
((jobs <= 8)) || jobs=8
ctest --output-on-failure -j "${VEK_TEST_JOBS:-$jobs}" "$@"
