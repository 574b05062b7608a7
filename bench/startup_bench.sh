#!/usr/bin/env bash
# The program's start against the plainest Qt window that shows the same
# thing (bench/bare_window: the phonetic font loaded from the same file, 20
# names in a text box set in it), in one X server of their own (Xvfb): each
# is started RUNS times, taking turns, and timed from its launch to its window
# shown (bench/window_shown). Prints each one's median and their ratio.
#
# The session is as it is after the program's first start (startup_session.sh).
#
# usage: startup_bench.sh BUILD_DIR [RUNS [PROGRAM]]
# PROGRAM, another build's program to measure against the same bare window
# (an earlier version, say), is the one in BUILD_DIR unless given.
set -euo pipefail
build=$(realpath "$1")
runs=${2:-15}
program=$(realpath "${3:-$build/shell/ondrel-names}")
bare=$build/bench/bare_window
window_shown=$build/bench/window_shown
font="$(dirname "$program")/Ressa Phonetic.ttf"

source "$(dirname "$0")/startup_session.sh"
trap close_startup_session EXIT
open_startup_session "$font"

# Prints the milliseconds to the window of one start.
time_start() {
    local ms
    ms=$("$window_shown" "$@" 2>"$work/start.log") || fail "$1: $(cat "$work/start.log")"
    echo "$ms"
}

# One start of each first, not counted, so that both find their files cached.
time_start "$program" >/dev/null
time_start "$bare" "$font" >/dev/null
: >"$work/program.ms"
: >"$work/bare.ms"
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        time_start "$program" >>"$work/program.ms"
        time_start "$bare" "$font" >>"$work/bare.ms"
    else
        time_start "$bare" "$font" >>"$work/bare.ms"
        time_start "$program" >>"$work/program.ms"
    fi
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
program_ms=$(median "$work/program.ms")
bare_ms=$(median "$work/bare.ms")
awk -v p="$program_ms" -v b="$bare_ms" -v n="$runs" 'BEGIN {
    printf "medians of %d starts, launch to window shown: ondrel-names %.1f ms, bare Qt window %.1f ms: %.2f times\n", n, p, b, p / b
}'
