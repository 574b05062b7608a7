#!/usr/bin/env bash
# Runs the real program in its own X server: makes names with the mouse,
# copies the list through the clipboard and checks it, and opens the About
# window. Screenshots of both windows are kept in OUTPUT_DIR.
#
# usage: end_to_end.sh PROGRAM LIST_CHECK OUTPUT_DIR
set -euo pipefail
program=$1
list_check=$2
out=$3
mkdir -p "$out"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -f "$out/display"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to 20 seconds for a window titled exactly $1 and prints its id;
# fails when none shows, at once when the program has ended.
wait_for_window() {
    local id
    for _ in $(seq 200); do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended before the window \"$1\" showed: $(cat "$out/program.log")"
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    fail "no window \"$1\" within 20 s"
}

# Xvfb picks a free display itself and writes its number on fd 3, so that
# several runs can share a machine. Without -noreset it resets whenever its
# last client leaves, and refuses a client that comes in the meantime: the
# program starting just after a check of the display.
rm -f "$out/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 -dpi 96 3>"$out/display" 2>"$out/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$out/display" ] && break
    sleep 0.1
done
[ -s "$out/display" ] || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
export DISPLAY=":$(head -n 1 "$out/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# The number is written once the server listens; wait until it also answers.
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer: $(cat "$out/xvfb.log")"
# Without a session folder the program registers its phonetic font for this
# run only and shows its window at the first start.
unset XDG_RUNTIME_DIR

started=$(date +%s%N)
"$program" 2>"$out/program.log" &
pids+=($!)
program_pid=$!
main=$(wait_for_window "Ondrel Names")
echo "window shown after $(( ($(date +%s%N) - started) / 1000000 )) ms"
xdotool windowfocus --sync "$main"

# The window's controls at 96 dots per inch: "Make Names" is 288..393 x 80..117
# in the client area and "Information" 296..385 x 8..33; the menu bar comes first.
menu_bar=$(( $(xdotool getwindowgeometry "$main" | awk '/Geometry/ { split($2, s, "x"); print s[2] }') - 814 ))
xdotool mousemove --window "$main" 340 $(( menu_bar + 98 )) click 1
sleep 0.5
# Into the list, select all, copy.
xdotool mousemove --window "$main" 200 $(( menu_bar + 400 )) click 1
xdotool key ctrl+a ctrl+c
sleep 0.3
xclip -o -selection clipboard >"$out/list.txt" || fail "nothing on the clipboard"
"$list_check" woman 20 3 <"$out/list.txt" || fail "the copied list is not 20 three-syllable women's names"
# The screenshot shows the list as made, without the selection: the cursor
# goes back to its start and the focus to "Make Names".
xdotool key ctrl+Home Tab Tab
sleep 0.3
import -window "$main" "$out/main-window.png"

xdotool mousemove --window "$main" 340 $(( menu_bar + 20 )) click 1
about=$(wait_for_window "About OndrelNames")
sleep 0.3
import -window "$about" "$out/about-window.png"

# Closing the main window leaves the program running until the About window closes.
xdotool windowfocus --sync "$main" key alt+f
sleep 0.3
xdotool key x
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Ondrel Names$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Ondrel Names$' >/dev/null 2>&1 && fail "File > Exit left the main window open"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended while the About window was open"
xdotool windowfocus --sync "$about" key Escape
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs after its last window closed"
wait "$program_pid" || fail "the program exited with status $?"
echo "screenshots: $out/main-window.png $out/about-window.png"
