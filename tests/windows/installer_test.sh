#!/usr/bin/env bash
# The installer as a Windows user meets it, under Wine in an X server and a
# Wine prefix of its own, both removed at the end whatever happens:
#  1. installed by hand, page by page with the keyboard: the welcome page, the
#     licence, the components with the desktop shortcut chosen, a folder of
#     the user's choosing whose parent folders are not there yet, and "Run
#     Ondrel Names" on the last page: the installed program's first start
#     shows its window;
#  2. the installed folder stays under a size bound, and both shortcuts start
#     the program in its own folder;
#  3. installing again, silently, into another folder leaves one copy;
#  4. installing into a folder that holds a file of the user's and
#     uninstalling, silently, leaves that folder and its file as they were;
#  5. silent uninstalling leaves nothing behind: every file and folder of the
#     Wine prefix is as before the first install (the user's font folder
#     included), and the registry holds nothing of the program or its font.
# Pictures of the installer's pages are kept in OUTPUT_DIR.
#
# usage: installer_test.sh INSTALLER OUTPUT_DIR
set -euo pipefail
installer=$(realpath "$1")
out=$(realpath -m "$2")
shortcut=$(dirname "$(realpath "$0")")/shortcut.py
# shellcheck source-path=SCRIPTDIR source=wine_session.sh
source "$(dirname "$(realpath "$0")")/wine_session.sh" "$out"

# The whole installed folder, in bytes: the programs, the font, and the Qt
# and MinGW DLLs, stripped (about 27 MB; 62 MB with the DLLs' debug information).
size_bound=$((28 * 1024 * 1024))

start_x_server 1024x768
make_wine_prefix
"$wineserver" -p # one wineserver for the whole test: each start is quicker

# A folder of the user's own, with a file in it.
mkdir "$drive_c/Shared"
echo "the user's own" >"$drive_c/Shared/notes.txt"
cp "$installer" "$drive_c/setup.exe"
echo "installer: $(stat -c %s "$installer") bytes"

