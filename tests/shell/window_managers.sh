#!/usr/bin/env bash
# The main window on a 1366 x 768 laptop's screen under openbox, under xfwm4
# and with no window manager, each in an X server of its own: the window with
# the frame its window manager draws lies inside the screen's work area.
# A screenshot of each screen is kept in OUTPUT_DIR.
#
# usage: window_managers.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

source "$here/../../scripts/x-server.sh"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    pids=()
    stop_x_server
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The frame's extents (left, right, top, bottom) once the window manager has
# set them; none without a window manager.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ','
}

# check_under NAME [WINDOW_MANAGER...]
check_under() {
    local name=$1
    shift
    local dir="$out/$name"
    mkdir -p "$dir"
    start_x_server "$dir" 1366x768
    export XDG_RUNTIME_DIR=$dir/runtime
    rm -rf "$XDG_RUNTIME_DIR"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR/ondrel-names"
    cp "$(dirname "$program")/Ressa Phonetic.ttf" "$XDG_RUNTIME_DIR/ondrel-names/"
    if [ $# -gt 0 ]; then
        "$@" >"$dir/window-manager.log" 2>&1 &
        pids+=($!)
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
    fi
    "$program" >"$dir/program.log" 2>&1 &
    pids+=($!)
    local window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Ondrel Names$' 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "$name: no window; the program wrote: $(cat "$dir/program.log")"
    local extents="0 0 0 0"
    if [ $# -gt 0 ]; then
        for _ in $(seq 50); do
            extents=$(frame_extents "$window")
            [ -n "$extents" ] && break
            sleep 0.1
        done
        [ -n "$extents" ] || fail "$name: the window manager set no frame"
    fi
    # Placed again once the frame is known: wait until the window keeps still.
    local geometry="" before=""
    for _ in $(seq 20); do
        sleep 0.3
        geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
        [ "$geometry" = "$before" ] && break
        before=$geometry
    done
    /usr/bin/import -window root "$dir/screen.png"
    read -r x y width height <<<"$geometry"
    read -r left right top bottom <<<"$extents"
    local frame="$((x - left)),$((y - top)) to $((x + width + right)),$((y + height + bottom))"
    echo "== $name: the window's frame runs from $frame on 1366x768"
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + width + right)) -le 1366 ] \
        && [ $((y + height + bottom)) -le 768 ] || fail "$name: the frame ($frame) is not inside the screen"
    cleanup
}

check_under none
check_under openbox openbox
check_under xfwm4 dbus-run-session -- xfwm4
echo "screenshots: $out/*/screen.png"
