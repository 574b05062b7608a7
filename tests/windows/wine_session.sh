# What the tests that run Windows programs under Wine in an X server share
# (sourced by them): a fresh working folder in OUTPUT_DIR with the Wine
# prefix in it, removed at the end whatever happens, with the X server, the
# Wine server and every process whose id is in `pids`; and the helpers below.
#
# usage: source wine_session.sh OUTPUT_DIR
# shellcheck shell=bash disable=SC2034 # what it sets is for the tests that source it

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
mkdir -p "$1"
work=$(mktemp -d "$1/run.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No Mono or Gecko installer prompts.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine links the prefix's Desktop and other user folders to the home folder,
# and makes Linux menu entries there for the shortcuts programs make: a home
# of the test's own keeps all that in the working folder.
export HOME=$work/home
mkdir "$HOME"
drive_c=$WINEPREFIX/drive_c

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -d "$WINEPREFIX" ] && timeout 30 "$wineserver" -k 2>/dev/null || true
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls `command...` every 0.2 s until it succeeds or `seconds` have passed.
poll() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# Windows whose whole name matches `name`, a regular expression.
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { ! window_shown "$1"; }
process_ended() { ! kill -0 "$1" 2>/dev/null; }

# Ends the program whose main window is `window` with File > Exit, and waits
# for the process that showed the window to end: under Wine that is often a
# start the program made of its own (see the first start in end_to_end.sh),
# not the one the test made.
exit_through_menu() {
    local window=$1 pid
    pid=$(xdotool getwindowpid "$window") || fail "the window $window has no process"
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+f
    sleep 0.3
    xdotool key x
    poll 30 process_ended "$pid" || fail "File > Exit did not end the program"
}

# An X server of its own, with a screen of `size` (1366x768); it picks a free
# display and writes its number on fd 3. -noreset: a server that resets when
# its last client leaves refuses whoever connects meanwhile (the program, just
# after a check of the display).
start_x_server() {
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${1}x24" -dpi 96 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    poll 20 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
}

make_wine_prefix() {
    echo "making a Wine prefix"
    timeout 300 "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 5 "$work/wineboot.log")"
    timeout 60 "$wineserver" -w
}
