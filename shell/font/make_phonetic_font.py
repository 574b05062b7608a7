#!/usr/bin/python3
"""Makes "Ressa Phonetic.ttf", the program's phonetic font, from Charis SIL.

Usage: make_phonetic_font.py SOURCE.ttf OUTPUT.ttf LICENCE.txt

The font keeps what the program shows: ASCII, Latin-1, the phonetic letters and
marks of the display form (with their mark positioning), and U+FFFD. The ten
code positions of the old 8-bit phonetic font get the glyphs of their letters,
so text typed for that font shows right. Charis SIL's licence reserves its
names, so the font is renamed; its copyright and licence text stay in the name
table, and the licence is written beside the font.

The source font's line height (1.64 em) leaves room for accents this subset
does not hold. The font's vertical metrics are set to what its glyphs need:
from the lowest glyph to the highest, counting the marks of the names as they
stack on the letters of the names, so that lines are as close as they can be
without a mark reaching past its line.

With SOURCE_DATE_EPOCH set the font's modification time is that moment,
otherwise the source font's, so the same inputs always give the same bytes.
"""

import os
import sys
import unicodedata

from fontTools import subset
from fontTools.misc.timeTools import timestampNow
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphComponent

FAMILY = "Ressa Phonetic"
POSTSCRIPT_NAME = "RessaPhonetic-Regular"

# The characters the display form produces for the special codes.
PHONETIC = [0x0294, 0x0259, 0x02B7, 0x0313, 0x0315, 0x019B, 0x010D, 0x0161, 0x026C, 0x030C]
REPLACEMENT_CHARACTER = 0xFFFD

# Legacy code position (the Windows-1252 character of the 8-bit code) -> the
# display form of that code; None stands for x with a caron, drawn below.
LEGACY = {
    0x203A: 0x0294,  # 0x9B
    0x0153: 0x019B,  # 0x9C
    0x0178: 0x02B7,  # 0x9F
    0x00A1: 0x010D,  # 0xA1
    0x00A4: 0x0315,  # 0xA4
    0x00A8: 0x0161,  # 0xA8
    0x00A9: 0x0313,  # 0xA9
    0x00AD: 0x026C,  # 0xAD
    0x00C3: None,    # 0xC3  x + U+030C
    0x00C4: 0x0259,  # 0xC4
}
X_CARON_GLYPH = "x_uni030C"

# The letters names are made of, and the combining marks that follow them.
NAME_LETTERS = [ord(c) for c in "abcdefghijklmnopqrstuvwxyz"] + [
    c for c in PHONETIC if not unicodedata.combining(chr(c))]
NAME_MARKS = [c for c in PHONETIC if unicodedata.combining(chr(c))]

USE_TYPO_METRICS = 1 << 7  # OS/2 fsSelection: line spacing from the typo metrics


def subset_font(font):
    latin1 = set(range(0xA0, 0x100)) - set(LEGACY)
    unicodes = set(range(0x20, 0x7F)) | latin1 | set(PHONETIC) | {REPLACEMENT_CHARACTER}
    options = subset.Options()
    options.notdef_outline = True
    options.drop_tables += ["Silt"]  # Charis SIL's own table, no use here
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)


def add_x_caron(font, cmap):
    """A composite glyph of x with the combining caron centred over it."""
    glyf, hmtx = font["glyf"], font["hmtx"]
    x_name, caron_name = cmap[ord("x")], cmap[0x030C]
    x, caron = glyf[x_name], glyf[caron_name]
    x.recalcBounds(glyf)
    caron.recalcBounds(glyf)
    shift = round((x.xMin + x.xMax) / 2 - (caron.xMin + caron.xMax) / 2)

    glyph = Glyph()
    glyph.numberOfContours = -1
    glyph.components = []
    for name, dx in ((x_name, 0), (caron_name, shift)):
        component = GlyphComponent()
        component.glyphName, component.x, component.y = name, dx, 0
        component.flags = 0x0004 if name == x_name else 0  # ROUND_XY_TO_GRID
        glyph.components.append(component)
    glyph.components[0].flags |= 0x0200  # USE_MY_METRICS: the width of x

    order = font.getGlyphOrder() + [X_CARON_GLYPH]
    font.setGlyphOrder(order)
    glyf.glyphOrder = order
    glyf[X_CARON_GLYPH] = glyph
    glyph.recalcBounds(glyf)
    hmtx[X_CARON_GLYPH] = (hmtx[x_name][0], glyph.xMin)


