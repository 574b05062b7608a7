#!/usr/bin/env bash
# The first start in a session and a damaged font file, on an X screen of
# their own with a D-Bus session and an accessibility bus (see
# first_start.py). Screenshots of the window and of the message box are kept
# in OUTPUT_DIR.
#
# usage: first_start.sh PROGRAM FONT_FILE OUTPUT_DIR
set -euo pipefail
program=$(realpath "$1")
font=$(realpath "$2")
out=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

xvfb_pid=
cleanup() {
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    rm -f "$out/display"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -f "$out/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 -dpi 96 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$out/display" ] && break
    sleep 0.1
done
[ -s "$out/display" ] || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
export DISPLAY=":$(head -n 1 "$out/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 LANG=${LANG:-C.UTF-8}
timeout 240 dbus-run-session -- /usr/bin/python3 "$here/first_start.py" "$program" "$font" "$out"
echo "screenshots: $out/first-start.png $out/damaged-font.png"
