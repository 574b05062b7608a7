"""The three engines the page's tests drive, each from Debian's packages:

- Chromium, headless, through chromedriver;
- WebKit: WebKitGTK's MiniBrowser through WebKitWebDriver, on the X server
  the test is given (it has no headless mode);
- Gecko: Firefox ESR, headless, over WebDriver BiDi with the small client
  here (geckodriver, which would speak WebDriver to it, is not in Debian).

Each is a driver with Selenium's calls the checks use (execute_script,
find_element, ActionChains, ...) and a few of its own, which each engine
does its way: set_screen (a phone, a laptop), with_color_scheme (light or
dark), set_locale (not WebKit), whole_page_screenshot, errors and
allow_downloads.
"""

import asyncio
import base64
import json
import os
import pathlib
import re
import subprocess
import time

import websockets
from selenium import webdriver
from selenium.common.exceptions import JavascriptException, NoSuchElementException, TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.webelement import WebElement

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
FIREFOX = "/usr/bin/firefox-esr"
# Generous: the machines are shared and slow; nothing here is a timing check.
PATIENCE = 120
WINDOW = (1366, 768)


def chromium_flags():
    """What Chromium needs here, for the tests and for Lighthouse: headless, nothing from the network."""
    flags = [
        "--headless=new",
        "--disable-gpu",
        # Nothing from the network: this machine may have none.
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-dev-shm-usage",
    ]
    # Chromium's sandbox refuses to run as root (as CI does).
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


def start_browser(profile, engine="chromium", scheme="light"):
    """A driver of the engine, with a fresh browser of its own on the folder profile."""
    return {"chromium": ChromiumDriver, "webkit": WebKitDriver, "firefox": FirefoxDriver}[engine](profile, scheme)


class ChromiumDriver(webdriver.Chrome):
    # Chromium emulates screens, colours and downloads through its DevTools protocol.
    def __init__(self, profile, scheme):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in chromium_flags() + [
            f"--user-data-dir={profile}",
            f"--window-size={WINDOW[0]},{WINDOW[1]}",
            "--lang=en-US",
        ]:
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        super().__init__(service=Service(CHROMEDRIVER), options=options)
        self.set_script_timeout(PATIENCE)
        self.with_color_scheme(scheme)

    def set_screen(self, width=None, height=None, scale=1):
        if width is None:
            self.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            return
        self.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride",
            {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": width < 800},
        )

    def with_color_scheme(self, scheme):
        self.execute_cdp_cmd(
            "Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": scheme}]}
        )
        return self

    def set_locale(self, locale=None):
        self.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": locale} if locale else {})

    def whole_page_screenshot(self, path):
        shot = self.execute_cdp_cmd("Page.captureScreenshot", {"captureBeyondViewport": True})["data"]
        pathlib.Path(path).write_bytes(base64.b64decode(shot))

    def errors(self):
        return [e for e in self.get_log("browser") if e["level"] == "SEVERE"]

    def allow_downloads(self, folder):
        self.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(folder)})
        return pathlib.Path(folder)


# A page of phone width in WebKit: an iframe of that size in a blank page.
FRAME = """
document.body.style.margin = '0';
const frame = document.createElement('iframe');
frame.style.cssText = `width: ${arguments[1]}px; height: ${arguments[2]}px; border: 0; display: block`;
frame.src = arguments[0];
document.body.append(frame);
return frame;
"""


