#!/usr/bin/python3
"""The web page's figures for docs/performance.md: long lists beside the
window's, and what a first visit transfers. Not a test: it prints figures.

Usage: web_page_bench.py SITE [--window shell_bench] [--runs 3]

For 10,000 and 100,000 names of 3 syllables and 100,000 of 20, in headless
Chromium at 1366 x 768 (and the last on a 360 x 640 phone too), medians of
the runs: from the click on "Make Names"
to the first names on the page and to the whole list usable (every name in
the list, the status line saying so); how long the page takes to answer an
input, from the input's event to the frame after its handlers (a click on a
star, a wheel turn over the list once it is whole and once right after the
first names show, the Down arrow and End in the list); and the tab's
memory (the resident memory of the page's renderer process, its worker
included) with the list made, after a second's rest. The window's figure, click to list shown
(`shell_bench`, MakeNames), is measured in the same run. First visit: the
bytes of every file the page loads, as they are, and compressed with gzip
and Brotli as a static host sends them (the font and the icons are
compressed already).
"""

import argparse
import gzip
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

import brotli

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
from browser_test import Page, Site, start_browser, wait_for  # noqa: E402

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# Syllables, names, and the window's size: a laptop's and a phone's.
LISTS = [(3, 10000, 1366, 768), (3, 100000, 1366, 768), (20, 100000, 1366, 768), (20, 100000, 360, 640)]

# Records, in the page, when the click came, when the first row went on and
# when the list was made; and, for each input asked for, the time from its
# event to the frame after it (window.answers).
WATCH = """
window.timing = {};
window.answers = {};
const list = document.getElementById('names');
const box = list.parentElement;
document.getElementById('make-names').addEventListener('click', () => {
    window.timing = {click: performance.now()};
}, {capture: true});
new MutationObserver(() => {
    if (!window.timing.first && list.querySelector('li')) window.timing.first = performance.now();
}).observe(list, {childList: true});
new MutationObserver(() => {
    if (/made/.test(document.getElementById('status').textContent))
        requestAnimationFrame(() => { window.timing.shown = performance.now(); });
}).observe(document.getElementById('status'), {childList: true, characterData: true, subtree: true});
// The frame after the handlers: a task queued from the next animation frame
// runs once that frame is drawn.
const afterFrame = (done) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = done;
    channel.port2.postMessage(null);
});
window.expect = (what) => {
    delete window.answers[what];
    const answered = (start) => afterFrame(() => { window.answers[what] = performance.now() - start; });
    if (what === 'scroll') {
        box.addEventListener('wheel', (wheel) => {
            box.addEventListener('scroll', () => answered(wheel.timeStamp), {once: true, passive: true});
        }, {once: true, passive: true});
    } else {
        document.addEventListener(what, (event) => answered(event.timeStamp), {once: true, capture: true});
    }
};
"""

COMPRESSED = (".woff2", ".png")


def first_visit(site):
    # The service worker fetches every file of the site on the first visit.
    files = [p for p in site.rglob("*") if p.is_file()]
    raw = sum(p.stat().st_size for p in files)
    gz = sum(p.stat().st_size if p.suffix in COMPRESSED else len(gzip.compress(p.read_bytes(), 9)) for p in files)
    br = sum(p.stat().st_size if p.suffix in COMPRESSED else len(brotli.compress(p.read_bytes())) for p in files)
    return raw, gz, br


def window_times(shell_bench):
    """The window's Make Names, click to list shown, in ms, by the number of names."""
    out = subprocess.run(
        [shell_bench, "--benchmark_filter=^MakeNames/(10000|100000)$", "--benchmark_format=json"],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    return {int(b["name"].split("/")[1]): b["real_time"] for b in runs}


def descendants(pid):
    children = {}
    for stat in pathlib.Path("/proc").glob("[0-9]*/stat"):
        try:
            fields = stat.read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(stat.parent.name))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def renderer_memory(driver):
    """The resident memory of the page's renderer process, in MB: the largest of
    the browser's renderers, leaving out its own interface's."""
    largest = 0
    for pid in descendants(driver.service.process.pid):
        try:
            command = pathlib.Path(f"/proc/{pid}/cmdline").read_bytes()
            status = pathlib.Path(f"/proc/{pid}/status").read_text()
        except OSError:
            continue
        if b"--type=renderer" not in command or b"--top-chrome-webui" in command:
            continue
        resident = next((line.split()[1] for line in status.splitlines() if line.startswith("VmRSS:")), "0")
        largest = max(largest, int(resident))
    return largest / 1024


