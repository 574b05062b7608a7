#!/usr/bin/python3
"""The web page in a real browser: Debian's Chromium, headless, driven through
chromedriver, with the site served on 127.0.0.1 as any static host serves it.

Usage: browser_test.py --site build/web --cli ondrel-names-cli --cases field_cases.json
                       --axe axe.min.js --out FOLDER

Checks the lists against the tool's for the same seed, with and without a
filter, the filter's count and refusals, the fields as the window reads them, the About texts, how a name is said, the kept names across
a reload, the page offline, printing, an accessibility audit in light and
dark, and the layout on a phone, a tablet, a laptop and at 200 % zoom, whose
screenshots it leaves in FOLDER/screenshots.
"""

import argparse
import base64
import gzip
import http.client
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback
import urllib.parse

import brotli
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from engines import PATIENCE, start_browser


ABOUT = {
    "about-caption": "About OndrelNames",
    "about-title": "OndrelNames",
    "about-version": "Version 1.0.3",
    "about-description": "This generates random words that have the form of traditional Ondrel personal names. "
    "The names produced are based on an analysis of the structure of real Ondrel traditional names.",
    "about-stress": 'Stress is not marked on any of the names generated.  Generally, Ondrel personal names are not '
    'usually stressed on the final vowel unless the name ends in "cut" or "ay"  or the final vowel is "e".  '
    'Otherwise, if there is an"i",  "e", "u", or "a"  that is not the last vowel in the word, it will be the '
    "stressed vowel. If there is more than one or only schwa, you can choose which vowel to stress.",
    "about-duplicates": " For 2-syllable names the odds of generating a duplicate are around one in 3,000.  For "
    "3-syllable names they are about one in 300,000.  For 4-syllable names the odds are about one in 30,000,000.",
    "about-credit": "\u0294ondr\u0259l n\u0259ymz    20261216",
}

# Kind, syllables, count, seed: links whose lists must be the tool's, byte for byte.
LINKS = [
    ("woman", 3, 20, "42"),
    ("man", 2, 5, "3"),
    ("man", 1, 7, "0"),
    ("woman", 20, 3, "18446744073709551615"),
    ("man", 5, 1000, "1234567890123456789"),
]

# The browser's locale for each of the cases' locales.
LOCALES = {"en_US": "en-US", "de_DE": "de-DE", "ar_EG": "ar-EG", "fa_IR": "fa-IR"}

SCREENS = [
    ("phone", 360, 640, 1),
    # A larger phone, at twice the density: the README's picture of the page.
    ("tall-phone", 390, 844, 2),
    ("tablet", 768, 1024, 1),
    ("laptop", 1366, 768, 1),
    ("desktop", 1920, 1080, 1),
    # A 1366 x 768 laptop at 200 % browser zoom.
    ("laptop-zoom-200", 683, 384, 2),
]


class Site:
    """The site served on 127.0.0.1 by web/serve.py, as long as it runs."""

    def __init__(self, folder, port=0):
        serve = pathlib.Path(__file__).resolve().parents[2] / "web" / "serve.py"
        self.process = subprocess.Popen(
            [sys.executable, str(serve), str(folder), "--port", str(port)], stdout=subprocess.PIPE, text=True
        )
        line = self.process.stdout.readline()
        self.url = line.split(" is at ")[1].split()[0]
        self.port = int(self.url.rstrip("/").rsplit(":", 1)[1])

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


class Page:
    def __init__(self, driver, site):
        self.driver = driver
        self.site = site

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, hash_=""):
        """Loads the page afresh (a new hash alone would only change the list)."""
        self.driver.get("about:blank")
        self.driver.get(self.site.url + hash_)
        self.wait_ready()

    def wait_ready(self):
        wait_for("the page", lambda: self.js("return document.documentElement.dataset.ready === 'true'"))

    def reload(self):
        self.driver.refresh()
        self.wait_ready()

    def status(self):
        return self.js("return document.getElementById('status').textContent").strip()

    def wait_list(self, before=None):
        """Waits until the list being made is on the page; returns its names."""
        wait_for("the list", lambda: self.status().endswith(" made.") and self.status() != before)
        return self.names()

    def names(self):
        """The whole list, as the page prints it: only the rows in view are drawn."""
        return self.js(
            "dispatchEvent(new Event('beforeprint'));"
            "const text = document.querySelector('.printed-names').textContent;"
            "dispatchEvent(new Event('afterprint'));"
            "return text.split('\\n').slice(0, -1)"
        )

    def drawn_names(self):
        return self.js("return [...document.querySelectorAll('#names .name')].map(e => e.textContent)")

    def field(self, name):
        return self.js(f"return document.getElementById('{name}').value")

    def set_field(self, name, text):
        self.js(f"document.getElementById('{name}').value = arguments[0]", text)

    def make_names(self):
        before = self.js("const s = document.getElementById('status'); s.textContent = ''; return ''")
        self.driver.find_element(By.ID, "make-names").click()
        return self.wait_list(before)

    def cdp(self, command, params=None):
        """Chromium's DevTools protocol: only in checks kept to Chromium."""
        return self.driver.execute_cdp_cmd(command, params or {})

    def set_color_scheme(self, scheme):
        """Light or dark; an engine that cannot switch at run time starts afresh in it."""
        self.driver = self.driver.with_color_scheme(scheme)

    def errors(self):
        return self.driver.errors()


