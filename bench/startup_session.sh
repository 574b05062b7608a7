# The session the start-up benchmarks measure in, sourced by them: an X server
# of its own (Xvfb), and the session folder as the program's first start
# leaves it, the font's copy in place, so that every start registers the font
# from there.
#
# open_startup_session FONT_FILE makes it, with a scratch folder in $work;
# close_startup_session ends it.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x-server.sh"

open_startup_session() {
    work=$(mktemp -d)
    start_x_server "$work"
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_RUNTIME_DIR/ondrel-names"
    cp "$1" "$XDG_RUNTIME_DIR/ondrel-names/"
}

close_startup_session() {
    stop_x_server
    [ -z "${work:-}" ] || rm -rf "$work"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
