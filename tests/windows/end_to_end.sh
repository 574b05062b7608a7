#!/usr/bin/env bash
# Runs the Windows program as a person would, under Wine in an X server and a
# Wine prefix of its own, both removed at the end whatever happens:
#  1. from a folder named in the ANSI code page: the first start registers the
#     font, ends without a window of its own and starts the program again,
#     which shows "Ondrel Names" once; a later start in the same session
#     shows "Ondrel Names"; Make Names fills 20 names, read back through the
#     clipboard and checked; Information opens the About window;
#  2. after logging off, the same from a folder named outside the ANSI code page;
#  3. the installer installs silently, with the font for the user who
#     installs (the file in the user's font folder and its HKCU value), the
#     installed program starts, and the uninstaller leaves nothing behind,
#     the user's font included.
# Screenshots of both windows are kept in OUTPUT_DIR.
#
# usage: end_to_end.sh DEPLOYED_FOLDER INSTALLER LIST_CHECK OUTPUT_DIR
set -euo pipefail
deployed=$(realpath "$1")
installer=$(realpath "$2")
list_check=$(realpath "$3")
out=$(realpath -m "$4")
mkdir -p "$out"

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
work=$(mktemp -d "$out/run.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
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

window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { ! window_shown "$1"; }
process_ended() { ! kill -0 "$1" 2>/dev/null; }

# An X server of its own; it picks a free display and writes its number on fd 3.
# -noreset: a server that resets when its last client leaves refuses whoever
# connects meanwhile (the program, just after a check of the display).
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1366x768x24 -dpi 96 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
poll 20 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"

echo "making a Wine prefix"
timeout 300 "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 5 "$work/wineboot.log")"
timeout 60 "$wineserver" -w

# Starts the program at Windows path $1 in the background; its pid in $program_pid.
start_program() {
    "$wine" "$1" >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}

# The first start of a session: registers the font, ends without a window of
# its own, and starts the program again, which shows the window, once. (Under
# Wine that start does not find the font the first one registered, and
# registers it for its own run.) The window is closed again.
first_start() {
    local folder=$1
    start_program "$folder\\ondrel-names.exe"
    poll 120 process_ended "$program_pid" || fail "the first start from $folder did not end"
    wait "$program_pid" || fail "the first start from $folder ended with status $?"
    poll 60 window_shown "Ondrel Names" || fail "the first start from $folder started no program that shows the window"
    sleep 1
    [ "$(xdotool search --onlyvisible --name '^Ondrel Names$' | wc -l)" -eq 1 ] ||
        fail "the first start from $folder left more than one window"
    xdotool windowfocus --sync "$(window_id "Ondrel Names")" key --clearmodifiers alt+f
    sleep 0.3
    xdotool key x
    poll 30 window_gone "Ondrel Names" || fail "File > Exit did not close the window the first start's program showed"
}

# Closes the main window with File > Exit and waits for the program to end.
exit_program() {
    xdotool windowfocus --sync "$1" key --clearmodifiers alt+f
    sleep 0.3
    xdotool key x
    poll 30 process_ended "$program_pid" || fail "File > Exit did not end the program"
    wait "$program_pid" || fail "the program exited with status $?"
}

# Windows keeps a font that AddFontResource registers until the user logs
# off, for every program; Wine keeps it only in the process that registered
# it. The test plays the session's part: the font the first start registered
# goes to the prefix's Fonts folder, which every later Wine process loads,
# and leaves it when the session ends.
session_font="$drive_c/windows/Fonts/Ressa Phonetic.ttf"
keep_font_for_session() { cp "$drive_c/$1/Ressa Phonetic.ttf" "$session_font"; }
log_off() {
    "$wineserver" -k
    timeout 60 "$wineserver" -w || true
    rm -f "$session_font"
}

# Copies the program to C:\$1 and runs the session of steps 1 and 2.
session() {
    local name=$1 screenshots=$2
    local folder="C:\\$name"
    cp -r "$deployed" "$drive_c/$name"
    "$wineserver" -p # one wineserver for the session: each start is quicker
    first_start "$folder"
    keep_font_for_session "$name"

    start_program "$folder\\ondrel-names.exe"
    poll 60 window_shown "Ondrel Names" || fail "the second start from $folder showed no window \"Ondrel Names\""
    local main
    main=$(window_id "Ondrel Names")
    [ "$screenshots" = yes ] || {
        exit_program "$main"
        return
    }

    # "Make Names" has the focus at the start: Space presses it. Then select
    # the list (the lower part of the window) and copy it, until the
    # clipboard holds a full list.
    xdotool windowfocus --sync "$main" key space
    local width height
    read -r width height < <(xdotool getwindowgeometry "$main" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
    copy_list() {
        xdotool mousemove --window "$main" $((width / 2)) $((height * 3 / 4)) click 1 key ctrl+a ctrl+c
        xclip -o -selection clipboard 2>/dev/null | tr -d '\r' >"$out/list.txt"
        "$list_check" woman 20 3 <"$out/list.txt" 2>"$work/list_check.log"
    }
    poll 30 copy_list || fail "the list read back is not 20 three-syllable women's names: $(cat "$work/list_check.log")"
    xdotool key ctrl+Home # no selection in the picture
    /usr/bin/import -window "$main" "$out/main-window.png"

    # From the list, Tab goes on to "Information"; Space presses it.
    xdotool key Tab space
    poll 30 window_shown "About OndrelNames" || fail "Information opened no About window"
    /usr/bin/import -window "$(window_id "About OndrelNames")" "$out/about-window.png"
    xdotool windowfocus --sync "$(window_id "About OndrelNames")" key Escape
    poll 30 window_gone "About OndrelNames" || fail "Esc did not close the About window"
    exit_program "$main"
}

echo "session 1: a folder named in the ANSI code page"
session "Ondrel Names" yes
log_off

echo "session 2: a folder named outside the ANSI code page"
session $'\u0418\u043c\u0435\u043d\u0430 \u2713' no

echo "installer"
cp "$installer" "$drive_c/setup.exe"
timeout 120 "$wine" 'C:\setup.exe' /S || fail "the installer failed"
installed="$drive_c/Program Files/Ondrel Names"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ondrel Names.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\OndrelNames'
[ -f "$installed/ondrel-names.exe" ] && [ -f "$installed/Ressa Phonetic.ttf" ] || fail "nothing installed"
[ -f "$start_menu" ] || fail "no Start-menu entry"
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "no entry in Apps & features"
# The font for the user who installed, as Windows 10 and later keep a font
# installed for one user.
user_fonts_key='HKCU\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
user_font() { find "$drive_c/users" -path '*/AppData/Local/Microsoft/Windows/Fonts/Ressa Phonetic.ttf'; }
[ -n "$(user_font)" ] || fail "the font is not in the user's font folder"
"$wine" reg query "$user_fonts_key" /v "Ressa Phonetic (TrueType)" >/dev/null 2>&1 ||
    fail "the font has no value under $user_fonts_key"
# The font is still registered in this session, so the installed program
# shows its window.
start_program 'C:\Program Files\Ondrel Names\ondrel-names.exe'
poll 60 window_shown "Ondrel Names" || fail "the installed program showed no window"
exit_program "$(window_id "Ondrel Names")"

# The uninstaller runs a copy of itself from the temporary folder and returns at once.
timeout 120 "$wine" 'C:\Program Files\Ondrel Names\uninstall.exe' /S || fail "the uninstaller failed"
poll 60 test ! -e "$installed" || fail "the uninstaller left: $(find "$installed")"
[ ! -e "$start_menu" ] || fail "the uninstaller left the Start-menu entry"
[ -z "$(user_font)" ] || fail "the uninstaller left the user's font: $(user_font)"
! "$wine" reg query "$user_fonts_key" /v "Ressa Phonetic (TrueType)" >/dev/null 2>&1 ||
    fail "the uninstaller left the font's value under $user_fonts_key"
! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left its registry entry"

echo "screenshots: $out/main-window.png $out/about-window.png"
