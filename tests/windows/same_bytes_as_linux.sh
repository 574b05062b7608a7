#!/usr/bin/env bash
# The Windows tool writes, byte for byte, what the Linux tool writes for the
# same options and seed: the same names and exactly the line ends asked for.
# Usage: same_bytes_as_linux.sh LINUX-TOOL WINDOWS-RUNNER...
# WINDOWS-RUNNER: the command that runs the Windows tool (under Wine here).
set -euo pipefail
linux_tool=$1
shift

status=0
for options in "--seed 42 -c 3000" "--seed 42 -c 3000 --crlf" "--seed 7 -m -s 1 -c 500 --legacy --crlf" \
               "--seed 9 -w -s 5 -c 200 --unique" "--stats -s 3 -c 1000"; do
    # shellcheck disable=SC2086 # the options are split on purpose
    if ! cmp <("$@" $options) <("$linux_tool" $options); then
        echo "differs: $options" >&2
        status=1
    fi
done
exit $status