def map_legacy_positions(font):
    cmap = font.getBestCmap()
    add_x_caron(font, cmap)
    for code, target in LEGACY.items():
        glyph = X_CARON_GLYPH if target is None else cmap[target]
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap[code] = glyph


def glyph_heights(font, name):
    """(yMin, yMax) of a glyph's outline, or None for an empty glyph."""
    glyf = font["glyf"]
    glyph = glyf[name]
    glyph.recalcBounds(glyf)
    if glyph.numberOfContours == 0:
        return None
    return glyph.yMin, glyph.yMax


def mark_raises(font):
    """{(base glyph, mark glyph): the heights by which mark-to-base attachment
    moves that mark on that base, one for each lookup that attaches the pair}."""
    raises = {}
    if "GPOS" not in font:
        return raises
    for lookup in font["GPOS"].table.LookupList.Lookup:
        for subtable in lookup.SubTable:
            lookup_type = lookup.LookupType
            if lookup_type == 9:  # extension: the real subtable is inside
                lookup_type, subtable = subtable.ExtensionLookupType, subtable.ExtSubTable
            if lookup_type != 4:
                continue
            bases = list(zip(subtable.BaseCoverage.glyphs, subtable.BaseArray.BaseRecord))
            for mark, record in zip(subtable.MarkCoverage.glyphs, subtable.MarkArray.MarkRecord):
                for base, base_record in bases:
                    anchor = base_record.BaseAnchor[record.Class]
                    if anchor is not None:
                        raise_by = anchor.YCoordinate - record.MarkAnchor.YCoordinate
                        raises.setdefault((base, mark), []).append(raise_by)
    return raises


def vertical_extent(font):
    """The lowest and highest point any glyph reaches, alone or as a mark of a
    name on a letter of a name."""
    heights = [h for h in (glyph_heights(font, n) for n in font.getGlyphOrder()) if h]
    cmap = font.getBestCmap()
    raises = mark_raises(font)
    for mark in (cmap[c] for c in NAME_MARKS):
        low, high = glyph_heights(font, mark)
        for base in (cmap[c] for c in NAME_LETTERS):
            # A mark that nothing attaches stays where its outline puts it.
            for raise_by in raises.get((base, mark), [0]):
                heights.append((low + raise_by, high + raise_by))
    return min(low for low, _ in heights), max(high for _, high in heights)


def set_vertical_metrics(font):
    """Ascent and descent just cover the glyphs, with no line gap, the same
    in every table that renderers read them from."""
    bottom, top = vertical_extent(font)
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent = os2.sTypoAscender = os2.usWinAscent = top
    hhea.descent = os2.sTypoDescender = bottom
    os2.usWinDescent = -bottom
    hhea.lineGap = os2.sTypoLineGap = 0
    os2.fsSelection |= USE_TYPO_METRICS


def rename(font):
    name = font["name"]
    version = name.getDebugName(5) or ""
    for name_id in (7, 10, 16, 17, 21, 22):
        name.removeNames(nameID=name_id)
    name.setName(FAMILY, 1, 3, 1, 0x409)
    name.setName("Regular", 2, 3, 1, 0x409)
    name.setName(f"{FAMILY} Regular: {version}", 3, 3, 1, 0x409)
    name.setName(FAMILY, 4, 3, 1, 0x409)
    name.setName(POSTSCRIPT_NAME, 6, 3, 1, 0x409)
    name.setName(f"{FAMILY}: a subset of Charis SIL, renamed as its licence asks, "
                 "with the phonetic letters of Ondrel Names also at the code "
                 "positions of the old 8-bit phonetic font.", 10, 3, 1, 0x409)


def set_timestamp(font):
    if "SOURCE_DATE_EPOCH" in os.environ:
        font["head"].modified = timestampNow()


def main(argv):
    if len(argv) != 4:
        sys.exit(f"usage: {argv[0]} SOURCE.ttf OUTPUT.ttf LICENCE.txt")
    source, output, licence = argv[1:]
    font = TTFont(source)
    licence_text = font["name"].getDebugName(13)
    if not licence_text:
        sys.exit(f"{source}: no licence text in its name table")

    subset_font(font)
    map_legacy_positions(font)
    set_vertical_metrics(font)
    rename(font)
    set_timestamp(font)

    # Written under temporary names first, so a failed run leaves no half file.
    font.save(output + ".tmp", reorderTables=True)
    with open(licence + ".tmp", "w", encoding="utf-8", newline="\n") as out:
        out.write(licence_text.rstrip("\n") + "\n")
    os.replace(output + ".tmp", output)
    os.replace(licence + ".tmp", licence)


if __name__ == "__main__":
    main(sys.argv)
