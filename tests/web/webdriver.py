"""A small W3C WebDriver client for chromedriver and headless Chromium (standard library only).

It starts chromedriver on a free loopback port, opens one browser session with the browser
console captured, and offers what the browser test needs: navigation and reload, tabs, page
scripts, real pointer and key input through the Actions API, real touch events and a phone's
screen (Chromium's DevTools protocol, which chromedriver passes on), console lines and
screenshots.
"""

import base64
import json
import os
import re
import shutil
import socket
import subprocess
import time
import urllib.error
import urllib.request

ESCAPE = "\ue00c"

# Headless Chromium with software WebGL2 and nothing reaching out to the network.
CHROMIUM_FLAGS = [
    "--headless",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--no-first-run",
    "--no-default-browser-check",
    "--enable-unsafe-swiftshader",
    "--mute-audio",
    "--autoplay-policy=no-user-gesture-required",
]


# A phone's Chromium (Android), for the pages that ask the user agent.
PHONE_USER_AGENT = (
    "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/116.0.0.0 Mobile Safari/537.36"
)


class WebDriverError(RuntimeError):
    """A command chromedriver refused or could not carry out."""


def running_as_root():
    return hasattr(os, "geteuid") and os.geteuid() == 0


def find_program(setting, names):
    """The program named by the environment variable `setting`, else the first of `names` on PATH."""
    chosen = os.environ.get(setting)
    if chosen:
        return chosen if os.access(chosen, os.X_OK) else None
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    return None


def find_chromium():
    return find_program("CHROMIUM", ["chromium", "chromium-browser", "google-chrome"])


def find_chromedriver():
    return find_program("CHROMEDRIVER", ["chromedriver"])


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def console_text(entry):
    """The text of a console entry: chromedriver gives `URL LINE:COL "TEXT"` for a string logged
    by a page script, with the text JSON-quoted; other entries (browser errors) are kept whole."""
    message = entry.get("message", "")
    quote = message.find(' "')
    if quote >= 0 and message.endswith('"'):
        try:
            return json.loads(message[quote + 1 :])
        except ValueError:
            pass
    return message


