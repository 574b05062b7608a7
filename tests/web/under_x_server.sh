#!/usr/bin/env bash
# Runs a command under an X server of its own: WebKitGTK's MiniBrowser has
# no headless mode. Usage: under_x_server.sh COMMAND...
set -euo pipefail
source "$(dirname "$0")/../../scripts/x-server.sh"
folder=$(mktemp -d)
trap 'stop_x_server; rm -rf "$folder"' EXIT
# Wide and high enough for the largest screen the tests lay the page out on.
start_x_server "$folder" 1920x1200
"$@"
