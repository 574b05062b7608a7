#!/usr/bin/env bash
# Runs console_tests (console_test.cpp) in an X server and a Wine prefix of
# its own, where Wine gives the program a console window, and keeps a picture
# of that window with the names on it. Both are removed at the end whatever
# happens.
#
# usage: console_test.sh OUTPUT_DIR DLL-FOLDERS CONSOLE_TESTS TOOL
# DLL-FOLDERS: Linux folders, separated by colons, where Windows finds DLLs.
set -euo pipefail
out=$(realpath -m "$1")
dll_folders=$2
tests=$(realpath "$3")
tool=$(realpath "$4")
wine_run=$(dirname "$(realpath "$0")")/wine-run
mkdir -p "$out"

work=$(mktemp -d "$out/run.XXXXXX")
export WINEPREFIX=$work/prefix
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -d "$WINEPREFIX" ] && timeout 30 /usr/lib/wine/wineserver -k 2>/dev/null || true
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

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

windows_path() { echo "Z:${1//\//\\}"; }

Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 -dpi 96 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
poll 20 test -s "$work/display" || {
    echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 1
}
export DISPLAY=":$(head -n 1 "$work/display")"

"$wine_run" "$WINEPREFIX" "$dll_folders" "$tests" "$(windows_path "$tool")" \
    "$(windows_path "$work/shown")" "$(windows_path "$work/taken")" &
tests_pid=$!
pids+=("$tests_pid")
# The program leaves the names on its console once its tests are done.
if poll 300 test -e "$work/shown"; then
    # The console window is named after the program.
    window=$(xdotool search --onlyvisible --name 'console_tests' 2>/dev/null | head -n 1)
    /usr/bin/import -window "${window:-root}" "$out/console.png"
    touch "$work/taken"
    echo "screenshot: $out/console.png"
fi
wait "$tests_pid"
