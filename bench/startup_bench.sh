#!/usr/bin/env bash
# The program's start against the same window written plainly
# (bench/plain_window: the same menus, controls and captions, the phonetic
# font loaded from the same file, no checks) and against the barest Qt window
# (bench/bare_window: the font and 20 names in a text box), in one X server of
# their own (Xvfb): each is started RUNS times, taking turns, and timed from
# its launch to its window shown (bench/window_shown), in wall-clock time and
# in the processor time it took. Prints each one's medians and their ratios to
# the plain window's.
#
# The session is as it is after the program's first start (startup_session.sh).
#
# usage: startup_bench.sh BUILD_DIR [RUNS [PROGRAM]]
# PROGRAM, another build's program to measure against the same yardsticks
# (an earlier version, say), is the one in BUILD_DIR unless given.
set -euo pipefail
build=$(realpath "$1")
runs=${2:-15}
program=$(realpath "${3:-$build/shell/ondrel-names}")
plain=$build/bench/plain_window
bare=$build/bench/bare_window
window_shown=$build/bench/window_shown
font="$(dirname "$program")/Ressa Phonetic.ttf"

source "$(dirname "$0")/startup_session.sh"
trap close_startup_session EXIT
open_startup_session "$font"

# Starts one of them and adds its milliseconds (to the window, processor
# time) to $work/NAME.ms.
time_start() {
    local name=$1
    case "$name" in
    program) set -- "$program" ;;
    plain) set -- "$plain" "$font" ;;
    bare) set -- "$bare" "$font" ;;
    esac
    "$window_shown" "$@" 2>"$work/start.log" >>"$work/$name.ms" || fail "$1: $(cat "$work/start.log")"
}

# One start of each first, not counted, so that all find their files cached.
for name in program plain bare; do
    time_start "$name"
    : >"$work/$name.ms"
done
# Each round starts them in another order, so that none always follows the same one.
orders=("program plain bare" "plain bare program" "bare program plain" "program bare plain" "plain program bare"
    "bare plain program")
for i in $(seq "$runs"); do
    for name in ${orders[$(((i - 1) % 6))]}; do
        time_start "$name"
    done
done

# median FILE COLUMN
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "medians of $runs starts taken in turn, launch to the window shown:"
printf '%-14s %12s %8s %18s %8s\n' "" "to the window" "x plain" "processor time" "x plain"
plain_wall=$(median "$work/plain.ms" 1)
plain_cpu=$(median "$work/plain.ms" 2)
for name in program plain bare; do
    wall=$(median "$work/$name.ms" 1)
    cpu=$(median "$work/$name.ms" 2)
    label=$name
    [ "$name" = program ] && label=ondrel-names
    awk -v l="$label" -v w="$wall" -v c="$cpu" -v pw="$plain_wall" -v pc="$plain_cpu" \
        'BEGIN { printf "%-14s %9.1f ms %8.2f %15.1f ms %8.2f\n", l, w, w / pw, c, c / pc }'
done
