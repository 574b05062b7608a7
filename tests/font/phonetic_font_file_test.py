#!/usr/bin/python3
"""The phonetic font file: its names, its licence, and reproducible bytes.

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
