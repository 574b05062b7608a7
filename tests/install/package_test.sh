#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder, unpacks it
# with dpkg-deb -x and checks what is in it: the control fields, the exact
# list of files, the icons' sizes, the manual pages, the command-line tool
# run from the unpacked tree, and that fontconfig finds the installed
# phonetic font so the installed program starts without registering it.
#
# usage: package_test.sh CPACK CPACK_CONFIG VERSION GUI(ON|OFF)
set -euo pipefail
cpack=$1
cpack_config=$2
version=$3
gui=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" --config "$cpack_config" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not exactly one .deb: ${debs[*]}"
deb=${debs[0]}
[ "$(basename "$deb")" = "ondrel-names_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "unexpected file name $(basename "$deb")"

# Control fields: the version, and dependencies from dpkg-shlibdeps.
[ "$(dpkg-deb -f "$deb" Package)" = ondrel-names ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "wrong version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
depended_on=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
wanted_depends=(libc6 libstdc++6)
[ "$gui" = ON ] && wanted_depends+=(fontconfig fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6)
for dependency in "${wanted_depends[@]}"; do
    grep -qxF "$dependency" <<<"$depended_on" || fail "Depends lacks $dependency: $depends"
done

# Exactly these files, nothing more.
dpkg-deb -x "$deb" "$work/root"
root=$work/root
expected=(
    usr/bin/ondrel-names-cli
    usr/share/bash-completion/completions/ondrel-names-cli
    usr/share/doc/ondrel-names/copyright
    usr/share/man/man1/ondrel-names-cli.1.gz
)
app=org.ondrelnames.OndrelNames
sizes=(16 32 48 128 256)
if [ "$gui" = ON ]; then
    expected+=(
        usr/bin/ondrel-names
        usr/share/applications/$app.desktop
        usr/share/metainfo/$app.metainfo.xml
        usr/share/icons/hicolor/scalable/apps/$app.svg
        "usr/share/fonts/truetype/ondrel-names/Ressa Phonetic.ttf"
        "usr/share/fonts/truetype/ondrel-names/Ressa Phonetic OFL.txt"
        usr/share/man/man1/ondrel-names.1.gz
    )
    for size in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x$size/apps/$app.png"); done
fi
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
    fail "the package's files differ from the list above (< missing, > unexpected)"

# The copyright file, in Debian's machine-readable format: the program's
# terms and, with the desktop program, the font's licence in full.
copyright=$root/usr/share/doc/ondrel-names/copyright
head -n 1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file does not start with its Format line"
grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no paragraph for the program"
if [ "$gui" = ON ]; then
    grep -qx 'License: OFL-1.1' "$copyright" && grep -q '^ SIL OPEN FONT LICENSE Version 1.1' "$copyright" ||
        fail "the copyright file lacks the font's licence"
fi

for manual in "$root"/usr/share/man/man1/*.gz; do
    zcat "$manual" | grep -q '^\.SH DESCRIPTION' || fail "$manual has no DESCRIPTION"
done
zcat "$root/usr/share/man/man1/ondrel-names-cli.1.gz" | grep -q -- 'count' || fail "the manual page lacks --count"

# The unpacked command-line tool runs.
cli=$root/usr/bin/ondrel-names-cli
[ "$("$cli" --version)" = "ondrel-names-cli $version" ] || fail "--version says: $("$cli" --version)"
[ "$("$cli" --count 3 --seed 1 | wc -l)" -eq 3 ] || fail "--count 3 did not print three names"

[ "$gui" = ON ] || exit 0

for size in "${sizes[@]}"; do
    file "$root/usr/share/icons/hicolor/${size}x$size/apps/$app.png" | grep -q "PNG image data, $size x $size," ||
        fail "the ${size}x$size icon is not a PNG of that size"
done

# fontconfig reading only the package's font folder finds the family.
fonts_conf() {
    cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$1</dir><cachedir>$work/fontconfig-cache</cachedir></fontconfig>
CONF
}
export FONTCONFIG_FILE=$work/fonts.conf
fonts_conf "$root/usr/share/fonts"
fc-list 'Ressa Phonetic' file | grep -qF "$root/usr/share/fonts/truetype/ondrel-names/Ressa Phonetic.ttf" ||
    fail "fontconfig does not find Ressa Phonetic in the package's font folder"

# The installed program starts and stays up with that font and nothing
# registered; without it, it ends at once naming the missing file.
mkdir -m 700 "$work/runtime"
start_program() {
    XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/ondrel-names" 2>"$work/program.log"
}
status=0
start_program || status=$?
[ $status -eq 124 ] || fail "the program ended with status $status instead of running: $(cat "$work/program.log")"
[ ! -e "$work/runtime/ondrel-names" ] || fail "the program registered its font for the session"

# On a display, the first start after installing shows its window at once:
# the window is the started program's own (not that of a start it made), and
# nothing was registered.
source "$(dirname "$0")/../../scripts/x-server.sh"
(
trap stop_x_server EXIT
start_x_server "$work" || exit 1
XDG_RUNTIME_DIR=$work/runtime "$root/usr/bin/ondrel-names" 2>"$work/program.log" &
program_pid=$!
window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Ondrel Names$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$program_pid" 2>/dev/null || fail "the installed program ended without a window: $(cat "$work/program.log")"
    sleep 0.1
done
[ -n "$window" ] || fail "the installed program showed no window within 30 s"
[ "$(xdotool getwindowpid "$window")" = "$program_pid" ] || fail "the window is not the started program's own"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
) || exit 1
[ ! -e "$work/runtime/ondrel-names" ] || fail "the first start registered the font for the session"

mkdir "$work/no-fonts"
fonts_conf "$work/no-fonts"
status=0
start_program || status=$?
[ $status -eq 1 ] && grep -q 'font file is missing' "$work/program.log" ||
    fail "without the font the program did not stop as expected (status $status): $(cat "$work/program.log")"
echo "package $(basename "$deb") checked"