class WebKitDriver(webdriver.WebKitGTK):
    # MiniBrowser's window is at least 447 px wide, so a narrower screen is an
    # iframe of its size; the colours follow GTK's theme, fixed at the start.
    def __init__(self, profile, scheme):
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        os.environ["GTK_THEME"] = "Adwaita:dark" if scheme == "dark" else "Adwaita"
        # Skia paints on the processor: its painting through Mesa's software OpenGL under Xvfb crashed the page.
        os.environ["WEBKIT_SKIA_ENABLE_CPU_RENDERING"] = "1"
        # MiniBrowser saves downloads unasked, in the user's download folder: the profile's here.
        self.profile = pathlib.Path(profile)
        self.downloads = self.profile / "downloads"
        self.downloads.mkdir(parents=True, exist_ok=True)
        (self.profile / "user-dirs.dirs").write_text(f'XDG_DOWNLOAD_DIR="{self.downloads}"\n', encoding="utf-8")
        os.environ["XDG_CONFIG_HOME"] = str(self.profile)
        super().__init__(options=options)
        self.scheme = scheme
        self.set_script_timeout(PATIENCE)
        self.set_screen()

    def set_screen(self, width=None, height=None, scale=1):
        """WebKitGTK draws at the screen's scale: a zoomed screen is its size in CSS pixels at scale 1."""
        self.screen = (width, height) if width else WINDOW
        width, height = self.screen
        self.frame_size = self.screen if width < 447 else None
        # The window's inside is the screen, or holds the frame.
        self.get("about:blank")
        rect = self.get_window_rect()
        inner = self.execute_script("return [innerWidth, innerHeight]")
        self.set_window_rect(width=max(width, 447) + rect["width"] - inner[0],
                             height=height + rect["height"] - inner[1])

    def get(self, url):
        if not self.frame_size or url == "about:blank":
            self.switch_to.default_content()
            super().get(url)
            return
        super().get("about:blank")
        self.switch_to.frame(self.execute_script(FRAME, url, *self.frame_size))

    def with_color_scheme(self, scheme):
        if scheme == self.scheme:
            return self
        self.quit()
        driver = WebKitDriver(self.profile, scheme)
        driver.set_screen(*self.screen)
        return driver

    def save_screenshot(self, path):
        if not self.frame_size:
            return super().save_screenshot(path)
        # The window's picture, cut to the frame: WebKit's picture of the frame alone leaves its top black.
        self.switch_to.default_content()
        super().save_screenshot(path)
        self.switch_to.frame(self.find_element(By.TAG_NAME, "iframe"))
        width, height = self.frame_size
        subprocess.run(["convert", str(path), "-crop", f"{width}x{height}+0+0", "+repage", str(path)], check=True)
        return True

    # WebKitWebDriver takes only what is in view.
    whole_page_screenshot = save_screenshot

    def errors(self):
        # WebKitWebDriver keeps no console log.
        return []

    def allow_downloads(self, folder):
        return emptied(self.downloads)


def emptied(folder):
    """The browser's own download folder, emptied, so that a file downloaded again keeps its name."""
    for file in folder.iterdir():
        file.unlink()
    return folder


MODIFIER_KEYS = {Keys.SHIFT, Keys.CONTROL, Keys.ALT, Keys.META}


class BidiElement(WebElement):
    """An element as BiDi names it (its shared id), with the calls the checks make on one."""

    def _call(self, function, *args):
        return self._parent.execute_script(f"return ({function}).apply(arguments[0], [...arguments].slice(1))",
                                           self, *args)

    def click(self):
        self._call("function () { this.scrollIntoView({block: 'center', inline: 'center'}); }")
        self._parent.perform_actions([{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [
                {"type": "pointerMove", "x": 0, "y": 0,
                 "origin": {"type": "element", "element": {"sharedId": self.id}}},
                {"type": "pointerDown", "button": 0},
                {"type": "pointerUp", "button": 0},
            ],
        }])

    def send_keys(self, *texts):
        # As WebDriver does: the focus, unless it has it already, with the caret at the end.
        self._call("""function () {
            if (document.activeElement === this) return;
            this.focus();
            if (['text', 'search', 'textarea'].includes(this.type))
                this.setSelectionRange(this.value.length, this.value.length);
        }""")
        # A modifier (Shift, Control, Alt, Meta) stays down to the end, as in WebDriver.
        held, keys = [], []
        for key in "".join(texts):
            if key in MODIFIER_KEYS:
                held.append(key)
                keys.append({"type": "keyDown", "value": key})
            else:
                keys += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        keys += [{"type": "keyUp", "value": key} for key in reversed(held)]
        self._parent.perform_actions([{"type": "key", "id": "keyboard", "actions": keys}])

    def clear(self):
        # As WebDriver does: the value emptied, with the events a user's edit sends.
        self._call("""function () {
            this.value = '';
            this.dispatchEvent(new Event('input', {bubbles: true}));
            this.dispatchEvent(new Event('change', {bubbles: true}));
        }""")

    @property
    def text(self):
        return self._call("function () { return this.innerText; }")

    def is_displayed(self):
        return self._call("function () { return this.checkVisibility({visibilityProperty: true}); }")


