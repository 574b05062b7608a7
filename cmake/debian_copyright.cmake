# Writes the package's copyright file in Debian's machine-readable format:
# the program's own terms and, when a font licence is given, the phonetic
# font's copyright and licence, taken from the licence text the font build
# wrote.
#
# cmake -DOUTPUT=copyright [-DFONT_LICENCE=licence.txt -DFONT_FILES=pattern] -P debian_copyright.cmake

set(text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Ondrel Names
Upstream-Contact: The Ondrel Names developers

Files: *
Copyright: The Ondrel Names developers
License: proprietary
 The Ondrel Names developers reserve all rights to the program.
")

if(FONT_LICENCE)
    file(READ "${FONT_LICENCE}" licence)
    string(STRIP "${licence}" licence)
    # The licence begins with the font's copyright line.
    string(REGEX MATCH "^[^\n]*" notice "${licence}")
    string(REGEX REPLACE "^Copyright \\([cC]\\) *" "" notice "${notice}")
    # Inside a field, every line is indented and an empty one is a lone dot;
    # twice, since the matches of one pass do not overlap.
    string(REPLACE "\n\n" "\n.\n" licence "${licence}")
    string(REPLACE "\n\n" "\n.\n" licence "${licence}")
    string(REPLACE "\n" "\n " licence "${licence}")
    string(APPEND text "
Files: ${FONT_FILES}
Copyright: ${notice}
License: OFL-1.1
 ${licence}
")
endif()

file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
