#!/usr/bin/python3
"""The phonetic font file: its names, its licence, its line height, and
reproducible bytes.

Usage: phonetic_font_file_test.py FONT LICENCE MAKE_SCRIPT SOURCE_FONT
"""

import filecmp
import os
import subprocess
import sys
import tempfile
import unittest

from fontTools.misc.timeTools import epoch_diff
from fontTools.ttLib import TTFont

FONT, LICENCE, MAKE_SCRIPT, SOURCE_FONT = sys.argv[1:5]


class FontNames(unittest.TestCase):
    def setUp(self):
        self.names = TTFont(FONT)["name"]

    def test_family_and_names_shown_to_users_are_ressa_phonetic(self):
        self.assertEqual(self.names.getDebugName(1), "Ressa Phonetic")
        self.assertEqual(self.names.getDebugName(2), "Regular")
        self.assertEqual(self.names.getDebugName(4), "Ressa Phonetic")
        self.assertEqual(self.names.getDebugName(6), "RessaPhonetic-Regular")

    def test_no_name_of_the_font_uses_the_source_fonts_reserved_names(self):
        for record in self.names.names:
            if record.nameID in (1, 3, 4, 6, 16, 17, 18, 21, 22):
                text = record.toUnicode()
                self.assertNotIn("Charis", text, record.nameID)
                self.assertNotIn("SIL", text, record.nameID)

    def test_copyright_and_full_licence_are_kept(self):
        self.assertIn("SIL International", self.names.getDebugName(0))
        licence = self.names.getDebugName(13)
        self.assertIn("SIL OPEN FONT LICENSE Version 1.1", licence)
        self.assertIn("DISCLAIMER", licence)
        with open(LICENCE, encoding="utf-8") as beside:
            self.assertEqual(beside.read().strip(), licence.strip())


class VerticalMetrics(unittest.TestCase):
    def setUp(self):
        font = TTFont(FONT)
        self.hhea, self.os2, self.head = font["hhea"], font["OS/2"], font["head"]

    def test_every_table_gives_the_same_line(self):
        # Windows, macOS and FreeType each read another table: lines must not
        # depend on which.
        hhea, os2 = self.hhea, self.os2
        self.assertEqual((hhea.ascent, hhea.descent, hhea.lineGap),
                         (os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap))
        self.assertEqual((os2.usWinAscent, -os2.usWinDescent), (hhea.ascent, hhea.descent))
        self.assertEqual(hhea.lineGap, 0)
        self.assertTrue(os2.fsSelection & 1 << 7, "USE_TYPO_METRICS")

    def test_line_covers_every_glyph_and_twenty_lines_fit_the_list_box(self):
        self.assertGreaterEqual(self.hhea.ascent, self.head.yMax)
        self.assertLessEqual(self.hhea.descent, self.head.yMin)
        # The list box is 9375 twips high, 26 em of the font at 18 pt; less
        # its frame and margins, 20 lines of at most 1.28 em fit.
        line = (self.hhea.ascent - self.hhea.descent) / self.head.unitsPerEm
        self.assertLessEqual(line, 1.28)


class Reproducible(unittest.TestCase):
    def make(self, folder, epoch):
        font = os.path.join(folder, "Ressa Phonetic.ttf")
        env = dict(os.environ, SOURCE_DATE_EPOCH=str(epoch))
        subprocess.run([sys.executable, MAKE_SCRIPT, SOURCE_FONT, font,
                        os.path.join(folder, "licence.txt")], env=env, check=True)
        return font

    def test_same_source_date_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            a = self.make(first, 1765843200)
            b = self.make(second, 1765843200)
            self.assertTrue(filecmp.cmp(a, b, shallow=False))
            self.assertEqual(TTFont(a)["head"].modified + epoch_diff, 1765843200)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
