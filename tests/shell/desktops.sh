#!/usr/bin/env bash
# Opens the real program on the screens people have, each in an X server of
# its own with its own D-Bus session and accessibility bus, and checks through
# the accessibility tree what a user and a screen reader meet: the windows lie
# inside the screen, the list shows the default names, every field is named.
# Screenshots of both windows on each screen are kept in OUTPUT_DIR. Debian's
# python3 runs the checks, since pyatspi comes as a Debian package.
#
# usage: desktops.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    xvfb_pid=
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# desktop NAME WIDTHxHEIGHT whole|part [VARIABLE=VALUE...]: one screen, on
# which the list shows the default names whole or in part, with the program's
# environment.
desktop() {
    local name=$1 size=$2 list=$3
    shift 3
    local dir="$out/$name"
    mkdir -p "$dir"
    rm -f "$dir/display"
    # Xvfb picks a free display itself and writes its number on fd 3. It must
    # not reset when its last client leaves: it would refuse the program if
    # it started while one of the checks' xdotool calls ended.
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" -dpi 96 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    [ -s "$dir/display" ] || fail "Xvfb did not start: $(cat "$dir/xvfb.log")"
    echo "== $name: ${size} $*"
    # The session bus and everything started on it end with the session.
    DISPLAY=":$(head -n 1 "$dir/display")" timeout 120 dbus-run-session -- \
        env "$@" /usr/bin/python3 "$here/desktops.py" "$program" "$dir" "${size%x*}" "${size#*x}" "$list" \
        || fail "$name: see above; the program wrote: $(cat "$dir/program.log")"
    cleanup
}

unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 LANG=${LANG:-C.UTF-8}

desktop large 1280x1024 whole
desktop laptop 1366x768 part
desktop scaled 1920x1080 part QT_SCALE_FACTOR=1.5
desktop arabic 1280x1024 whole LANG=ar_EG.UTF-8 LC_ALL=ar_EG.UTF-8
echo "screenshots: $out/*/main-window.png $out/*/about-window.png"