# Every file and folder of the prefix, but the temporary folders, where the
# uninstaller runs from a copy of itself that Windows removes at the next start.
files() { (cd "$drive_c" && find . -path './users/*/Temp' -prune -o -path './windows/temp' -prune -o -print | sort); }
files >"$work/files-before"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\OndrelNames'
# The value `name` of the uninstall entry, or nothing.
uninstall_value() {
    "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
no_uninstall_key() { ! "$wine" reg query "$uninstall_key" >/dev/null 2>&1; }
linux_path() { echo "$drive_c/$(echo "${1#C:\\}" | tr '\\' /)"; }
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ondrel Names.lnk"
desktop="$drive_c/users/Public/Desktop/Ondrel Names.lnk"

# Installs silently into `folder`. /D= must come last and unquoted, even with
# blanks in the folder's name: cmd passes it on as it is typed.
install_silently() { timeout 120 "$wine" cmd /c "C:\\setup.exe /S /D=$1"; }

# The shortcut `lnk` starts the program in the folder `folder` (a Windows path).
check_shortcut() {
    local lnk=$1 folder=$2 target working
    [ -f "$lnk" ] || fail "no shortcut $lnk"
    { read -r target && read -r working; } < <(/usr/bin/python3 "$shortcut" "$lnk")
    [ "$target" = "$folder\\ondrel-names.exe" ] || fail "$lnk starts $target"
    [ "$working" = "$folder" ] || fail "$lnk starts the program in '$working', not in $folder"
}

# The installer's window as it is now, once it has stopped changing.
setup_window=""
last_picture=""
picture() { import -window "$setup_window" png:- 2>/dev/null | md5sum; }
page_settled() {
    local now
    now=$(picture)
    [ "$now" != "$last_picture" ] || return 1
    sleep 0.5
    [ "$(picture)" = "$now" ] || return 1
    last_picture=$now
}
# Waits for the next page, and keeps its picture as OUTPUT_DIR/installer-NAME.png.
next_page() {
    poll 60 page_settled || fail "the installer did not go on to its $1 page"
    import -window "$setup_window" "$out/installer-$1.png"
}

echo "1. installing by hand into C:\\Tools\\Names\\Ondrel Names"
folder='C:\Tools\Names\Ondrel Names'
"$wine" 'C:\setup.exe' >>"$work/setup.log" 2>&1 &
setup_pid=$!
pids+=("$setup_pid")
poll 60 window_shown 'Ondrel Names .* Setup' || fail "no installer window"
setup_window=$(window_id 'Ondrel Names .* Setup')
next_page welcome
xdotool windowfocus --sync "$setup_window" key Return
next_page licence
xdotool key Return
next_page components
xdotool key Down space # the desktop shortcut, the second component
next_page components-chosen
xdotool key Return
next_page folder
xdotool key ctrl+a type --delay 20 "$folder"
xdotool key Return
poll 120 test -f "$(linux_path "$folder")/uninstall.exe" || fail "nothing installed in $folder"
next_page finish
xdotool key Return # Finish, with "Run Ondrel Names" ticked
poll 60 process_ended "$setup_pid" || fail "the installer did not end"
wait "$setup_pid" || fail "the installer ended with status $?"
poll 60 window_shown 'Ondrel Names' || fail "Finish with \"Run Ondrel Names\" started no program"
exit_through_menu "$(window_id 'Ondrel Names')"

echo "2. the installed folder and its shortcuts"
installed=$(linux_path "$folder")
[ -f "$installed/ondrel-names.exe" ] && [ -f "$installed/Ressa Phonetic.ttf" ] || fail "nothing installed"
[ "$(uninstall_value InstallLocation)" = "$folder" ] || fail "the uninstall entry names $(uninstall_value InstallLocation)"
size=$(du -sb "$installed" | cut -f 1)
echo "installed: $size bytes in $(find "$installed" -type f | wc -l) files"
[ "$size" -le "$size_bound" ] || fail "the installed folder is $size bytes, more than $size_bound"
check_shortcut "$start_menu" "$folder"
check_shortcut "$desktop" "$folder"

echo "3. installing again, silently, into C:\\Other Place\\Ondrel Names"
other='C:\Other Place\Ondrel Names'
install_silently "$other" || fail "the second install failed"
[ -f "$(linux_path "$other")/ondrel-names.exe" ] || fail "nothing installed in $other"
[ ! -e "$drive_c/Tools" ] || fail "the first copy, or the folders made for it, stayed: $(find "$drive_c/Tools")"
[ "$(find "$drive_c" -name ondrel-names.exe | wc -l)" -eq 1 ] || fail "copies: $(find "$drive_c" -name ondrel-names.exe)"
[ "$(uninstall_value InstallLocation)" = "$other" ] || fail "the uninstall entry names $(uninstall_value InstallLocation)"
check_shortcut "$start_menu" "$other"
[ ! -e "$desktop" ] || fail "the desktop shortcut of the first copy stayed"

echo "4. into a folder of the user's own, and out again"
install_silently 'C:\Shared' || fail "the install into C:\\Shared failed"
[ -f "$drive_c/Shared/ondrel-names.exe" ] && [ ! -e "$drive_c/Other Place" ] || fail "the install into C:\\Shared"
# The uninstaller runs a copy of itself from the temporary folder and returns at once.
timeout 120 "$wine" 'C:\Shared\uninstall.exe' /S || fail "the uninstaller failed"
poll 60 no_uninstall_key || fail "the uninstaller left its entry"
[ "$(ls -A "$drive_c/Shared")" = notes.txt ] || fail "C:\\Shared holds: $(ls -A "$drive_c/Shared")"

echo "5. installing and uninstalling silently leaves nothing behind"
install_silently "$other" || fail "the install failed"
timeout 120 "$wine" "$other\\uninstall.exe" /S || fail "the uninstaller failed"
poll 60 no_uninstall_key || fail "the uninstaller left its entry"
files >"$work/files-after"
diff "$work/files-before" "$work/files-after" || fail "files and folders differ from before the first install"
# The registry goes to its files when the Wine server ends.
"$wineserver" -k
timeout 60 "$wineserver" -w || true
# Software\Wine\MenuFiles is Wine's own: the Linux menu entries it made for
# the shortcuts.
left=$(awk '/^\[/ { wine = index($0, "[Software\\\\Wine\\\\MenuFiles]") == 1 }
            !wine && tolower($0) ~ /ondrel|ressa phonetic/' "$WINEPREFIX"/*.reg)
[ -z "$left" ] || fail "the registry still holds: $left"

echo "pictures: $out/installer-*.png"
