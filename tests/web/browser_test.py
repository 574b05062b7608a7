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
    assert page.names() == [], "the list starts empty"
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
    assert message() == "Begins with: '\u019b' is not a letter of the names (they have \u019b\u0313)", message()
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
        ({"only": "a", "contains": "i"}, "no man's name of 2 syllables contains 'i' and has only 'a'", None),
        ({"begins-with": "k"}, "Begins with: 'k' is not a letter of the names (they have k\u02b7 and k\u0313\u02b7)",
         "begins-with"),
        ({"max-letters": "x"}, "At most (letters): takes a whole number of letters from 0 to 1000", "max-letters"),
        ({"min-letters": "9", "max-letters": "3"},
         "At least (letters): at least 9 letters is more than at most 3 letters", "min-letters"),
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
    assert message() == "Contains: '%' is not a letter of the names" and page.names() == []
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


def check_long_list(page, args):
    page.open(link("man", 20, 100000, "7"))
    names = page.wait_list()
    assert len(names) == 100000
    assert names == tool_names(args.cli, "man", 20, 100000, "7"), "100,000 names of 20 syllables"
    # Huge numbers in the fields are lowered to the window's limits.
    page.set_field("count", "1e300")
    page.set_field("syllables", "1e300")
    names = page.make_names()
    assert page.field("count") == "100000" and page.field("syllables") == "20" and len(names) == 100000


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


def check_keyboard(page, args):
    page.open(link("woman", 3, 20, "42"))
    page.wait_list()
    # Into the list from the control before it, and its focus shows (in Firefox the first stop there
    # is the scrolling box).
    page.js("document.getElementById('copy-link').focus()")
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
    page.open(link("man", 2, 5, "3"))
    names = page.wait_list()
    page.driver.find_element(By.ID, "copy-names").click()
    wait_for("the copy", lambda: page.status() == "Names copied.")
    copied = page.driver.execute_async_script("navigator.clipboard.readText().then(arguments[0])")
    assert copied == "".join(n + "\n" for n in names), repr(copied)
    page.driver.find_element(By.ID, "copy-link").click()
    wait_for("the link", lambda: page.status() == "Link copied.")
    copied = page.driver.execute_async_script("navigator.clipboard.readText().then(arguments[0])")
    assert copied == page.site.url + link("man", 2, 5, "3"), copied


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
    page.open(link("man", 2, 5, "3"))
    names = page.wait_list()

    pdf = base64.b64decode(page.cdp("Page.printToPDF", {"printBackground": False})["data"])
    out = pathlib.Path(args.out)
    (out / "print.pdf").write_bytes(pdf)
    text = subprocess.run(["pdftotext", str(out / "print.pdf"), "-"], capture_output=True, text=True, check=True).stdout
    # pdftotext puts a space after some marks above letters.
    for name in names:
        assert name in text.replace(" ", ""), f"{name} is printed"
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
    check_kept,
    check_copy,
    check_installs_as_an_app,
    check_print,
    check_accessibility,
    check_layout,
    check_offline,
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
