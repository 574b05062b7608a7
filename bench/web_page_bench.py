#!/usr/bin/python3
"""The web page's figures for docs/performance.md: click to list shown, and what a
first visit transfers. Not a test: it prints figures.

Usage: web_page_bench.py SITE [--count 100000] [--runs 5]

Click to list shown: from the click on "Make Names" to the first names on the
page, and to the whole list on the page (the status line says it is made), in
headless Chromium, median of the runs. First visit: the bytes of every file
the page loads, as they are, and compressed with gzip and Brotli as a static
host sends them (the font and the icons are compressed already).
"""

import argparse
import gzip
import pathlib
import statistics
import sys
import tempfile

import brotli

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
from browser_test import Page, Site, start_browser, wait_for  # noqa: E402

from selenium.webdriver.common.by import By  # noqa: E402

# Records, in the page, when the click came, when the first row went on and when the list was made.
WATCH = """
window.timing = {};
document.getElementById('make-names').addEventListener('click', () => {
    window.timing = {click: performance.now()};
}, {capture: true});
new MutationObserver(() => {
    if (!window.timing.first && document.querySelector('#names li')) window.timing.first = performance.now();
}).observe(document.getElementById('names'), {childList: true});
new MutationObserver(() => {
    if (/made/.test(document.getElementById('status').textContent))
        requestAnimationFrame(() => { window.timing.shown = performance.now(); });
}).observe(document.getElementById('status'), {childList: true, characterData: true, subtree: true});
"""

COMPRESSED = (".woff2", ".png")


def first_visit(site):
    # The service worker fetches every file of the site on the first visit.
    files = [p for p in site.rglob("*") if p.is_file()]
    raw = sum(p.stat().st_size for p in files)
    gz = sum(p.stat().st_size if p.suffix in COMPRESSED else len(gzip.compress(p.read_bytes(), 9)) for p in files)
    br = sum(p.stat().st_size if p.suffix in COMPRESSED else len(brotli.compress(p.read_bytes())) for p in files)
    return raw, gz, br


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--count", type=int, default=100000)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    site = Site(args.site)
    profile = tempfile.mkdtemp(prefix="ondrel-names-bench-")
    driver = start_browser(profile)
    page = Page(driver, site)
    first, shown = [], []
    try:
        page.open()
        for syllables in (3, 20):
            first.clear()
            shown.clear()
            for _ in range(args.runs):
                page.open()
                page.wait_list()  # the first screen's own list
                page.js(WATCH)
                page.set_field("count", str(args.count))
                page.set_field("syllables", str(syllables))
                driver.find_element(By.ID, "make-names").click()
                timing = wait_for("the list", lambda: page.js("return window.timing.shown && window.timing"))
                first.append(timing["first"] - timing["click"])
                shown.append(timing["shown"] - timing["click"])
            print(
                f"{args.count} names of {syllables} syllables, click to first names shown: "
                f"{statistics.median(first):.0f} ms, to the whole list shown: {statistics.median(shown):.0f} ms "
                f"(medians of {args.runs}; all: {', '.join(f'{t:.0f}' for t in shown)})"
            )
    finally:
        driver.quit()
        site.stop()
    raw, gz, br = first_visit(pathlib.Path(args.site))
    print(f"first visit: {raw / 1024:.0f} KiB as stored, {gz / 1024:.0f} KiB with gzip, {br / 1024:.0f} KiB with Brotli")


if __name__ == "__main__":
    main()
