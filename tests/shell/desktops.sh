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

# desktop NAME WIDTHxHEIGHT whole|part [SETTING...]: one screen, on which the
# list shows the default names whole or in part. A SETTING is VARIABLE=VALUE
# for the program's environment, or one of the desktop's own, which qt6ct
# gives the program: font=POINTS (DejaVu Sans), colours=dark (qt6ct's dark
# scheme, Fusion style); or monitors=two: the screen is a 1366 x 768 laptop
# with a 1920 x 1080 monitor on its right.
desktop() {
    local name=$1 size=$2 list=$3
    shift 3
    local dir="$out/$name"
    mkdir -p "$dir"
    rm -f "$dir/display"
    local settings=() font="" colours="" monitors=one
    for setting in "$@"; do
        case "$setting" in
        font=*) font=${setting#font=} ;;
        colours=*) colours=${setting#colours=} ;;
        monitors=*) monitors=${setting#monitors=} ;;
        *) settings+=("$setting") ;;
        esac
    done
    if [ -n "$font$colours" ]; then
        mkdir -p "$dir/config/qt6ct"
        {
            echo "[Appearance]"
            echo "style=Fusion"
            if [ "$colours" = dark ]; then
                echo "custom_palette=true"
                echo "color_scheme_path=/usr/share/qt6ct/colors/darker.conf"
            fi
            if [ -n "$font" ]; then
                echo "[Fonts]"
                echo "general=\"DejaVu Sans,$font,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\""
            fi
        } >"$dir/config/qt6ct/qt6ct.conf"
        settings+=(XDG_CONFIG_HOME="$dir/config" QT_QPA_PLATFORMTHEME=qt6ct)
    fi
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
    export DISPLAY=":$(head -n 1 "$dir/display")"
    if [ "$monitors" = two ]; then
        xrandr --setmonitor laptop 1366/300x768/170+0+0 screen >/dev/null
        xrandr --setmonitor external 1920/500x1080/280+1366+0 none >/dev/null
    fi
    # The session bus and everything started on it end with the session.
    timeout 120 dbus-run-session -- \
        env "${settings[@]}" /usr/bin/python3 "$here/desktops.py" "$program" "$dir" "${size%x*}" "${size#*x}" "$list" \
        "$monitors" || fail "$name: see above; the program wrote: $(cat "$dir/program.log")"
    cleanup
}

unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 LANG=${LANG:-C.UTF-8}

desktop large 1280x1024 whole
desktop laptop 1366x768 part
desktop scaled 1920x1080 part QT_SCALE_FACTOR=1.5
desktop arabic 1280x1024 whole LANG=ar_EG.UTF-8 LC_ALL=ar_EG.UTF-8
desktop dark 1366x768 part colours=dark
# Desktop fonts from 9 to 12 pt, on a laptop and on 1080p at scale 1.5.
for points in 9 10 11 12; do
    desktop "laptop-${points}pt" 1366x768 part font="$points"
    desktop "scaled-${points}pt" 1920x1080 part font="$points" QT_SCALE_FACTOR=1.5
done
desktop two-monitors 3286x1080 part monitors=two
echo "screenshots: $out/*/main-window.png $out/*/about-window.png"
