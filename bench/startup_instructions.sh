#!/usr/bin/env bash
# The program's start against the bare Qt window (bench/bare_window), counted
# in instructions, which a loaded machine does not move: each runs once under
# valgrind's callgrind in an X server of its own (Xvfb), counted from launch
# to the moment it asks the X server to map its window. Prints both counts,
# their ratio, and leaves the profiles (callgrind.out.program.1 and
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

# Counts the instructions of one start, up to its window's map request, in $count.
count_start() {
    local name=$1
    shift
    local profile=$out/callgrind.out.$name
    rm -f "$profile" "$profile".*
    # The profile's first part ends where Qt's X11 window shows itself.
    valgrind --tool=callgrind --dump-instr=no --dump-after='QXcbWindow::show()' \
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
count_start bare "$bare" "$font"
bare_count=$count
awk -v p="$program_count" -v b="$bare_count" 'BEGIN {
    printf "instructions from launch to the window mapped: ondrel-names %.1f million, bare Qt window %.1f million: %.2f times\n", p / 1e6, b / 1e6, p / b
}'
