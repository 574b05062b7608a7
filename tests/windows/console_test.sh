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
# shellcheck source-path=SCRIPTDIR source=wine_session.sh
source "$(dirname "$(realpath "$0")")/wine_session.sh" "$out"

windows_path() { echo "Z:${1//\//\\}"; }

start_x_server 1280x1024
"$wine_run" "$WINEPREFIX" "$dll_folders" "$tests" "$(windows_path "$tool")" \
    "$(windows_path "$work/shown")" "$(windows_path "$work/taken")" &
tests_pid=$!
pids+=("$tests_pid")
# The program leaves the names on its console once its tests are done.
if poll 300 test -e "$work/shown"; then
    # The console window is named after the program.
    window=$(window_id '.*console_tests\.exe')
    /usr/bin/import -window "${window:-root}" "$out/console.png"
    touch "$work/taken"
    echo "screenshot: $out/console.png"
fi
wait "$tests_pid"
