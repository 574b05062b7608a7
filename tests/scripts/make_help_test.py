"""make help gives every target of the Makefile its one line."""
import os
import pathlib
import re
import subprocess
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]


class MakeHelp(unittest.TestCase):
    def test_every_target_has_its_line(self):
        env = {k: v for k, v in os.environ.items() if k not in ("MAKEFLAGS", "MAKELEVEL", "MFLAGS")}
        out = subprocess.run(["make", "-s", "-C", str(ROOT), "help"], capture_output=True, text=True, env=env, check=True).stdout
        listed = {}
        for line in out.splitlines()[1:]:
            target, _, text = line.strip().partition(" ")
            listed[target] = text.strip()
        makefile = (ROOT / "Makefile").read_text(encoding="utf-8")
        targets = re.findall(r"^([a-z][a-z-]*):(?!=)", makefile, re.M)
        self.assertIn("run", targets)
        for target in targets:
            with self.subTest(target=target):
                self.assertTrue(listed.get(target), f"make help has no line for {target}")
        self.assertEqual(set(listed), set(targets))


if __name__ == "__main__":
    unittest.main()