def tool_names(cli, kind, syllables, count, seed, filter_=None):
    """The tool's list; filter_ maps the filter's fields (the tool's long options) to their texts."""
    options = [f"--{key}={text}" for key, text in (filter_ or {}).items()]
    out = subprocess.run(
        [cli, f"--{kind}", "-s", str(syllables), "-c", str(count), "--seed", str(seed), *options],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    return out.splitlines()


def tool_names_left(cli, kind, syllables, filter_):
    """How many different names the tool counts under the filter."""
    options = [f"--{key}={text}" for key, text in filter_.items()]
    out = subprocess.run(
        [cli, f"--{kind}", "-s", str(syllables), "--stats", "--format", "json", *options],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    return json.loads(out)["different_names"]


def link(kind, syllables, count, seed, filter_=None):
    more = "".join(f"&{key}={urllib.parse.quote(text, safe='')}" for key, text in (filter_ or {}).items())
    return f"#kind={kind}&syllables={syllables}&count={count}&seed={seed}{more}"


def link_params(page):
    """The address's keys and values, decoded."""
    return dict(urllib.parse.parse_qsl(page.js("return location.hash")[1:]))


# A name's letters: each base letter with the marks after it (k̓ʷ is one).
def letters(name):
    return re.findall("[^\u0313\u0315\u02b7\u030c][\u0313\u0315\u02b7\u030c]*", name)


# The checks. Each takes the page and the arguments and raises AssertionError.


def check_start(page, args):
    page.open()
    assert page.field("syllables") == "3" and page.field("count") == "20", "the fields start at 3 and 20"
    assert page.js("return document.querySelector('input[value=woman]').checked"), "woman's names are selected"
    # The first screen shows names: the fields' list, with its link.
    names = page.wait_list()
    params = link_params(page)
    assert params == {"kind": "woman", "syllables": "3", "count": "20", "seed": params["seed"]}, params
    assert names == tool_names(args.cli, "woman", 3, 20, params["seed"]), "the first list is the tool's"
    labels = page.js(
        "return [...document.querySelectorAll('input')].map(i => i.labels.length ? i.labels[0].textContent.trim() : '')"
    )
    assert labels == [
        "Number of syllables",
        "Number of names",
        "Woman's name",
        "Man's name",
        "Begins with",
        "Ends with",
        "Contains",
        "Avoid the letters",
        "Only the letters",
        "At least (letters)",
        "At most (letters)",
        "Find in the list",
    ], labels
    assert not page.js("return document.getElementById('filter').open"), "the filter starts folded"
    assert page.js("return document.title") == "Ondrel Names"
    assert page.js("return document.getElementById('make-names').textContent") == "Make Names"


def check_about(page, args):
    page.open()
    page.driver.find_element(By.ID, "information").click()
    wait_for("the About texts", lambda: page.js("return document.getElementById('about').open"))
    for element, text in ABOUT.items():
        shown = page.js(f"return document.getElementById('{element}').textContent")
        assert shown == text, f"{element}: {shown!r}"
    assert page.js("return document.activeElement.id") == "about-ok", "OK has the focus"
    ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
    wait_for("Esc to close it", lambda: not page.js("return document.getElementById('about').open"))
    page.driver.find_element(By.ID, "information").click()
    ActionChains(page.driver).send_keys(Keys.ENTER).perform()
    wait_for("Enter to close it", lambda: not page.js("return document.getElementById('about').open"))


def check_links(page, args):
    for kind, syllables, count, seed in LINKS:
        page.open(link(kind, syllables, count, seed))
        names = page.wait_list()
        assert names == tool_names(args.cli, kind, syllables, count, seed), f"{kind} {syllables} {count} {seed}"
        assert page.field("syllables") == str(syllables) and page.field("count") == str(count)
        assert page.js("return location.hash") == link(kind, syllables, count, seed)


# Kind, syllables, count, seed and filter: filtered lists that must be the tool's.
FILTERED_LINKS = [
    ("man", 3, 300, "11", {"begins-with": "\u019b\u0313", "max-letters": "7"}),
    ("woman", 2, 200, "5", {"only": "a i u m n s t \u0294", "min-letters": "4"}),
    ("woman", 4, 100, "0", {"ends-with": "c\u0313a\u0294", "contains": "x\u030c", "avoid": "\u0259"}),
]


def check_filtered_links(page, args):
    for kind, syllables, count, seed, filter_ in FILTERED_LINKS:
        page.open(link(kind, syllables, count, seed, filter_))
        names = page.wait_list()
        assert names == tool_names(args.cli, kind, syllables, count, seed, filter_), f"{kind} {filter_}"
        for name in names:
            spelled = letters(name)
            assert "".join(spelled).startswith(filter_.get("begins-with", "")), name
            assert "".join(spelled).endswith(filter_.get("ends-with", "")), name
            assert filter_.get("contains", "") in name, name
            assert not set(spelled) & set(filter_.get("avoid", "").split()), name
            assert "only" not in filter_ or set(spelled) <= set(filter_["only"].split()), name
            assert int(filter_.get("min-letters", 0)) <= len(spelled) <= int(filter_.get("max-letters", 99)), name
        assert page.js("return document.getElementById('filter').open"), "a link's filter shows"
        assert page.js("return document.title") == "Ondrel Names \u2014 filtered"
        left = tool_names_left(args.cli, kind, syllables, filter_)
        assert page.js("return document.getElementById('filter-message').textContent") == (
            f"{left} different names pass the filter."
        )
        assert link_params(page) == {"kind": kind, "syllables": str(syllables), "count": str(count), "seed": seed,
                                     **filter_}


def check_filter_as_typed(page, args):
    """Typed with the ASCII stand-ins and the palette, the count follows each key; Make Names makes the tool's list."""
    page.open()
    page.driver.find_element(By.CSS_SELECTOR, "input[value=man]").click()
    page.driver.find_element(By.CSS_SELECTOR, "#filter summary").click()
    message = lambda: page.js("return document.getElementById('filter-message').textContent")
    assert message() == f"No filter: all {tool_names_left(args.cli, 'man', 3, {})} different names."
    field = page.driver.find_element(By.ID, "begins-with")
    field.send_keys("T")
    assert message() == "Begins with: '\u019b' is not a letter of the names (they have \u019b\u0313).", message()
    field.send_keys("'")
    typed = {"begins-with": "T'"}
    assert message() == f"{tool_names_left(args.cli, 'man', 3, typed)} different names pass the filter."
    # The palette writes where the cursor was, and the count follows.
    page.driver.find_element(By.ID, "ends-with").click()
    key = page.driver.find_element(By.CSS_SELECTOR, "#letter-keys button[aria-label='Letter \u0259']")
    key.click()
    page.driver.find_element(By.ID, "ends-with").send_keys("n")
    typed["ends-with"] = "\u0259n"
    assert page.field("ends-with") == "\u0259n"
    assert message() == f"{tool_names_left(args.cli, 'man', 3, typed)} different names pass the filter."
    # Other syllables: the count is of those names.
    page.set_field("syllables", "2")
    page.js("document.getElementById('syllables').dispatchEvent(new Event('input'))")
    assert message() == f"{tool_names_left(args.cli, 'man', 2, typed)} different names pass the filter."
    names = page.make_names()
    params = link_params(page)
    assert {key: params[key] for key in typed} == typed, params
    assert names == tool_names(args.cli, "man", 2, 20, params["seed"], typed)
    # No Filter: every name again.
    page.driver.find_element(By.ID, "no-filter").click()
    assert all(page.field(f) == "" for f in ["begins-with", "ends-with"])
    assert page.js("return document.title") == "Ondrel Names"
    names = page.make_names()
    params = link_params(page)
    assert set(params) == {"kind", "syllables", "count", "seed"}, params
    assert names == tool_names(args.cli, "man", 2, 20, params["seed"])


def check_filter_refusals(page, args):
    """A filter that cannot be used says why in one line beside the fields, and Make Names makes nothing."""
    page.open(link("man", 2, 5, "3"))
    before = page.wait_list()
    page.driver.find_element(By.CSS_SELECTOR, "#filter summary").click()
    message = lambda: page.js("return document.getElementById('filter-message').textContent")
    for fields, expected, at_fault in [
        ({"only": "a", "contains": "i"}, "No man's name of 2 syllables contains 'i' and has only 'a'.", None),
        ({"begins-with": "k"}, "Begins with: 'k' is not a letter of the names (they have k\u02b7 and k\u0313\u02b7).",
         "begins-with"),
        ({"max-letters": "x"}, "At most: takes a whole number of letters from 0 to 1000.", "max-letters"),
        ({"min-letters": "9", "max-letters": "3"},
         "At least: at least 9 letters is more than at most 3 letters.", "min-letters"),
    ]:
        page.driver.find_element(By.ID, "no-filter").click()
        for field, text in fields.items():
            page.driver.find_element(By.ID, field).send_keys(text)
        assert message() == expected, message()
        assert page.js("return document.getElementById('filter-message').classList.contains('refused')")
        invalid = page.js(
            "return [...document.querySelectorAll('#filter input[aria-invalid=true]')].map(e => e.id)"
        )
        assert invalid == ([at_fault] if at_fault else []), invalid
        page.js("document.getElementById('status').textContent = ''")
        page.driver.find_element(By.ID, "make-names").click()
        wait_for("the refusal", lambda: page.status())
        assert page.status() == f"No names made. {expected}", page.status()
        assert page.names() == before, "the list stays as it was"
        assert page.js("return document.activeElement.id") == (at_fault or "begins-with")
        if at_fault:
            described = page.js("return document.activeElement.getAttribute('aria-describedby')")
            assert described == "filter-message", described
    # A link whose filter cannot be used shows why, and no list.
    page.open(link("woman", 3, 5, "3", {"contains": "%"}))
    wait_for("the refusal", lambda: page.status().startswith("No names made."))
    assert message() == "Contains: '%' is not a letter of the names." and page.names() == []
    assert not page.errors(), page.errors()


def check_make_names_draws_a_fresh_seed(page, args):
    page.open()
    page.driver.find_element(By.CSS_SELECTOR, "input[value=man]").click()
    first = page.make_names()
    first_link = page.js("return location.hash")
    second = page.make_names()
    assert first != second, "a second press makes another list"
    params = dict(p.split("=") for p in page.js("return location.hash")[1:].split("&"))
    assert params["kind"] == "man" and params["syllables"] == "3" and params["count"] == "20"
    assert second == tool_names(args.cli, "man", 3, 20, params["seed"]), "the new link gives the list shown"
    page.js("document.getElementById('status').textContent = ''")
    page.driver.back()
    assert wait_for("Back", lambda: page.js("return location.hash") == first_link)
    assert page.wait_list() == first, "Back shows the list before"


def check_fields(page, args):
    cases = json.loads(pathlib.Path(args.cases).read_text(encoding="utf-8"))["cases"]
    for case in cases:
        page.driver.set_locale(LOCALES[case["locale"]])
        page.open()
        page.set_field("count", case["count"])
        page.set_field("syllables", case["syllables"])
        names = page.make_names()
        what = case["case"]
        assert page.field("count") == case["countShown"], f"{what}: count shows {page.field('count')!r}"
        assert page.field("syllables") == case["syllablesShown"], f"{what}: syllables show {page.field('syllables')!r}"
        assert len(names) == case["names"], f"{what}: {len(names)} names"
        params = dict(p.split("=") for p in page.js("return location.hash")[1:].split("&"))
        assert int(params["syllables"]) == case["leadingSyllables"] + 1, f"{what}: {params}"
        expected = tool_names(args.cli, "woman", params["syllables"], params["count"], params["seed"])
        assert names == expected, f"{what}: not the tool's names"
    page.driver.set_locale()


def check_bad_links(page, args):
    for bad in [
        "#kind=%ZZ&syllables=1e999&count=abc&seed=-1",
        "#seed=18446744073709551616&count=3",
        "#count=" + "9" * 5000,
        "#syllables=<script>&count=2&kind=man",
        "#&&&==&",
    ]:
        page.open(bad)
        names = page.wait_list()
        params = dict(p.split("=") for p in page.js("return location.hash")[1:].split("&"))
        assert 1 <= int(params["syllables"]) <= 20 and len(names) == int(params["count"]), bad
        assert names == tool_names(args.cli, params["kind"], params["syllables"], params["count"], params["seed"])
    # Odd texts in the fields, a very long one among them, read as the window reads them.
    for count, syllables, shown in [
        ("x" * 2_000_000, "2", ("20", "2")),
        ("9" * 400, "\u0663", ("20", "\u0663")),
        ("\u0000", "NaN", ("20", "3")),
        ("1e-400", "-1e400", ("1e-400", "3")),
    ]:
        page.set_field("count", count)
        page.set_field("syllables", syllables)
        names = page.make_names()
        assert (page.field("count"), page.field("syllables")) == shown, (count[:20], syllables)
    assert not page.errors(), page.errors()


# The drawn rows: place, the list's size, name, and whether it is the focused row scrolled away.
DRAWN_ROWS = """
return [...document.querySelectorAll('#names li')].map(row => [Number(row.getAttribute('aria-posinset')),
    Number(row.getAttribute('aria-setsize')), row.querySelector('.name').textContent, row.classList.contains('away')]);
"""
# Whether the list is scrolled to its end with its last row in view.
AT_THE_END = """
const box = document.querySelector('.list-box'), view = box.getBoundingClientRect();
const last = document.querySelector('#names li:last-child'), row = last && last.getBoundingClientRect();
return box.scrollTop + box.clientHeight >= box.scrollHeight - 1 && last &&
    last.getAttribute('aria-posinset') === last.getAttribute('aria-setsize') &&
    row.bottom <= view.bottom + 1 && row.bottom > view.top && Number(last.getAttribute('aria-posinset'));
"""


# The row at the top of the list's view: its place and where it is, from the view's top;
# null when the drawn rows leave part of the view empty.
ROW_AT_THE_TOP = """
const box = document.querySelector('.list-box'), view = box.getBoundingClientRect();
const rows = [...document.querySelectorAll('#names li')].filter(row => !row.classList.contains('away'));
const top = rows.find(row => row.getBoundingClientRect().bottom > view.top + 1);
const last = rows[rows.length - 1];
if (!top || top.getBoundingClientRect().top > view.top + 1 ||
    (last.getBoundingClientRect().bottom < view.bottom - 1 && last.getAttribute('aria-posinset') !== last.getAttribute('aria-setsize')))
    return null;
return [Number(top.getAttribute('aria-posinset')), top.getBoundingClientRect().top - view.top];
"""


def after_two_frames(page):
    page.js("return new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")


def scroll_list(page, to):
    """Scrolls the list as a dragged scroll bar does, to a fraction of its height, and lets it draw."""
    page.js("const box = document.querySelector('.list-box'); box.scrollTop = arguments[0] * box.scrollHeight", to)
    after_two_frames(page)


def assert_drawn_rows(page, names):
    """The drawn rows are a few consecutive ones of the list, each with its place and the list's size."""
    rows = [row for row in page.js(DRAWN_ROWS) if not row[3]]
    places = [row[0] for row in rows]
    assert places == list(range(places[0], places[0] + len(rows))), places
    assert all(size == len(names) for _, size, _, _ in rows), "each row has the list's size"
    assert all(name == names[place - 1] for place, _, name, _ in rows), "each row has its name"
    assert len(rows) < 1000, f"{len(rows)} rows drawn"
    assert page.js(ROW_AT_THE_TOP), "the drawn rows fill the view"
    return rows


def check_long_list(page, args):
    """100,000 names of 20 syllables: the tool's, whole, and scrollable to the end on a laptop and a phone."""
    page.open(link("man", 20, 100000, "7"))
    names = page.wait_list()
    assert len(names) == 100000
    assert names == tool_names(args.cli, "man", 20, 100000, "7"), "100,000 names of 20 syllables"
    for width, height in [(1366, 768), (360, 640)]:
        # A screen of another size opens the page anew (in WebKit, a phone's is a frame of its own).
        page.driver.set_screen(width, height)
        page.open(link("man", 20, 100000, "7"))
        page.wait_list()
        for to in [0.5, 1.0, 0.25]:
            scroll_list(page, to)
            if to == 1.0:
                assert wait_for("the end of the list", lambda: page.js(AT_THE_END)) == 100000, f"{width} px"
            time.sleep(0.2)
            assert_drawn_rows(page, names)
        problems = page.js(LAYOUT_PROBLEMS)
        assert not problems, f"{width} px: {problems}"
        # A scroll moves the rows by as much, as the rows' measured heights replace guessed ones.
        scroll_list(page, 0.6)
        for _ in range(20):
            place, top = page.js(ROW_AT_THE_TOP)
            page.js("document.querySelector('.list-box').scrollTop += 300")
            after_two_frames(page)
            moved = page.js(ROW_AT_THE_TOP.replace("rows.find(row => row.getBoundingClientRect().bottom > view.top + 1)",
                                                    f"rows.find(row => row.getAttribute('aria-posinset') === '{place}')"))
            assert moved and abs(moved[1] - (top - 300)) < 2, f"{width} px: row {place} from {top} to {moved}"
        page.driver.find_elements(By.CSS_SELECTOR, "#names .name")[0].click()
        for key, place in [(Keys.END, 100000), (Keys.PAGE_UP, None), (Keys.HOME, 1)]:
            ActionChains(page.driver).send_keys(key).perform()
            focused = page.js(FOCUSED_ROW)
            assert focused[3] and (place is None or focused[0] == place), f"{width} px, {key!r}: {focused}"
    page.driver.set_screen()
    page.open()
    page.wait_list()
    # Huge numbers in the fields are lowered to the window's limits.
    page.set_field("count", "1e300")
    page.set_field("syllables", "1e300")
    names = page.make_names()
    assert page.field("count") == "100000" and page.field("syllables") == "20" and len(names) == 100000


# The saying box and the focused name: whether the box shows, next to the name.
SAYING_BY_THE_NAME = """
const box = document.getElementById('saying'), name = document.activeElement;
if (box.hidden || getComputedStyle(box).visibility === 'hidden') return null;
const b = box.getBoundingClientRect(), n = name.getBoundingClientRect();
return [box.innerText.split('\\n')[0], Math.min(Math.abs(b.top - n.bottom), Math.abs(n.top - b.bottom)), b.top];
"""


def check_saying(page, args):
    page.open(link("man", 2, 5, "3"))
    page.wait_list()
    first = page.driver.find_elements(By.CSS_SELECTOR, "#names .name")[0]
    ActionChains(page.driver).move_to_element(first).perform()
    box = wait_for("the saying", lambda: page.js("const b = document.getElementById('saying'); return !b.hidden && b"))
    # Its lines as the page shows them (WebKitWebDriver's element text leaves out the line breaks).
    shown = lambda: page.js("return arguments[0].innerText", box)
    assert shown() == "Syllables: na\u00b7cut\nStress: nac\u00fat\nIPA: [na\u02c8tsut]", shown()
    # By keyboard: the list is one Tab stop, the arrows move in it.
    ActionChains(page.driver).move_to_element(page.driver.find_element(By.TAG_NAME, "h1")).perform()
    first.click()
    ActionChains(page.driver).send_keys(Keys.ARROW_DOWN * 3).perform()
    assert page.js("return document.activeElement.textContent") == "\u0294am\u0313t\u0259n"
    box = page.driver.find_element(By.ID, "saying")
    assert shown() == "Syllables: \u0294am\u0313\u00b7t\u0259n\nStress: \u0294\u00e1m\u0313t\u0259n\nIPA: [\u02c8\u0294am\u02c0.t\u0259n]"
    assert page.js("return document.activeElement.getAttribute('aria-describedby')") == "saying"
    ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
    assert not box.is_displayed(), "Esc hides it"
    # Every name the arrows reach shows its box beside it, while the list scrolls under them.
    page.open(link("woman", 3, 200, "9"))
    names = page.wait_list()
    page.driver.find_elements(By.CSS_SELECTOR, "#names .name")[0].click()
    for index in range(1, 21):
        ActionChains(page.driver).send_keys(Keys.ARROW_DOWN).perform()
        shown = wait_for(f"the saying of name {index + 1}", lambda: page.js(SAYING_BY_THE_NAME))
        assert shown[0].replace("Syllables: ", "").replace("\u00b7", "") == names[index], (index, shown)
        assert shown[1] < 12, f"name {index + 1}: the box is {shown[1]} px from it"
    assert page.js("return document.querySelector('.list-box').scrollTop") > 0, "the list scrolled"
    # It follows its name when the list scrolls, and is out of sight while the name is.
    page.js("document.querySelector('.list-box').scrollTop += 20")
    moved = wait_for("the box to follow", lambda: (lambda s: s and abs(s[2] - shown[2] + 20) < 2 and s)(
        page.js(SAYING_BY_THE_NAME)))
    assert moved[1] < 12, moved
    page.js("document.querySelector('.list-box').scrollTop += 3000")
    wait_for("the box out of sight", lambda: page.js(SAYING_BY_THE_NAME) is None)
    ActionChains(page.driver).send_keys(Keys.ARROW_DOWN).perform()
    shown = wait_for("the saying of name 22", lambda: page.js(SAYING_BY_THE_NAME))
    assert shown[0].replace("Syllables: ", "").replace("\u00b7", "") == names[21], shown


FOCUSED_ROW = """
const e = document.activeElement, row = e.closest('#names li'), box = document.querySelector('.list-box');
if (!row) return null;
const r = e.getBoundingClientRect(), b = box.getBoundingClientRect();
return [Number(row.getAttribute('aria-posinset')), e.className.includes('keep') ? 1 : 0,
        e.getAttribute('aria-pressed'), r.top >= b.top - 1 && r.bottom <= b.bottom + 1];
"""


def check_keyboard(page, args):
    page.open(link("woman", 3, 20, "42"))
    page.wait_list()
    # Into the list from the field before it, and its focus shows (in Firefox the first stop there
    # is the scrolling box).
    page.js("document.getElementById('find').focus()")
    ActionChains(page.driver).send_keys(Keys.TAB).perform()
    assert page.js("return document.activeElement.closest('.list-box') !== null"), "Tab goes into the list"
    assert page.js("return getComputedStyle(document.activeElement).outlineStyle") != "none", "focus shows"
    page.js("document.getElementById('make-names').focus()")
    stops = []
    for _ in range(12):
        ActionChains(page.driver).send_keys(Keys.TAB).perform()
        stops.append(page.js("const e = document.activeElement; return e.id || e.className || e.tagName"))
    list_stops = [s for s in stops if "name" in s.split() or s == "keep"]
    assert len(list_stops) == 1, f"the list is one Tab stop: {stops}"
    # Through a list longer than is drawn: each key's row gets the focus, in view.
    page.open(link("man", 5, 1000, "1234567890123456789"))
    names = page.wait_list()
    page.js("localStorage.clear()")
    page.driver.find_elements(By.CSS_SELECTOR, "#names .name")[0].click()
    page_rows = None
    for key, place, column in [
        (Keys.END, 1000, 0),
        (Keys.HOME, 1, 0),
        (Keys.ARROW_DOWN * 3, 4, 0),
        (Keys.PAGE_DOWN, None, 0),
        (Keys.PAGE_UP, 4, 0),
        (Keys.ARROW_UP, 3, 0),
        (Keys.ARROW_RIGHT, 3, 1),
        (Keys.END, 1000, 1),
        ("k", 1000, 1),
        (Keys.ARROW_LEFT, 1000, 0),
    ]:
        ActionChains(page.driver).send_keys(key).perform()
        focused = page.js(FOCUSED_ROW)
        if place is None:
            page_rows = focused[0] - 4
            assert page_rows > 3, f"Page Down moves {page_rows} rows"
            place = focused[0]
        assert focused[:2] == [place, column] and focused[3], f"{key!r}: {focused}"
        assert page.js("return document.activeElement.closest('li').textContent").startswith(names[place - 1])
    assert page.js("return document.querySelector('#names li:last-child .keep').getAttribute('aria-pressed')") == "true"
    # Scrolled away, the focused row stays in the page, the list's one Tab stop; a key brings it back.
    scroll_list(page, 0)
    time.sleep(0.2)
    assert page.js(FOCUSED_ROW)[0] == 1000, "the focus stays on its row"
    assert page.js("return document.querySelectorAll('#names [tabindex=\"0\"]').length") == 1
    ActionChains(page.driver).send_keys(Keys.ARROW_UP).perform()
    assert page.js(FOCUSED_ROW)[0::3] == [999, True], page.js(FOCUSED_ROW)
    # Tab back into the list, scrolled away: its row comes into view.
    scroll_list(page, 0.3)
    time.sleep(0.2)
    page.driver.find_element(By.ID, "find").click()
    ActionChains(page.driver).send_keys(Keys.TAB).perform()
    assert page.js(FOCUSED_ROW)[0::3] == [999, True], page.js(FOCUSED_ROW)
    # The kept name's star shows it kept wherever it is drawn again.
    scroll_list(page, 0)
    time.sleep(0.2)
    scroll_list(page, 1)
    wait_for("the end of the list", lambda: page.js(AT_THE_END))
    assert page.js("return document.querySelector('#names li:last-child .keep').getAttribute('aria-pressed')") == "true"
    page.js("localStorage.clear()")


def check_find(page, args):
    """The list's own find looks through the whole list, not only the rows drawn."""
    page.open(link("man", 5, 1000, "1234567890123456789"))
    names = page.wait_list()
    field = page.driver.find_element(By.ID, "find")
    message = lambda: page.js("return document.getElementById('find-message').textContent")
    shown = lambda: page.js(
        "const rows = document.querySelectorAll('#names li.found'), box = document.querySelector('.list-box');"
        "if (rows.length !== 1) return rows.length; const r = rows[0].getBoundingClientRect(), b = box.getBoundingClientRect();"
        "return [Number(rows[0].getAttribute('aria-posinset')), r.top >= b.top - 1 && r.bottom <= b.bottom + 1]"
    )
    text = names[900][-4:]
    holding = [i for i, name in enumerate(names) if text in name]
    field.send_keys(text)
    assert shown() == [holding[0] + 1, True], shown()
    assert message() == (f"1 of {len(holding)} names that hold '{text}': name {holding[0] + 1} of 1000. "
                         "Enter shows the next."), message()
    for _ in range(holding.index(900)):
        field.send_keys(Keys.ENTER)
    assert shown() == [901, True], shown()
    field.send_keys(Keys.SHIFT, Keys.ENTER)
    assert shown() == [holding[holding.index(900) - 1] + 1, True], shown()
    # Tab goes from the field to the name found.
    ActionChains(page.driver).send_keys(Keys.TAB).perform()
    assert page.js("return document.activeElement.closest('li').getAttribute('aria-posinset')") == str(
        holding[holding.index(900) - 1] + 1)
    field.clear()
    field.send_keys("qqq")
    assert message() == "No name in the list holds 'qqq'." and shown() == 0, message()


def check_kept(page, args):
    page.open(link("woman", 3, 20, "42"))
    names = page.wait_list()
    page.js("localStorage.clear()")
    page.reload()
    page.wait_list()
    page.driver.find_elements(By.CSS_SELECTOR, "#names .keep")[0].click()
    page.driver.find_elements(By.CSS_SELECTOR, "#names .name")[2].click()
    ActionChains(page.driver).send_keys("k").perform()
    kept = [names[0], names[2]]
    shown = lambda: page.js("return [...document.querySelectorAll('#kept .name')].map(e => e.textContent)")
    assert shown() == kept, shown()
    page.open()
    assert shown() == kept, "the kept names survive a reload"
    downloads = pathlib.Path(args.out) / "downloads"
    shutil.rmtree(downloads, ignore_errors=True)
    downloads = page.driver.allow_downloads(downloads)
    page.driver.find_element(By.ID, "download-kept").click()
    file = downloads / "kept-names.txt"
    wait_for("the download", lambda: file.exists() and file.read_text(encoding="utf-8") == "".join(n + "\n" for n in kept))
    page.driver.find_elements(By.CSS_SELECTOR, "#kept .remove")[0].click()
    assert shown() == kept[1:], "a kept name is removed"
    page.open(link("woman", 3, 20, "42"))
    page.wait_list()
    pressed = page.js("return [...document.querySelectorAll('#names .keep')].map(b => b.getAttribute('aria-pressed'))")
    assert pressed[2] == "true" and pressed.count("true") == names.count(kept[1]), "its star shows it kept"


def check_copy(page, args):
    page.cdp(
        "Browser.grantPermissions",
        {"origin": page.site.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
    )
    page.open(link("man", 2, 600, "3"))
    names = page.wait_list()
    assert len(page.drawn_names()) < len(names), "more names than are drawn"
    page.driver.find_element(By.ID, "copy-names").click()
    wait_for("the copy", lambda: page.status() == "Names copied.")
    copied = page.driver.execute_async_script("navigator.clipboard.readText().then(arguments[0])")
    assert copied == "".join(n + "\n" for n in names), repr(copied)
    page.driver.find_element(By.ID, "copy-link").click()
    wait_for("the link", lambda: page.status() == "Link copied.")
    copied = page.driver.execute_async_script("navigator.clipboard.readText().then(arguments[0])")
    assert copied == page.site.url + link("man", 2, 600, "3"), copied


def check_offline(page, args):
    page.open(link("man", 2, 5, "3"))
    page.wait_list()
    page.driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
    page.reload()
    wait_for("the worker to take the page", lambda: page.js("return !!navigator.serviceWorker.controller"))
    page.site.stop()
    try:
        page.reload()
        names = page.wait_list()
        assert names == tool_names(args.cli, "man", 2, 5, "3"), "offline, the same list"
        page.make_names()
        assert page.js("return getComputedStyle(document.querySelector('#names .name')).fontFamily").startswith(
            '"Ressa Phonetic"'
        )
        assert page.js("return document.fonts.check('24px \"Ressa Phonetic\"', 'ʔ')"), "the font, offline"
    finally:
        page.site = Site(args.site, page.site.port)


def check_installs_as_an_app(page, args):
    page.open()
    page.driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
    errors = page.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
    assert errors == [], errors
    manifest = page.cdp("Page.getAppManifest")
    assert not manifest.get("errors"), manifest.get("errors")
    icons = json.loads(manifest["data"])["icons"]
    for icon in icons:
        loaded = page.driver.execute_async_script(
            "fetch(arguments[0]).then(r => r.ok ? r.blob() : null).then(b => arguments[1](b && b.size))", icon["src"]
        )
        assert loaded, icon


def check_print(page, args):
    page.open(link("man", 2, 600, "3"))
    names = page.wait_list()
    assert len(page.drawn_names()) < len(names), "more names than are drawn"

    pdf = base64.b64decode(page.cdp("Page.printToPDF", {"printBackground": False})["data"])
    out = pathlib.Path(args.out)
    (out / "print.pdf").write_bytes(pdf)
    text = subprocess.run(["pdftotext", str(out / "print.pdf"), "-"], capture_output=True, text=True, check=True).stdout
    # pdftotext puts a space after some marks above letters.
    printed = [line.replace(" ", "") for line in text.splitlines()]
    assert [line for line in printed if line in set(names)] == names, "the whole list is printed, a name a line"
    for label in ["Number of syllables", "Number of names", "Names"]:
        assert label in text, f"{label} is printed"
    for button in ["Make Names", "Information", "Copy link", "Copy names", "Print"]:
        assert button not in text, f"the button {button} is not printed"
    subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", str(out / "print.pdf"), str(out / "print")], check=True)


def check_accessibility(page, args):
    axe = pathlib.Path(args.axe).read_text(encoding="utf-8")
    for scheme in ["light", "dark"]:
        page.set_color_scheme(scheme)
        page.open(link("man", 2, 5, "3"))
        page.wait_list()
        page.driver.find_elements(By.CSS_SELECTOR, "#names .keep")[1].click()
        for state in ["list", "filter", "refused filter", "about"]:
            if state == "filter":
                page.driver.find_element(By.CSS_SELECTOR, "#filter summary").click()
                page.driver.find_element(By.ID, "begins-with").send_keys("T'")
            if state == "refused filter":
                page.driver.find_element(By.ID, "contains").send_keys("k")
            if state == "about":
                page.driver.find_element(By.ID, "information").click()
            page.js(axe)
            result = page.driver.execute_async_script(
                "axe.run(document, {resultTypes: ['violations']}).then(r => arguments[0](r.violations))"
            )
            bad = [
                f"{v['id']} ({v['impact']}): {[n['target'] for n in v['nodes']]}"
                for v in result
                if v["impact"] in ("serious", "critical")
            ]
            assert not bad, f"{scheme}, {state}: {bad}"
    page.set_color_scheme("light")
    # In a long list scrolled to its middle, each drawn row says its place and the list's size.
    page.open(link("man", 5, 1000, "1234567890123456789"))
    names = page.wait_list()
    scroll_list(page, 0.5)
    time.sleep(0.2)
    assert assert_drawn_rows(page, names)[0][0] > 1, "the middle of the list is drawn"
    page.js(axe)
    result = page.driver.execute_async_script(
        "axe.run(document.getElementById('names'), {resultTypes: ['violations']}).then(r => arguments[0](r.violations))"
    )
    assert not [v["id"] for v in result if v["impact"] in ("serious", "critical")], result
    assert page.js("return document.getElementById('names').getAttribute('aria-labelledby')") == "names-heading"
    assert page.js("return document.getElementById('status').getAttribute('role')") == "status"
    assert page.js("return document.querySelector('#names .name').lang") == "und-x-ondrel"
    page.set_color_scheme("light")


# Whether anything sticks out of the page sideways, is cut, or lies on another control.
LAYOUT_PROBLEMS = """
const problems = [];
const root = document.scrollingElement;
if (root.scrollWidth > window.innerWidth) problems.push(`the page is ${root.scrollWidth}px wide`);
// What is drawn: not what a folded filter or a hidden element holds.
const drawn = (e) => e.checkVisibility({ visibilityProperty: true });
const parts = [...document.querySelectorAll('h1, h2, label, legend, button, input, .hint, .figures, #names li')]
    .filter(drawn);
for (const e of parts) {
    if (e.scrollWidth > e.clientWidth + 1 && e.tagName !== 'INPUT') problems.push(`cut: ${e.outerHTML.slice(0, 80)}`);
}
const boxes = parts.filter(e => !e.closest('#names') && e.tagName !== 'LABEL' && e.tagName !== 'LEGEND')
    .concat([...document.querySelectorAll('label')].filter(e => drawn(e) && !e.contains(e.control)));
for (let i = 0; i < boxes.length; ++i)
    for (let j = i + 1; j < boxes.length; ++j) {
        if (boxes[i].contains(boxes[j]) || boxes[j].contains(boxes[i])) continue;
        const a = boxes[i].getBoundingClientRect(), b = boxes[j].getBoundingClientRect();
        if (a.right > b.left + 1 && b.right > a.left + 1 && a.bottom > b.top + 1 && b.bottom > a.top + 1)
            problems.push(`overlap: ${boxes[i].outerHTML.slice(0, 60)} / ${boxes[j].outerHTML.slice(0, 60)}`);
    }
return problems;
"""


def check_layout(page, args):
    shots = pathlib.Path(args.out) / "screenshots"
    shots.mkdir(parents=True, exist_ok=True)
    for scheme in ["light", "dark"]:
        page.set_color_scheme(scheme)
        for name, width, height, scale in SCREENS:
            page.driver.set_screen(width, height, scale)
            page.open(link("woman", 4, 20, "42"))
            page.wait_list()
            problems = page.js(LAYOUT_PROBLEMS)
            assert not problems, f"{name}, {scheme}: {problems}"
            page.driver.save_screenshot(str(shots / f"{name}-{scheme}.png"))
            # The filter open, one field refused: the whole page, as a phone scrolls through it.
            page.driver.find_element(By.CSS_SELECTOR, "#filter summary").click()
            page.driver.find_element(By.ID, "begins-with").send_keys("T'")
            page.driver.find_element(By.ID, "contains").send_keys("k")
            problems = page.js(LAYOUT_PROBLEMS)
            assert not problems, f"{name}, {scheme}, filter: {problems}"
            page.driver.whole_page_screenshot(shots / f"{name}-filter-{scheme}.png")
            if scheme == "light":
                page.driver.find_element(By.ID, "information").click()
                problems = page.js(LAYOUT_PROBLEMS.replace("document.querySelectorAll('", "document.getElementById('about').querySelectorAll('"))
                assert not problems, f"{name}, About: {problems}"
                page.driver.save_screenshot(str(shots / f"{name}-about.png"))
    page.driver.set_screen()
    page.set_color_scheme("light")


# Links with values the page reads otherwise than they stand: the line it says
# (None: none shown), what the fields then show, and the tool's options for the list.
LINK_CHANGES = [
    ("#kind=man&syllables=0&count=3&seed=5", "From the link: syllables=0 makes names of 1 syllable.",
     ("0", "3"), ("man", 1, 3, "5")),
    ("#kind=woman&syllables=2&count=-1&seed=5", "From the link: count=-1 makes 0 names.", ("2", "-1"),
     ("woman", 2, 0, "5")),
    # A key given twice takes its last value, as the tool's options do.
    ("#kind=woman&kind=man&count=3&count=7&syllables=2&seed=9&seed=11", None, ("2", "7"), ("man", 2, 7, "11")),
    ("#kind=elf&seed=x&count=2&syllables=2&colour=red",
     "From the link: kind=elf is neither man nor woman; seed=x is not a decimal 64-bit number, so the seed is a "
     "fresh one; colour is not part of a list's link and is left out.", ("2", "2"), None),
]


def check_link_changes(page, args):
    """What of a link is read otherwise than it stands is said in one line; a filter text too long is refused."""
    note = lambda: page.js("const n = document.getElementById('link-note'); return n.hidden ? null : n.textContent")
    for hash_, said, fields, made in LINK_CHANGES:
        page.open(hash_)
        names = page.wait_list()
        assert note() == said, f"{hash_}: {note()!r}"
        assert (page.field("syllables"), page.field("count")) == fields, hash_
        if made:
            assert names == tool_names(args.cli, *made), hash_
    # A filter text of 1,000 letters stays in its field, and the core says why it makes nothing.
    page.open(link("woman", 3, 5, "1", {"begins-with": "a" * 1000}))
    wait_for("the refusal", lambda: page.status().startswith("No names made."))
    assert page.status() == "No names made. Begins with: the text is longer than 400 bytes.", page.status()
    assert page.field("begins-with") == "a" * 1000
    # Make Names says nothing of the link any more.
    page.driver.find_element(By.ID, "no-filter").click()
    page.make_names()
    assert note() is None


def check_phone(page, args):
    """On a phone, Make Names shows the first names, and the About texts open at their top."""
    page.driver.set_screen(360, 640, 2)
    try:
        page.open()
        page.wait_list()
        page.make_names()
        top, bottom = page.js(
            "const r = document.querySelector('#names li:nth-child(3)').getBoundingClientRect(); return [r.top, r.bottom]"
        )
        assert 0 <= top and bottom <= 640, f"the third name is at {top} to {bottom}"
        page.driver.find_element(By.ID, "information").click()
        wait_for("the About texts", lambda: page.js("return document.getElementById('about').open"))
        assert page.js("return document.getElementById('about').scrollTop") == 0
        assert page.js("return document.getElementById('about-caption').getBoundingClientRect().top") >= 0
    finally:
        page.driver.set_screen()


def check_many_kept(page, args):
    """Thousands of kept names: the first are shown with how many there are, all download, a star always answers."""
    page.open()
    page.js("localStorage.setItem('ondrel-names.kept', JSON.stringify(Array.from({length: 2500}, (_, i) => 'ta' + i)))")
    page.open(link("man", 2, 5, "3"))
    names = page.wait_list()
    more = lambda: page.js("return document.getElementById('kept-more').textContent")
    assert page.js("return document.querySelectorAll('#kept li').length") == 1000
    assert more() == "The first 1000 of 2500 kept names are shown; Copy and Download give them all.", more()
    page.driver.find_elements(By.CSS_SELECTOR, "#names .keep")[0].click()
    assert page.js("return document.querySelector('#names .keep').getAttribute('aria-pressed')") == "true"
    assert more() == "The first 1000 of 2501 kept names are shown; Copy and Download give them all.", more()
    downloads = pathlib.Path(args.out) / "downloads"
    shutil.rmtree(downloads, ignore_errors=True)
    downloads = page.driver.allow_downloads(downloads)
    page.driver.find_element(By.ID, "download-kept").click()
    file = downloads / "kept-names.txt"
    wait_for("the download", lambda: file.exists() and len(file.read_text(encoding="utf-8").splitlines()) == 2501)
    assert file.read_text(encoding="utf-8").splitlines()[-1] == names[0]
    # Storage that refuses (full, or turned off): the star still keeps the name, and says for how long.
    page.js("Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }")
    page.driver.find_elements(By.CSS_SELECTOR, "#names .keep")[1].click()
    assert page.js("return document.querySelectorAll('#names .keep')[1].getAttribute('aria-pressed')") == "true"
    assert page.status() == "Kept for this visit only: this browser does not let the page store its kept names."
    page.js("localStorage.clear()")


def check_opened_as_a_file(page, args):
    """From the file system the page says in one line that it must be served, and Make Names does not reload it."""
    page.driver.get((pathlib.Path(args.site).resolve() / "index.html").as_uri())
    line = lambda: page.js("const n = document.getElementById('served-note'); return n.hidden ? '' : n.textContent")
    wait_for("the line", line)
    assert line() == (
        "This page needs to be served to work: run make run-web, or put its folder on a web server, and open the address."
    ), line()
    page.js("window.stillHere = true; document.getElementById('request').requestSubmit()")
    assert page.js("return window.stillHere === true"), "Make Names reloaded the page"
    assert page.js("return document.getElementById('make-names').disabled")


def check_new_list_cancels(page, args):
    """Make Names while long lists are still coming: the lists before end, the last one is made and shown alone."""
    page.open(link("man", 20, 100000, "7"))
    page.set_field("count", "100000")
    page.js("for (let i = 0; i < 5; ++i) document.getElementById('make-names').click()")
    page.set_field("count", "5")
    names = page.make_names()
    seed = link_params(page)["seed"]
    assert names == tool_names(args.cli, "man", 20, 5, seed)
    time.sleep(1)
    assert page.names() == names and page.status() == "5 names made.", "nothing of the lists before comes in"


# Added to the core's script in a copy of the site: in the worker, a list of 13
# names is refused by the core itself (its filter swapped for one it cannot
# read), and one of 17 stops the core as a fault in WebAssembly would; on the
# page's thread, the count "1717" stops it.
FAULTY_CORE = """
{
    const made = OndrelNamesCore;
    const inWorker = typeof WorkerGlobalScope !== "undefined";
    OndrelNamesCore = (...options) => made(...options).then((core) => {
        const start = core._ondrel_start_list;
        const readFields = core._ondrel_read_fields;
        const faulty = {
            _ondrel_start_list: (man, syllables, count, seed, filter) => {
                if (inWorker && count === 17) throw new WebAssembly.RuntimeError("unreachable");
                if (!inWorker || count !== 13) return start(man, syllables, count, seed, filter);
                const unreadable = core._malloc(16);
                core.stringToUTF8("contains=%25", unreadable, 16);
                return start(man, syllables, count, seed, unreadable);
            },
            _ondrel_read_fields: (count, ...rest) => {
                if (!inWorker && core.UTF8ToString(count) === "1717") throw new WebAssembly.RuntimeError("unreachable");
                return readFields(count, ...rest);
            },
        };
        // The module's first call of a function puts the bare function in its place: these stay.
        for (const [name, call] of Object.entries(faulty))
            Object.defineProperty(core, name, { get: () => call, set: () => {} });
        return core;
    });
}
"""


def check_core_refuses_or_stops(page, args):
    """The worker's core refuses a list: the page says why; it stops: the page says so and starts another."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="ondrel-names-faulty-"))
    shutil.copytree(args.site, folder / "site")
    with open(folder / "site" / "names_core.js", "a", encoding="utf-8") as script:
        script.write(FAULTY_CORE)
    site = Site(folder / "site")
    faulty = Page(page.driver, site)

    def stop_with(count, line):
        """Make Names for a count that stops a core: the page says the line."""
        faulty.set_field("count", count)
        faulty.driver.find_element(By.ID, "make-names").click()
        wait_for(f"the line {line!r}", lambda: faulty.status() == line)

    try:
        faulty.open(link("man", 2, 13, "3"))
        wait_for("the refusal", lambda: faulty.status().startswith("No names made."))
        assert faulty.status() == "No names made. Contains: '%' is not a letter of the names.", faulty.status()
        faulty.open(link("man", 2, 5, "3"))
        faulty.wait_list()
        page.driver.find_elements(By.CSS_SELECTOR, "#names .keep")[0].click()
        stop_with("17", "The names could not all be made: the page's name maker stopped. Make Names starts it again.")
        assert faulty.field("count") == "17" and faulty.js("return document.querySelectorAll('#kept li').length") == 1
        faulty.set_field("count", "6")
        names = faulty.make_names()
        assert names == tool_names(args.cli, "man", 2, 6, link_params(faulty)["seed"]), "a fresh core makes the list"
        # The page's own core stops: it says so, and a fresh one answers the next Make Names.
        stop_with("1717", "The page's core stopped, and has been started again: the fields and the kept names are as they were.")
        assert faulty.names() == names and faulty.field("count") == "1717"
        faulty.set_field("count", "8")
        assert len(faulty.make_names()) == 8
        assert faulty.js("return document.querySelectorAll('#kept li').length") == 1
        faulty.js("localStorage.clear()")
    finally:
        site.stop()
        shutil.rmtree(folder, ignore_errors=True)


def check_new_version(page, args):
    """A new version of the site waits for Reload, then takes over whole, and the old cache goes."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="ondrel-names-versions-"))
    shutil.copytree(args.site, folder / "site")
    site = Site(folder / "site")
    versioned = Page(page.driver, site)
    caches = "caches.keys().then(keys => arguments[0](keys.filter(k => k.startsWith('ondrel-names-'))))"
    try:
        versioned.open(link("man", 2, 5, "3"))
        versioned.wait_list()
        page.driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
        wait_for("the worker to take the page", lambda: versioned.js("return !!navigator.serviceWorker.controller"))
        [old] = page.driver.execute_async_script(caches)
        worker = folder / "site" / "sw.js"
        worker.write_text(worker.read_text(encoding="utf-8").replace(old, old + "-next"), encoding="utf-8")
        page.driver.execute_async_script("navigator.serviceWorker.getRegistration().then(r => r.update()).then(() => arguments[0]())")
        wait_for("the notice", lambda: versioned.js("return !document.getElementById('new-version').hidden"))
        assert sorted(page.driver.execute_async_script(caches)) == [old, old + "-next"]
        # Until Reload, the page goes on with the old version.
        versioned.set_field("count", "4")
        assert len(versioned.make_names()) == 4
        versioned.js("window.oldPage = true")
        page.driver.find_element(By.ID, "reload").click()
        wait_for("the new version", lambda: versioned.js("return !window.oldPage && document.documentElement.dataset.ready === 'true'"))
        wait_for("the old cache to go", lambda: page.driver.execute_async_script(caches) == [old + "-next"])
        assert versioned.js("return document.getElementById('new-version').hidden")
    finally:
        site.stop()
        shutil.rmtree(folder, ignore_errors=True)


def check_served_compressed(page, args):
    """make run-web's server sends text and the module compressed, as browsers accept them, and nothing outside the site."""
    host, port = "127.0.0.1", page.site.port
    decoders = {"br": brotli.decompress, "gzip": gzip.decompress, None: lambda body: body}
    for path, accepted, sent in [
        ("/", "br", "br"),
        ("/names_core.wasm", "gzip, br", "br"),
        ("/app.js", "gzip, deflate", "gzip"),
        ("/style.css", "br;q=0, gzip", "gzip"),
        ("/app.js", "identity", None),
        ("/fonts/ressa-phonetic.woff2", "br", None),
    ]:
        connection = http.client.HTTPConnection(host, port, timeout=PATIENCE)
        connection.request("GET", path, headers={"Accept-Encoding": accepted})
        response = connection.getresponse()
        body = response.read()
        file = pathlib.Path(args.site) / (path.lstrip("/") or "index.html")
        assert response.status == 200, path
        assert response.getheader("Content-Encoding") == sent, (path, accepted)
        assert decoders[sent](body) == file.read_bytes(), path
        connection.close()
    for path in ["/../../../../etc/passwd", "/%2e%2e/%2e%2e/%2e%2e/etc/passwd"]:
        connection = http.client.HTTPConnection(host, port, timeout=PATIENCE)
        connection.request("GET", path, headers={"Accept-Encoding": "br"})
        assert connection.getresponse().status == 404, path
        connection.close()


CHECKS = [
    check_start,
    check_about,
    check_links,
    check_filtered_links,
    check_filter_as_typed,
    check_filter_refusals,
    check_make_names_draws_a_fresh_seed,
    check_fields,
    check_bad_links,
    check_long_list,
    check_saying,
    check_keyboard,
    check_find,
    check_kept,
    check_copy,
    check_installs_as_an_app,
    check_print,
    check_accessibility,
    check_layout,
    check_offline,
    check_link_changes,
    check_phone,
    check_many_kept,
    check_opened_as_a_file,
    check_new_list_cancels,
    check_core_refuses_or_stops,
    check_new_version,
    check_served_compressed,
]

# The checks that some engines cannot be asked to do: the engines that can, and why; every other check
# runs in each engine.
NOT_EVERY_ENGINE = {
    check_fields: (["chromium", "firefox"], "WebKitWebDriver cannot switch the locale at run time"),
    check_copy: (["chromium"], "reading the clipboard back needs a permission only Chromium's DevTools protocol "
                               "grants a test"),
    check_installs_as_an_app: (["chromium"], "the installability check is Chromium's: Firefox and WebKitGTK "
                                             "install no web apps"),
    # Firefox prints over BiDi too, but its PDF's text gives the font's ʷ as Ÿ, so the names cannot be read back.
    check_print: (["chromium"], "printing to a PDF is Chromium's DevTools protocol's"),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--cases", required=True)
    parser.add_argument("--axe", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--engine", choices=["chromium", "webkit", "firefox"], default="chromium")
    parser.add_argument("--only", help="run only the checks whose names hold this text")
    args = parser.parse_args()
    pathlib.Path(args.out).mkdir(parents=True, exist_ok=True)

    profile = tempfile.mkdtemp(prefix="ondrel-names-browser-")
    site = Site(args.site)
    page = Page(start_browser(profile, args.engine), site)
    passed = failed = 0
    try:
        for check in CHECKS:
            if args.only and args.only not in check.__name__:
                continue
            engines, reason = NOT_EVERY_ENGINE.get(check, (None, ""))
            if engines and args.engine not in engines:
                print(f"SKIP {check.__name__}: {reason}", flush=True)
                continue
            started = time.monotonic()
            try:
                check(page, args)
                passed += 1
                print(f"PASS {check.__name__} ({time.monotonic() - started:.1f} s)", flush=True)
            except Exception:
                failed += 1
                print(f"FAIL {check.__name__}", flush=True)
                traceback.print_exc()
                page.driver.save_screenshot(str(pathlib.Path(args.out) / f"{check.__name__}-failed.png"))
    finally:
        page.driver.quit()
        page.site.stop()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
