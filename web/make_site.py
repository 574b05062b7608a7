#!/usr/bin/python3
"""Assembles the web page's site: a folder any static host can serve.

Usage: make_site.py --pages DIR --core names_core.js names_core.wasm
                    --font FONT.ttf --font-licence OFL.txt
                    --icons ICON-192.png ICON-512.png ICON.svg --out DIR

The pages are copied as they are; the font is written as WOFF2 (fontTools
with Brotli); the service worker gets the list of every file of the site and
a cache name made from their contents, so that a changed site replaces what
a browser keeps and an unchanged one is never fetched again. The same inputs
give the same bytes.
"""

import argparse
import hashlib
import json
import pathlib
import shutil

from fontTools.ttLib import TTFont

WORKER = "sw.js"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pages", type=pathlib.Path, required=True)
    parser.add_argument("--core", type=pathlib.Path, nargs=2, required=True)
    parser.add_argument("--font", type=pathlib.Path, required=True)
    parser.add_argument("--font-licence", type=pathlib.Path, required=True)
    parser.add_argument("--icons", type=pathlib.Path, nargs=3, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    out = args.out
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)

    for page in sorted(args.pages.iterdir()):
        if page.is_file() and page.name != WORKER:
            shutil.copyfile(page, out / page.name)
    for core in args.core:
        shutil.copyfile(core, out / core.name)

    (out / "fonts").mkdir()
    font = TTFont(args.font)
    font.flavor = "woff2"
    font.save(out / "fonts" / "ressa-phonetic.woff2")
    shutil.copyfile(args.font_licence, out / "fonts" / "OFL.txt")

    (out / "icons").mkdir()
    icon192, icon512, svg = args.icons
    shutil.copyfile(icon192, out / "icons" / "icon-192.png")
    shutil.copyfile(icon512, out / "icons" / "icon-512.png")
    shutil.copyfile(svg, out / "icons" / "icon.svg")

    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (args.pages / WORKER).read_text(encoding="utf-8")
    worker = worker.replace("@SITE_VERSION@", digest.hexdigest()[:16])
    worker = worker.replace('"@SITE_FILES@"', ", ".join(json.dumps(f) for f in ["./"] + files))
    (out / WORKER).write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