class Browser:
    """One chromedriver process and one headless Chromium session."""

    def __init__(self, chromium, chromedriver, profile_dir, width=1280, height=720, log_path=None, flags=()):
        """`flags`: Chromium flags beyond CHROMIUM_FLAGS (the benchmarks add --disable-gpu)."""
        self.console = []  # every console line read so far, in order
        self._session = None
        port = free_port()
        self._base = "http://127.0.0.1:%d" % port
        self._driver_log = open(log_path or os.devnull, "w")
        self._driver = subprocess.Popen(
            [chromedriver, "--port=%d" % port, "--allowed-ips=127.0.0.1"],
            stdout=self._driver_log,
            stderr=subprocess.STDOUT,
        )
        try:
            self._wait_for_driver()
            args = CHROMIUM_FLAGS + list(flags) + [
                "--user-data-dir=" + profile_dir,
                "--window-size=%d,%d" % (width, height),
            ]
            if running_as_root():
                args.append("--no-sandbox")
            capabilities = {
                "browserName": "chrome",
                "goog:chromeOptions": {"binary": chromium, "args": args},
                "goog:loggingPrefs": {"browser": "ALL"},
                "pageLoadStrategy": "normal",
            }
            value = self._call("POST", "/session", {"capabilities": {"alwaysMatch": capabilities}})
            self._session = "/session/" + value["sessionId"]
            self._call("POST", self._session + "/timeouts", {"script": 60000, "pageLoad": 120000})
        except BaseException:
            self.close()
            raise

    def _wait_for_driver(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self._driver.poll() is not None:
                raise WebDriverError("chromedriver exited at start (code %d)" % self._driver.returncode)
            try:
                if self._call("GET", "/status", timeout=2).get("ready"):
                    return
            except (OSError, WebDriverError):
                pass
            time.sleep(0.1)
        raise WebDriverError("chromedriver did not answer within 30 s")

    def _call(self, method, path, body=None, timeout=180):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self._base + path, data=data, method=method)
        request.add_header("Content-Type", "application/json; charset=utf-8")
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                answer = json.loads(response.read().decode() or "{}")
        except urllib.error.HTTPError as error:
            try:
                value = json.loads(error.read().decode()).get("value", {})
                detail = "%s: %s" % (value.get("error"), value.get("message", "").split("\n")[0])
            except ValueError:
                detail = str(error)
            command = re.sub(r"^/session/[^/]+", "", path) or path
            raise WebDriverError("%s %s failed: %s" % (method, command, detail))
        return answer.get("value")

    def close(self):
        if self._session:
            try:
                self._call("DELETE", self._session, timeout=30)
            except (OSError, WebDriverError):
                pass
            self._session = None
        if self._driver.poll() is None:
            self._driver.terminate()
            try:
                self._driver.wait(10)
            except subprocess.TimeoutExpired:
                self._driver.kill()
                self._driver.wait()
        self._driver_log.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # Navigation ----------------------------------------------------------------------------
    def open(self, url):
        self._call("POST", self._session + "/url", {"url": url})

    def reload(self):
        self._call("POST", self._session + "/refresh", {})

    def set_viewport(self, width, height):
        """Sizes the window so that the page's viewport is `width` x `height` CSS pixels."""
        for _ in range(3):
            inner = self.run("return [window.innerWidth, window.innerHeight]")
            if inner == [width, height]:
                return
            rect = self._call("GET", self._session + "/window/rect")
            body = {"width": rect["width"] + width - inner[0], "height": rect["height"] + height - inner[1]}
            self._call("POST", self._session + "/window/rect", body)
        raise WebDriverError("the viewport could not be made %dx%d" % (width, height))

    # Tabs ----------------------------------------------------------------------------------
    def tabs(self):
        return self._call("GET", self._session + "/window/handles")

    def current_tab(self):
        return self._call("GET", self._session + "/window")

    def new_tab(self):
        """Opens a new tab and switches to it; returns its handle."""
        handle = self._call("POST", self._session + "/window/new", {"type": "tab"})["handle"]
        self.switch_to(handle)
        return handle

    def switch_to(self, handle):
        self._call("POST", self._session + "/window", {"handle": handle})

    def close_tab(self):
        """Closes the current tab; another must then be switched to."""
        self._call("DELETE", self._session + "/window")

    # A phone's screen and touches (DevTools protocol of the current tab) ---------------------
    def devtools(self, command, params=None):
        return self._call("POST", self._session + "/goog/cdp/execute", {"cmd": command, "params": params or {}})

    def emulate_phone(self, width, height):
        """Makes the current tab a phone's: a `width` x `height` CSS pixel screen of a mobile
        browser (portrait when it is taller than wide) with a touch screen, a coarse pointer and
        a phone's user agent and client hints. Also how the test turns the phone (rotation)."""
        portrait = height >= width
        self.devtools(
            "Emulation.setDeviceMetricsOverride",
            {
                "width": width,
                "height": height,
                "deviceScaleFactor": 1,
                "mobile": True,
                "screenWidth": width,
                "screenHeight": height,
                "screenOrientation": {
                    "type": "portraitPrimary" if portrait else "landscapePrimary",
                    "angle": 0 if portrait else 90,
                },
            },
        )
        self.devtools("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.devtools(
            "Emulation.setUserAgentOverride",
            {
                "userAgent": PHONE_USER_AGENT,
                "platform": "Linux armv8l",
                "userAgentMetadata": {
                    "platform": "Android",
                    "platformVersion": "13",
                    "architecture": "",
                    "model": "Pixel 7",
                    "mobile": True,
                    "brands": [{"brand": "Chromium", "version": "116"}],
                },
            },
        )

    def touch(self, kind, points):
        """One touch event: `kind` is "touchStart", "touchMove", "touchEnd" or "touchCancel";
        `points` the fingers on the screen after it, as (id, x, y) in viewport CSS pixels.
        Fingers missing from `points` that were down are lifted."""
        touch_points = [{"x": int(x), "y": int(y), "id": finger} for finger, x, y in points]
        self.devtools("Input.dispatchTouchEvent", {"type": kind, "touchPoints": touch_points})

    # Page scripts --------------------------------------------------------------------------
    def run(self, script, *args):
        """Runs `script` as a function body in the page and returns what it returns."""
        return self._call("POST", self._session + "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        """Runs `script` with a callback as its last argument; returns what it passes back."""
        return self._call("POST", self._session + "/execute/async", {"script": script, "args": list(args)})

    # Real input ----------------------------------------------------------------------------
    def _actions(self, sources):
        self._call("POST", self._session + "/actions", {"actions": sources})
        self._call("DELETE", self._session + "/actions")

    def click(self, x, y, hold_ms=80):
        """A left click at viewport CSS pixel (x, y): move there, press, hold, release."""
        self._actions(
            [
                {
                    "type": "pointer",
                    "id": "mouse",
                    "parameters": {"pointerType": "mouse"},
                    "actions": [
                        {"type": "pointerMove", "duration": 0, "origin": "viewport", "x": int(x), "y": int(y)},
                        {"type": "pause", "duration": 50},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pause", "duration": hold_ms},
                        {"type": "pointerUp", "button": 0},
                    ],
                }
            ]
        )

    def move(self, x, y):
        """Moves the mouse to viewport CSS pixel (x, y)."""
        self._actions(
            [
                {
                    "type": "pointer",
                    "id": "mouse",
                    "parameters": {"pointerType": "mouse"},
                    "actions": [{"type": "pointerMove", "duration": 0, "origin": "viewport", "x": int(x), "y": int(y)}],
                }
            ]
        )

    def press_key(self, key, hold_ms=80):
        """Presses and releases one key (a character or a WebDriver key code such as ESCAPE)."""
        self._actions(
            [
                {
                    "type": "key",
                    "id": "keyboard",
                    "actions": [
                        {"type": "keyDown", "value": key},
                        {"type": "pause", "duration": hold_ms},
                        {"type": "keyUp", "value": key},
                    ],
                }
            ]
        )

    # Console and pictures ------------------------------------------------------------------
    def read_console(self):
        """Reads the console lines logged since the last read, adds them to `console`, returns them."""
        entries = self._call("POST", self._session + "/se/log", {"type": "browser"}) or []
        lines = [console_text(e) for e in entries]
        self.console.extend(lines)
        return lines

    def screenshot(self, path):
        png = base64.b64decode(self._call("GET", self._session + "/screenshot"))
        with open(path, "wb") as f:
            f.write(png)
        return path
