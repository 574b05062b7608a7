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

source "$here/../../scripts/x-server.sh"

cleanup() {
    stop_x_server
    rm -f "$out/display"
}
trap cleanup EXIT

start_x_server "$out"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 LANG=${LANG:-C.UTF-8}
timeout 240 dbus-run-session -- /usr/bin/python3 "$here/first_start.py" "$program" "$font" "$out"
echo "screenshots: $out/first-start.png $out/damaged-font.png"
