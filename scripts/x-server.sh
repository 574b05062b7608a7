# An X server of one's own for a script (Xvfb), sourced by the tests and the
# benchmarks that need one.
#
# start_x_server FOLDER [WIDTHxHEIGHT]: starts Xvfb (1280x1024 unless told),
# which picks a free display itself and writes its number to FOLDER/display,
# exports DISPLAY for it and unsets what would lead Qt elsewhere; its pid is
# in x_server_pid. It never resets: a server that resets when its last client
# leaves refuses whoever connects meanwhile. stop_x_server ends it.
start_x_server() {
    local folder=$1 size=${2:-1280x1024}
    rm -f "$folder/display"
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" -dpi 96 3>"$folder/display" \
        2>"$folder/xvfb.log" &
    x_server_pid=$!
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$folder/display" ]; then
        echo "FAIL: Xvfb did not start: $(cat "$folder/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$folder/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

stop_x_server() {
    if [ -n "${x_server_pid:-}" ]; then
        kill "$x_server_pid" 2>/dev/null || true
        wait "$x_server_pid" 2>/dev/null || true
    fi
    x_server_pid=
}