class FirefoxDriver:
    """Firefox ESR, headless, driven over WebDriver BiDi: one tab, with Selenium's calls the checks use."""

    def __init__(self, profile, scheme):
        self.profile = pathlib.Path(profile)
        self.scheme = scheme
        self.downloads = self.profile / "downloads"
        self.profile.mkdir(parents=True, exist_ok=True)
        (self.profile / "user.js").write_text(self._preferences(), encoding="utf-8")
        self.output = self.profile / "firefox.log"
        with open(self.output, "w", encoding="utf-8") as output:
            self.process = subprocess.Popen(
                [FIREFOX, "--headless", "--no-remote", "--profile", str(self.profile), "--remote-debugging-port=0",
                 f"--width={WINDOW[0]}", f"--height={WINDOW[1]}", "about:blank"],
                stdout=output, stderr=subprocess.STDOUT,
            )
        address = self._listening_address()
        self.loop = asyncio.new_event_loop()
        asyncio.set_event_loop(self.loop)
        self.socket = self.loop.run_until_complete(websockets.connect(address + "/session", max_size=None,
                                                                      ping_interval=None))
        self.last_id = 0
        self.log = []
        self.script_timeout = PATIENCE
        self.command("session.new",
                     {"capabilities": {"alwaysMatch": {"unhandledPromptBehavior": {"default": "ignore"}}}})
        self.command("session.subscribe", {"events": ["log.entryAdded"]})
        # A window of its own: the one Firefox opens at its start never has the focus, nor its page focus events.
        first = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.context = self.command("browsingContext.create", {"type": "window"})["context"]
        self.command("browsingContext.close", {"context": first})
        self.set_screen(*WINDOW)

    def _preferences(self):
        preferences = {
            # The colours the page is asked for: 0 dark, 1 light.
            "layout.css.prefers-color-scheme.content-override": 0 if self.scheme == "dark" else 1,
            "intl.accept_languages": "en-US",
            # Downloads go to the profile's folder without asking.
            "browser.download.folderList": 2,
            "browser.download.dir": str(self.downloads),
            "browser.download.useDownloadDir": True,
            "browser.download.always_ask_before_handling_new_types": False,
            # Nothing from the network: this machine may have none.
            "app.normandy.enabled": False,
            "messaging-system.rsexperimentloader.enabled": False,
            "browser.safebrowsing.update.enabled": False,
            "network.captive-portal-service.enabled": False,
            "network.connectivity-service.enabled": False,
        }
        return "".join(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n" for k, v in preferences.items())

    def _listening_address(self):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline and self.process.poll() is None:
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", self.output.read_text(encoding="utf-8"))
            if found:
                return found.group(1)
            time.sleep(0.1)
        raise RuntimeError("Firefox did not start WebDriver BiDi: " + self.output.read_text(encoding="utf-8")[-2000:])

    def command(self, method, params, timeout=PATIENCE):
        self.last_id += 1
        return self.loop.run_until_complete(asyncio.wait_for(self._command(self.last_id, method, params), timeout))

    async def _command(self, id_, method, params):
        await self.socket.send(json.dumps({"id": id_, "method": method, "params": params}))
        while True:
            message = json.loads(await self.socket.recv())
            if message.get("method") == "log.entryAdded":
                self.log.append(message["params"])
            elif message.get("id") == id_:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message['error']}: {message.get('message')}")
                return message["result"]

    # Values across BiDi: https://w3c.github.io/webdriver-bidi/#type-script-LocalValue
    def _local(self, value):
        if isinstance(value, BidiElement):
            return {"sharedId": value.id}
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [self._local(v) for v in value]}
        return {"type": "object", "value": [[k, self._local(v)] for k, v in value.items()]}

    def _remote(self, value):
        kind = value["type"]
        if kind in ("string", "boolean"):
            return value["value"]
        if kind == "number":
            number = value["value"]
            return float(number) if isinstance(number, str) else number
        if kind in ("array", "set", "nodelist", "htmlcollection"):
            return [self._remote(v) for v in value.get("value", [])]
        if kind in ("object", "map"):
            return {k if isinstance(k, str) else self._remote(k): self._remote(v) for k, v in value.get("value", [])}
        if kind == "node":
            return BidiElement(self, value["sharedId"])
        return None

    def _call(self, function, args, timeout):
        result = self.command("script.callFunction", {
            "functionDeclaration": function,
            "arguments": [self._local(a) for a in args],
            "target": {"context": self.context},
            "awaitPromise": True,
            "resultOwnership": "none",
            "serializationOptions": {"maxObjectDepth": 20},
        }, timeout)
        if result["type"] == "exception":
            raise JavascriptException(result["exceptionDetails"]["text"])
        return self._remote(result["result"])

    def execute_script(self, script, *args):
        return self._call(f"function () {{ {script}\n}}", args, PATIENCE)

    def execute_async_script(self, script, *args):
        wrapped = f"""function (...args) {{
            return new Promise(done => (function () {{ {script}\n}}).apply(this, [...args, done]));
        }}"""
        try:
            return self._call(wrapped, args, self.script_timeout)
        except asyncio.TimeoutError:
            raise TimeoutException("the script did not answer") from None

    def set_script_timeout(self, seconds):
        self.script_timeout = seconds

    def find_elements(self, by, what):
        selector = {By.ID: f"#{what}", By.CSS_SELECTOR: what, By.TAG_NAME: what}[by]
        return self.execute_script("return [...document.querySelectorAll(arguments[0])]", selector)

    def find_element(self, by, what):
        found = self.find_elements(by, what)
        if not found:
            raise NoSuchElementException(f"{by} {what}")
        return found[0]

    def perform_actions(self, actions):
        self.command("input.performActions", {"context": self.context, "actions": actions})

    def execute(self, command, params=None):
        """Selenium's ActionChains sends its actions through here."""
        if command == Command.W3C_ACTIONS:
            for device in params["actions"]:
                for action in device["actions"]:
                    # Selenium names an element as WebDriver does, by this key.
                    origin = action.get("origin")
                    if isinstance(origin, dict):
                        action["origin"] = {"type": "element",
                                            "element": {"sharedId": origin["element-6066-11e4-a52e-4f735466cecf"]}}
            self.perform_actions(params["actions"])
        elif command == Command.W3C_CLEAR_ACTIONS:
            self.command("input.releaseActions", {"context": self.context})
        else:
            raise NotImplementedError(command)

    def get(self, url):
        self.command("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def refresh(self):
        self.command("browsingContext.reload", {"context": self.context, "wait": "complete"})

    def back(self):
        self.command("browsingContext.traverseHistory", {"context": self.context, "delta": -1})

    def set_screen(self, width=None, height=None, scale=1):
        width, height = (width, height) if width else WINDOW
        self.command("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height}, "devicePixelRatio": scale,
        })

    def set_locale(self, locale=None):
        self.command("emulation.setLocaleOverride", {"locale": locale, "contexts": [self.context]})

    def with_color_scheme(self, scheme):
        if scheme == self.scheme:
            return self
        self.quit()
        return FirefoxDriver(self.profile, scheme)

    def _screenshot(self, path, origin):
        shot = self.command("browsingContext.captureScreenshot", {"context": self.context, "origin": origin})
        pathlib.Path(path).write_bytes(base64.b64decode(shot["data"]))
        return True

    def save_screenshot(self, path):
        return self._screenshot(path, "viewport")

    def whole_page_screenshot(self, path):
        return self._screenshot(path, "document")

    def errors(self):
        errors = [e for e in self.log if e["level"] == "error"]
        self.log.clear()
        return errors

    def allow_downloads(self, folder):
        return emptied(self.downloads)

    def quit(self):
        try:
            self.command("session.end", {}, timeout=10)
        except Exception:
            pass
        self.loop.run_until_complete(self.socket.close())
        self.loop.close()
        self.process.terminate()
        self.process.wait(timeout=30)