def answer(page, what, act):
    page.js("window.expect(arguments[0])", what)
    act()
    return wait_for(f"the answer to {what}", lambda: page.js("return window.answers[arguments[0]]", what))


def measure_list(page, syllables, count, width, height):
    driver = page.driver
    page.cdp(
        "Emulation.setDeviceMetricsOverride",
        {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 800},
    )
    page.open()
    page.js("localStorage.clear()")
    page.js(WATCH)
    page.set_field("count", str(count))
    page.set_field("syllables", str(syllables))
    box = driver.find_element(By.CSS_SELECTOR, ".list-box")
    page.js("window.expect('scroll')")
    driver.find_element(By.ID, "make-names").click()
    wait_for("the first names", lambda: page.js("return window.timing.first"))
    ActionChains(driver).scroll_from_origin(ScrollOrigin.from_element(box), 0, 300).perform()
    while_filling = wait_for("the answer to the first scroll", lambda: page.js("return window.answers.scroll"))
    timing = wait_for("the list", lambda: page.js("return window.timing.shown && window.timing"))
    time.sleep(1)
    figures = {
        "first names": timing["first"] - timing["click"],
        "whole list usable": timing["shown"] - timing["click"],
        "scroll while filling": while_filling,
    }
    star = driver.find_elements(By.CSS_SELECTOR, "#names .keep")[0]
    figures["click"] = answer(page, "click", lambda: star.click())
    figures["scroll"] = answer(
        page, "scroll", lambda: ActionChains(driver).scroll_from_origin(ScrollOrigin.from_element(box), 0, 600).perform()
    )
    name = driver.find_elements(By.CSS_SELECTOR, "#names .name")[-1]
    page.js("arguments[0].focus()", name)
    figures["Down key"] = answer(page, "keydown", lambda: ActionChains(driver).send_keys(Keys.ARROW_DOWN).perform())
    figures["End key"] = answer(page, "keydown", lambda: ActionChains(driver).send_keys(Keys.END).perform())
    figures["tab memory"] = renderer_memory(driver)
    return figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--window", help="the window's benchmark (shell_bench), measured in the same run")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()

    window = window_times(args.window) if args.window else {}
    site = Site(args.site)
    profile = tempfile.mkdtemp(prefix="ondrel-names-bench-")
    driver = start_browser(profile)
    page = Page(driver, site)
    columns = ["first names", "whole list usable", "scroll while filling", "click", "scroll", "Down key", "End key"]
    print(f"medians of {args.runs}, ms; tab memory in MB")
    print("| list | " + " | ".join(columns) + " | tab memory | the window |")
    print("|---" * (len(columns) + 3) + "|")
    try:
        for syllables, count, width, height in LISTS:
            runs = [measure_list(page, syllables, count, width, height) for _ in range(args.runs)]
            median = {key: statistics.median(run[key] for run in runs) for key in runs[0]}
            shown = f"{window[count]:.0f}" if count in window else "-"
            cells = " | ".join(f"{median[key]:.0f}" for key in columns)
            print(
                f"| {syllables} syllables x {count}, {width} x {height} | {cells} | {median['tab memory']:.0f} | {shown} |",
                flush=True,
            )
    finally:
        driver.quit()
        site.stop()
    raw, gz, br = first_visit(pathlib.Path(args.site))
    print(f"first visit: {raw / 1024:.0f} KiB as stored, {gz / 1024:.0f} KiB with gzip, {br / 1024:.0f} KiB with Brotli")


if __name__ == "__main__":
    main()
