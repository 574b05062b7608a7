#!/usr/bin/env bash
# The program's start against the same window written plainly
# (bench/plain_window) and the bare Qt window (bench/bare_window), counted in
# instructions, which a loaded machine does not move: each runs once under
# valgrind's callgrind in an X server of its own (Xvfb), counted from launch
# to its first paint (the first time Qt's backing store flushes to the
# screen). Prints the three counts and their ratios to the plain window's,
# and leaves the profiles (callgrind.out.program.1, callgrind.out.plain.1 and
# callgrind.out.bare.1, for callgrind_annotate) in OUT_DIR.
#
# The session is as it is after the program's first start (startup_session.sh).
# Needs valgrind.
#
# usage: startup_instructions.sh BUILD_DIR [OUT_DIR [PROGRAM]]
set -euo pipefail
build=$(realpath "$1")
out=$(realpath "${2:-.}")
program=$(realpath "${3:-$build/shell/ondrel-names}")
plain=$build/bench/plain_window
bare=$build/bench/bare_window
font="$(dirname "$program")/Ressa Phonetic.ttf"

source "$(dirname "$0")/startup_session.sh"
pid=""
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    close_startup_session
}
trap cleanup EXIT
open_startup_session "$font"

# Counts the instructions of one start, up to its first paint, in $count.
count_start() {
    local name=$1
    shift
    local profile=$out/callgrind.out.$name
    rm -f "$profile" "$profile".*
    # The profile's first part ends where Qt first puts the window's pixels on the screen.
    valgrind --tool=callgrind --dump-instr=no --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$profile" "$@" 2>"$work/$name.log" &
    pid=$!
    for _ in $(seq 240); do
        [ -s "$profile.1" ] && break
        kill -0 "$pid" 2>/dev/null || fail "$name ended without a window: $(tail -3 "$work/$name.log")"
        sleep 0.5
    done
    [ -s "$profile.1" ] || fail "$name showed no window within 2 minutes"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    count=$(sed -n 's/^summary: //p' "$profile.1")
}

count_start program "$program"
program_count=$count
count_start plain "$plain" "$font"
plain_count=$count
count_start bare "$bare" "$font"
bare_count=$count
awk -v p="$program_count" -v l="$plain_count" -v b="$bare_count" 'BEGIN {
    printf "instructions from launch to the first paint:\n"
    printf "  ondrel-names  %6.1f million  %.3f x plain\n", p / 1e6, p / l
    printf "  plain window  %6.1f million  %.3f\n", l / 1e6, 1
    printf "  bare window   %6.1f million  %.3f x plain\n", b / 1e6, b / l
}'
