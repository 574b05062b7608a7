#!/usr/bin/python3
"""Lighthouse's four scores of the web page, on a phone and on a desktop: not a
test, it prints figures for docs/performance.md.

Usage: web_lighthouse.py SITE [--runs 3]

Lighthouse comes from npm as bench/lighthouse/package-lock.json pins it,
installed into build/lighthouse/ (its package.json pins third-party-web, which
a dependency asks for as "latest", to the version Lighthouse takes, or npm ci
would refuse the lock once a newer one is out), and runs against Debian's
Chromium with the flags the tests give it, on the site served by web/serve.py.
Each score is the median of the runs; the audits that lost points in the last
run follow.
"""

import argparse
import json
import os
import pathlib
import shutil
import statistics
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))
from browser_test import Site  # noqa: E402
from engines import CHROMIUM, chromium_flags  # noqa: E402

CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
# Lighthouse's mobile is a mid-range phone on a slow network (simulated); desktop is its own preset.
FORMS = {"mobile": [], "desktop": ["--preset=desktop"]}


def install_lighthouse():
    folder = ROOT / "build" / "lighthouse"
    folder.mkdir(parents=True, exist_ok=True)
    for name in ["package.json", "package-lock.json"]:
        shutil.copy(ROOT / "bench" / "lighthouse" / name, folder / name)
    subprocess.run(["npm", "ci", "--prefix", str(folder), "--no-audit", "--no-fund", "--loglevel=error"], check=True)
    return folder / "node_modules" / "lighthouse" / "cli" / "index.js"


def lighthouse(cli, url, form):
    out = subprocess.run(
        ["node", str(cli), url, "--output=json", "--output-path=stdout", "--quiet",
         f"--only-categories={','.join(CATEGORIES)}", f"--chrome-flags={' '.join(chromium_flags())}", *FORMS[form]],
        check=True, capture_output=True, text=True, env={**os.environ, "CHROME_PATH": CHROMIUM},
    ).stdout
    return json.loads(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()

    cli = install_lighthouse()
    site = Site(args.site)
    try:
        for form in FORMS:
            scores = {category: [] for category in CATEGORIES}
            for _ in range(args.runs):
                report = lighthouse(cli, site.url, form)
                for category in CATEGORIES:
                    scores[category].append(round(report["categories"][category]["score"] * 100))
            medians = ", ".join(f"{c} {statistics.median(s):g}" for c, s in scores.items())
            print(f"Lighthouse {report['lighthouseVersion']}, {form}, median of {args.runs}: {medians}")
            for audit in report["audits"].values():
                if audit.get("score") is not None and audit["score"] < 1 and audit["scoreDisplayMode"] != "informative":
                    print(f"  {audit['id']}: {audit['score']:g} {audit.get('displayValue', '')}".rstrip())
    finally:
        site.stop()


if __name__ == "__main__":
    main()
