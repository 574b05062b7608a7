"""scripts/apt-source-entries turns the deb entries of the apt sources it is
configured with into deb-src entries of the same archives and options, file
for file, and leaves out what apt itself would not read."""
import os
import pathlib
import subprocess
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "apt-source-entries"

# (what the machine's files hold, what the private list's files must hold)
CASES = [
    (
        "one-line entries keep their options; deb-src ones are not doubled; comments go",
        {"sources.list": "# the main archive\n"
                         "deb [signed-by=/k.gpg arch=amd64] http://archive.example/debian stable main contrib\n"
                         "deb-src [signed-by=/k.gpg arch=amd64] http://archive.example/debian stable main contrib\n"
                         "  deb file:/srv/mirror local main\n"
                         "#deb http://old.example/debian oldstable main\n"},
        {"sources.list.list": "deb-src [signed-by=/k.gpg arch=amd64] http://archive.example/debian stable main contrib\n"
                              "deb-src file:/srv/mirror local main\n"},
    ),
    (
        "deb822 stanzas become deb-src with every other field kept",
        {"sources.list.d/archive.sources": "Types: deb deb-src\n"
                                           "# a snapshot of the day\n"
                                           "URIs: http://archive.example/debian\n"
                                           "Suites: stable stable-updates\n"
                                           "Components: main\n"
                                           "Signed-By: /usr/share/keyrings/k.gpg\n"
                                           "\n"
                                           "types: deb\n"
                                           "URIs: http://security.example/debian\n"
                                           "Suites: stable-security\n"
                                           "Components: main\n"
                                           "Enabled: no\n"},
        {"archive.sources": "Types: deb-src\n"
                            "URIs: http://archive.example/debian\n"
                            "Suites: stable stable-updates\n"
                            "Components: main\n"
                            "Signed-By: /usr/share/keyrings/k.gpg\n"
                            "\n"
                            "Types: deb-src\n"
                            "URIs: http://security.example/debian\n"
                            "Suites: stable-security\n"
                            "Components: main\n"
                            "Enabled: no\n"},
    ),
    (
        "parts apt skips are skipped; without a sources.list there is no file for it",
        {"sources.list.d/vendor.list": "deb https://vendor.example/apt vendor main\n",
         "sources.list.d/old.list.disabled": "deb https://old.example/apt old main\n",
         "sources.list.d/notes.txt": "deb https://notes.example/apt notes main\n"},
        {"vendor.list": "deb-src https://vendor.example/apt vendor main\n"},
    ),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        etc = pathlib.Path(root, "etc")
        (etc / "sources.list.d").mkdir(parents=True)
        for name, text in files.items():
            (etc / name).write_text(text, encoding="utf-8")
        config = pathlib.Path(root, "apt.conf")
        config.write_text(f'Dir::Etc::SourceList "{etc}/sources.list";\n'
                          f'Dir::Etc::SourceParts "{etc}/sources.list.d";\n', encoding="utf-8")
        out = pathlib.Path(root, "out")
        subprocess.run([str(SCRIPT), str(out)], check=True, env={**os.environ, "APT_CONFIG": str(config)})
        return {p.name: p.read_text(encoding="utf-8") for p in out.iterdir()}


class AptSourceEntries(unittest.TestCase):
    def test_cases(self):
        for what, files, expected in CASES:
            with self.subTest(what):
                self.assertEqual(run(files), expected)


if __name__ == "__main__":
    unittest.main()
