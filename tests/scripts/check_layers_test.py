"""scripts/check-layers finds each kind of include that breaks the layers,
and passes a tree that keeps them."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

CLEAN = {
    "names/tables/a.h": '#include "names/tables/b.h"\n#include <vector>\n',
    "names/draw/c.cpp": '#include "names/figures/d.h"\n#include "names/tables/a.h"\n',
    "names/records/e.h": '#include "names/saying/f.h"\n',
    "platform/core/g_windows.cpp": '#include "platform/core/g.h"\n#include <windows.h>\n',
    "cli/h.cpp": '#include "names/records/e.h"\n#include "platform/core/g.h"\n#include <CLI/CLI.hpp>\n',
    "shell/i.cpp": '#include "platform/qt/j.h"\n#include <QWidget>\n',
    "web/binding/k.cpp": '#include "names/draw/l.h"\n#include "names/records/e.h"\n#include <emscripten.h>\n',
}

BROKEN = {
    "names/tables/a.h": "#include <QString>\n",
    "names/figures/b.h": '#include "names/draw/c.h"\n',
    "names/saying/c.h": '#include "names/records/e.h"\n',
    "names/draw/d.h": '#include "platform/core/g.h"\n',
    "names/draw/e.h": "#include <unistd.h>\n",
    "platform/core/f.cpp": '#include <QByteArray>\n#include "names/tables/a.h"\n',
    "cli/g.cpp": '#include "shell/main_window.h"\n#include <QCoreApplication>\n',
    "shell/h.cpp": '#include "cli/run.h"\n',
    "web/binding/i.cpp": '#include "shell/main_window.h"\n#include "platform/qt/app_info.h"\n#include <QString>\n',
}


def check(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True)


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_keeps_the_layers_passes(self):
        run = check(CLEAN)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(run.stdout, "")

    def test_every_broken_rule_is_named_with_its_file_and_line(self):
        run = check(BROKEN)
        self.assertEqual(run.returncode, 1)
        reported = {line.split(":")[0] for line in run.stdout.splitlines()}
        self.assertEqual(reported, set(BROKEN), run.stdout)
        self.assertEqual(len(run.stdout.splitlines()), 13, run.stdout)


if __name__ == "__main__":
    unittest.main()
