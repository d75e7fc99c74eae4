#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The include check on small platform folders: one sound, and one per kind of fault it must find.
set -euo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT
status=0

# part <folder> <name> <links…>: a part whose CMakeLists.txt links the named parts.
part()
{
    local folder=$1 name=$2
    shift 2
    mkdir -p "$folder/$name"
    local linked=""
    for other in "$@"; do linked+=" platform_$other"; done
    printf 'vek_platform_part(%s)\ntarget_link_libraries(platform_%s PUBLIC%s\n    Qt6::Core)\n' \
        "$name" "$name" "$linked" >"$folder/$name/CMakeLists.txt"
}

# expect <case> <pass|fail> <text the output must hold>
expect()
{
    local name=$1 verdict=$2 text=$3 output rc=0
    output=$(bash "$check" "$scratch/$name" 2>&1) || rc=$?
    if [[ $verdict == pass && $rc -ne 0 ]] || [[ $verdict == fail && $rc -eq 0 ]] || [[ $output != *"$text"* ]]; then
        echo "FAIL $name: expected $verdict with \"$text\", got exit $rc:"
        echo "$output"
        status=1
    else
        echo "ok   $name"
    fi
}

sound=$scratch/sound
part "$sound" base
part "$sound" top base
printf '#include "platform/base/A.h"\n#include <QString>\n' >"$sound/base/A.cpp"
printf '#include "platform/base/A.h"\n#include "platform/top/B.h"\n#include "B.moc"\n' >"$sound/top/B.cpp"
touch "$sound/base/A.h" "$sound/top/B.h"
expect sound pass "2 parts"

cp -r "$sound" "$scratch/unlinked"
printf '#include "platform/top/B.h"\n' >>"$scratch/unlinked/base/A.cpp"
expect unlinked fail "base/A.cpp:3 includes platform/top/B.h, but base does not link platform_top"

cp -r "$sound" "$scratch/cycle"
part "$scratch/cycle" base top
expect cycle fail "cycle: base -> top -> base"

cp -r "$sound" "$scratch/outside"
printf '#include "common/globals.h"\n#include "platform/B.h"\n' >>"$scratch/outside/top/B.cpp"
expect outside fail "top/B.cpp:4 includes common/globals.h, from outside the platform layer"
expect outside fail "top/B.cpp:5 includes platform/B.h, which names no part"

exit $status
