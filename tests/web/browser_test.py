#!/usr/bin/env python3
"""The web version played in headless Chromium, end to end.

Builds the web version (scripts/web.sh --build-only), serves build-web/ on 127.0.0.1 and
opens the game in headless Chromium through chromedriver. Then, through real browser input
(pointer clicks at the interface objects' places, the Escape key) and the page's own API:
the SDK starts, the menu's sound button stores a preference, a level starts from the menu
and is drawn, Escape pauses it and the pause panel's button resumes it, the page bridge
pauses the game and refuses unknown values, methods and objects, and after a reload the
preference is kept. Last, the stand-in host page's buttons reach the game in its frame.

Prints the start-up time (from the module's start to the first level frame, download
excluded) and the compressed size of what a player downloads, which fails above 6 MB. A
failure names its step and prints the last console lines. Exit code: 0 passed, 1 failed.
"""

import argparse
import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import png_image  # noqa: E402
import webdriver  # noqa: E402
from static_server import StaticServer  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONSOLE_TAIL = 40

# Lines the SDK logs once it has started, and the device type it must report in a browser.
STARTUP_LINES = [
    "QuorviSDK: Broadcasting constructor success.",
    "QuorviSDK: Device is Unknown.",
    "DecoyGameReady: GameIsReady called.",
]


MODULE_STARTED = "Boomtown: module started at "
ADVERT_SHOWN = "AppodealAds: Interstitial shown."
ADVERT_CLOSED = "AppodealAds: Platform interstitial close."


# Calls the page bridge refuses, with the console line each gives: values are compared
# exactly, and only the methods of existing objects are reached.
REFUSED_CALLS = [
    ("JSCallbacks", "OnExternalPause", "Maybe", "OnExternalPause received unknown eventValue: Maybe."),
    ("JSCallbacks", "OnExternalPause", "true", "OnExternalPause received unknown eventValue: true."),
    ("JSCallbacks", "OnNoSuchEvent", "True", "SendMessage OnNoSuchEvent has no receiver on 'JSCallbacks'."),
    ("NoSuchObject", "OnExternalPause", "False", "SendMessage: no active object named 'NoSuchObject'"),
]


class StepFailed(Exception):
    pass


def first_frame_line(scene):
    return 'first frame of scene "%s" at ' % scene


def frame_ms(line, scene):
    """The milliseconds in a `first frame of scene "X" at N ms` line."""
    rest = line.split(first_frame_line(scene), 1)[1]
    return float(rest.split()[0])


class WebTest:
    def __init__(self, args, browser, server):
        self.args = args
        self.browser = browser
        self.server = server
        self.scale = args.timeout_scale
        self.results = []

    # Waiting --------------------------------------------------------------------------------
    def wait(self, what, predicate, seconds):
        """Polls `predicate` (reading the console each time) until it gives a true value."""
        deadline = time.monotonic() + seconds * self.scale
        while True:
            self.browser.read_console()
            value = predicate()
            if value:
                return value
            if time.monotonic() > deadline:
                raise StepFailed("%s: not within %.0f s" % (what, seconds * self.scale))
            time.sleep(0.1)

    def console_since(self, mark):
        return self.browser.console[mark:]

    def mark(self):
        self.browser.read_console()
        return len(self.browser.console)

    def find_line(self, text, mark):
        for line in self.console_since(mark):
            if text in line:
                return line
        return None

    def wait_line(self, text, mark, seconds=30):
        return self.wait('console line "%s"' % text, lambda: self.find_line(text, mark), seconds)

    # The page's API -------------------------------------------------------------------------
    def game_running(self):
        """Whether the game runs with its page API; a page that says it could not start fails."""
        state = self.browser.run(
            "var b = window.boomtown, s = document.getElementById('status');"
            "return {running: !!b && b.running === true && ['send', 'uiRect', 'isActive', 'timeScale', 'pref']"
            ".every(function (f) { return typeof b[f] === 'function'; }),"
            " failed: s && s.classList.contains('failed') ? s.textContent : null};"
        )
        if state["failed"]:
            raise StepFailed("the page reports: %s" % state["failed"])
        missing = [line for line in self.browser.console if "Failed to load resource" in line]
        if missing:
            raise StepFailed("a file of the game did not load: %s" % missing[0])
        return state["running"]

    def active(self, name):
        return self.browser.run("return window.boomtown.isActive(arguments[0]);", name)

    def rect(self, name):
        return self.browser.run("return window.boomtown.uiRect(arguments[0]);", name)

    def time_scale(self):
        return self.browser.run("return window.boomtown.timeScale();")

    def pref(self, key):
        return self.browser.run("return window.boomtown.pref(arguments[0]);", key)

    def send(self, method, value, object_name="JSCallbacks"):
        self.browser.run("window.boomtown.send(arguments[0], arguments[1], arguments[2]);", object_name, method, value)

    def wait_active(self, name, state=True, seconds=30):
        what = "%s %s" % (name, "shown" if state else "hidden")
        return self.wait(what, lambda: bool(self.active(name)) == state, seconds)

    def click_object(self, name, seconds=30, adverts_since=None):
        """Waits for the interface object to be shown on screen, then clicks its centre; with
        `adverts_since`, closes the interstitials shown since then while it waits."""

        def shown():
            if adverts_since is not None:
                self.close_open_advert(adverts_since)
                if self.advert_open(adverts_since):
                    return None
            return self.active(name) and self.rect(name)

        rect = self.wait("%s on screen" % name, shown, seconds)
        x, y = rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2
        if not (0 <= x < self.args.size[0] and 0 <= y < self.args.size[1]):
            raise StepFailed("%s is off screen at %s" % (name, rect))
        self.browser.click(x, y)

    def expect_time_scale(self, expected, why, seconds=10, adverts_since=None):
        last = [None]

        def reached():
            if adverts_since is not None:
                self.close_open_advert(adverts_since)
            last[0] = self.time_scale()
            return last[0] is not None and abs(last[0] - expected) < 1e-6

        try:
            self.wait("time scale %g (%s)" % (expected, why), reached, seconds)
        except StepFailed as failure:
            raise StepFailed("%s; it stayed %s" % (failure, last[0]))

    # Steps ----------------------------------------------------------------------------------
    def start_game(self, url, what):
        """Opens (or reloads) the page and waits for the SDK's start-up and the menu."""
        mark = self.mark()
        if url:
            self.browser.open(url)
        else:
            self.browser.reload()
        self.wait("the game running with its page API (window.boomtown)", self.game_running, 120)
        for line in STARTUP_LINES:
            self.wait_line(line, mark, 120)
        menu = self.wait_line(first_frame_line("Menu"), mark, 120)
        self.results.append("%s: first menu frame at %.0f ms" % (what, frame_ms(menu, "Menu")))
        self.wait_active("MenuUI", True, 30)

    def store_preference(self):
        if self.pref("sound") != "1":
            raise StepFailed("a new player's sound preference is %r, not 1" % self.pref("sound"))
        self.click_object("SoundButton")
        self.wait("the sound preference stored as 0", lambda: self.pref("sound") == "0", 10)

    def start_level(self):
        # The level's loading panel plays an interstitial; the SDK has one once it is loaded.
        self.wait_line("AppodealAds: Interstitial loaded.", 0, 60)
        mark = self.mark()
        self.click_object("LevelButton1")
        self.wait_active("LoadPanel", True, 10)
        self.wait_active("MenuUI", False, 10)
        self.wait_line(ADVERT_SHOWN, mark, 30)
        self.click_object("NextButton", 90, adverts_since=mark)
        self.wait_line(first_frame_line("Level1"), mark, 120)
        self.click_object("TutorialButton", 30)
        self.wait_active("TutorialPanel", False, 10)

    def advert_open(self, mark):
        lines = self.console_since(mark)
        shown = sum(ADVERT_SHOWN in line for line in lines)
        closed = sum(ADVERT_CLOSED in line for line in lines)
        return shown > closed

    def close_open_advert(self, mark):
        """Closes an interstitial shown since `mark` as a player does, with its Close button.

        In a browser the test network's advert waits for the player. It covers the canvas and
        has its Close button at the top right: a square `unit` of a twentieth of the shorter
        side, the button 3 units wide and 1.5 high, half a unit in from the edges."""
        if not self.advert_open(mark):
            return
        box = self.browser.run(
            "var c = document.getElementById('canvas'), r = c.getBoundingClientRect();"
            "return {x: r.left, y: r.top, w: r.width, h: r.height, pw: c.width, ph: c.height};"
        )
        unit = max(8.0, min(box["pw"], box["ph"]) / 20.0)
        sx, sy = box["w"] / box["pw"], box["h"] / box["ph"]
        self.browser.click(box["x"] + (box["pw"] - 2 * unit) * sx, box["y"] + 1.25 * unit * sy)
        # Waits for it to close: a second click there would land on the game's own buttons.
        self.wait("the advert closing after a click on its Close button", lambda: not self.advert_open(mark), 30)

    def pause_and_resume(self):
        # Opening and closing the pause panel may play an interstitial (at most one a minute);
        # it is closed as a player closes it.
        mark = self.mark()
        self.browser.press_key(webdriver.ESCAPE)
        self.wait_active("PausePanel", True, 10)
        self.close_open_advert(mark)
        self.expect_time_scale(0, "the pause panel is open")
        self.click_object("ResumeButton", 30, adverts_since=mark)
        self.wait_active("PausePanel", False, 10)
        self.expect_time_scale(1, "the game resumed", adverts_since=mark)

    def screenshot(self):
        time.sleep(1.0)  # a few frames with the view settled
        folder = os.path.join(self.args.build_dir, "web-test")
        os.makedirs(folder, exist_ok=True)
        path = self.browser.screenshot(os.path.join(folder, "web-level.png"))
        image = png_image.read_png(path)
        width, height = self.args.size
        if (image.width, image.height) != (width, height):
            raise StepFailed("the screenshot is %dx%d, not %dx%d" % (image.width, image.height, width, height))
        # A drawn level has sky, ground, walls and the HUD: many colours over the whole page,
        # and the middle of the view (the scene itself) is not one flat colour.
        whole = len(image.colours(step=max(1, width // 160)))
        middle = len(image.colours(step=max(1, width // 320), rect=(width // 4, height // 4, width // 2, height // 2)))
        if whole < 64 or middle < 16:
            raise StepFailed(
                "the screenshot %s looks undrawn: %d colours over the page, %d in the middle" % (path, whole, middle)
            )
        self.results.append("screenshot of level 1: %s (%d colours sampled)" % (path, whole))
        if self.args.docs_screenshot:
            target = os.path.join(ROOT, "docs", "screenshots", "web-level.png")
            shutil.copyfile(path, target)
            self.results.append("copied to %s" % target)

    def bridge(self):
        mark = self.mark()
        self.send("OnExternalPause", "True")
        self.wait_line("Pause True by ExternalPause, there are 1 sources.", mark, 10)
        self.expect_time_scale(0, "paused from the page")

        # Refused calls: each is an error line on the console, and the pause stays as it was.
        mark = self.mark()
        for object_name, method, value, _ in REFUSED_CALLS:
            self.send(method, value, object_name)
        for _, _, _, line in REFUSED_CALLS:
            self.wait_line(line, mark, 10)
        time.sleep(0.5)  # frames in which a wrongly accepted call would show
        self.browser.read_console()
        published = [line for line in self.console_since(mark) if "Pause True by" in line or "Pause False by" in line]
        if published:
            raise StepFailed("a refused call changed the pause: %s" % published[0])
        self.expect_time_scale(0, "still paused after the refused calls", 2)

        mark = self.mark()
        self.send("OnExternalPause", "False")
        self.wait_line("Pause False by ExternalPause, there are 0 sources.", mark, 10)
        self.expect_time_scale(1, "released from the page")

    def preference_kept(self):
        self.start_game(None, "after the reload")
        kept = self.pref("sound")
        if kept != "0":
            raise StepFailed("after the reload the sound preference is %r, not the stored 0" % kept)
        # The game itself read it: the button turns the sound back on.
        self.click_object("SoundButton")
        self.wait("the sound button turning the sound back on", lambda: self.pref("sound") == "1", 10)

    def host_page(self):
        mark = self.mark()
        self.browser.open(self.server.url("host.html"))
        self.wait_line(STARTUP_LINES[0], mark, 120)
        self.wait_line(first_frame_line("Menu"), mark, 120)
        button = self.browser.run(
            "var r = document.getElementById('OnExternalPause-True').getBoundingClientRect();"
            "return {x: r.x + r.width / 2, y: r.y + r.height / 2};"
        )
        # The click also moves the focus from the game's frame to the host page, which pauses the
        # game for the lost focus: how many sources the pause then has is not this step's matter.
        self.browser.click(button["x"], button["y"])
        self.wait_line("Pause True by ExternalPause, there are ", mark, 20)
        listed = self.browser.run("return document.getElementById('sent').textContent;")
        if 'OnExternalPause("True") sent' not in listed:
            raise StepFailed("the host page does not list what it sent: %r" % listed)


    def startup_time(self):
        """Start-up straight into level 1 (?scene=Level1): from the module's start to the level's
        first frame, both on the page's clock, so the download is not counted."""
        mark = self.mark()
        self.browser.open(self.server.url(self.args.page) + "?scene=Level1")
        started = self.wait_line(MODULE_STARTED, mark, 120)
        drawn = self.wait_line(first_frame_line("Level1"), mark, 120)
        module_ms = float(started.split(MODULE_STARTED, 1)[1].split()[0])
        level_ms = frame_ms(drawn, "Level1")
        self.results.append(
            "start-up to the first level frame, download excluded: %.0f ms "
            "(module started at %.0f ms, level 1 drawn at %.0f ms; goal: under 2000 ms)"
            % (level_ms - module_ms, module_ms, level_ms)
        )


def compressed_sizes(folder):
    """gzip -9 sizes of the files a player downloads: the module, its data and its script."""
    sizes = []
    for name in sorted(os.listdir(folder)):
        if os.path.splitext(name)[1] in (".wasm", ".data", ".js"):
            with open(os.path.join(folder, name), "rb") as f:
                raw = f.read()
            sizes.append((name, len(raw), len(gzip.compress(raw, 9))))
    return sizes


def viewport_size(text):
    try:
        width, height = (int(v) for v in text.lower().split("x"))
    except ValueError:
        raise argparse.ArgumentTypeError("a size is WIDTHxHEIGHT, such as 1280x720, not %r" % text)
    if not (320 <= width <= 3840 and 240 <= height <= 2160):
        raise argparse.ArgumentTypeError("the size %r is outside 320x240 .. 3840x2160" % text)
    return width, height


def build(args):
    print("[web test] building the web version: scripts/web.sh --build-only", flush=True)
    started = time.monotonic()
    result = subprocess.run([os.path.join(ROOT, "scripts", "web.sh"), "--build-only"], cwd=ROOT)
    if result.returncode != 0:
        raise StepFailed("scripts/web.sh --build-only exited with %d" % result.returncode)
    return time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-web"), help="the web build folder")
    parser.add_argument("--page", default="index.html", help="the game's page in the build folder")
    parser.add_argument("--no-build", action="store_true", help="use the build folder as it is")
    parser.add_argument("--docs-screenshot", action="store_true", help="also save docs/screenshots/web-level.png")
    parser.add_argument(
        "--timeout-scale",
        type=float,
        default=float(os.environ.get("WEB_TEST_TIMEOUT_SCALE", "1")),
        help="multiplies every time-out (default 1, or WEB_TEST_TIMEOUT_SCALE)",
    )
    parser.add_argument(
        "--size",
        type=viewport_size,
        default=None,
        help="the page's size in CSS pixels, WxH (default 640x360, with --docs-screenshot 1280x720)",
    )
    args = parser.parse_args()
    if args.size is None:
        # Software WebGL draws a small page several times faster, which the whole run follows:
        # the interface and the loading panel move on with frames and game time.
        args.size = (1280, 720) if args.docs_screenshot else (640, 360)
    args.build_dir = os.path.abspath(args.build_dir)

    chromium, chromedriver = webdriver.find_chromium(), webdriver.find_chromedriver()
    if not chromium or not chromedriver:
        print("[web test] FAILED: chromium (%s) or chromedriver (%s) not found" % (chromium, chromedriver))
        return 1

    step, browser, server, test = "build", None, None, None
    profile = tempfile.mkdtemp(prefix="boomtown-web-test-")
    try:
        built = None if args.no_build else build(args)
        step = "the page is there"
        page = os.path.join(args.build_dir, args.page)
        if not os.path.isfile(page):
            raise StepFailed("%s does not exist" % page)

        step = "start the browser"
        server = StaticServer(args.build_dir)
        driver_log = os.path.join(args.build_dir, "web-test-chromedriver.log")
        browser = webdriver.Browser(chromium, chromedriver, profile, args.size[0], args.size[1], driver_log)
        browser.open("about:blank")
        browser.set_viewport(*args.size)
        test = WebTest(args, browser, server)

        steps = [
            ("start-up: the SDK's lines and the menu", lambda: test.start_game(server.url(args.page), "start-up")),
            ("store a preference with the menu's sound button", test.store_preference),
            ("start level 1 from the menu", test.start_level),
            ("pause with Escape, resume with the pause panel", test.pause_and_resume),
            ("screenshot of the level", test.screenshot),
            ("the page bridge: a pause from the page, calls it refuses", test.bridge),
            ("reload: the preference is kept", test.preference_kept),
            ("the stand-in host page reaches the game", test.host_page),
            ("start-up time straight into level 1", test.startup_time),
        ]
        for step, run in steps:
            print("[web test] %s" % step, flush=True)
            started = time.monotonic()
            run()
            print("[web test]     done in %.1f s" % (time.monotonic() - started), flush=True)
    except (StepFailed, webdriver.WebDriverError, OSError, KeyError, TypeError) as failure:
        print("[web test] FAILED at step '%s': %s" % (step, failure))
        if browser is not None:
            try:
                browser.read_console()
            except (webdriver.WebDriverError, OSError):
                pass
            tail = browser.console[-CONSOLE_TAIL:]
            print("[web test] last %d console lines:" % len(tail))
            for line in tail:
                print("    " + line)
        return 1
    finally:
        if browser is not None:
            browser.close()
        if server is not None:
            server.close()
        shutil.rmtree(profile, ignore_errors=True)

    print("[web test] passed")
    if built is not None:
        print("[web test] build: %.0f s" % built)
    for line in test.results:
        print("[web test] " + line)
    total = 0
    for name, raw, packed in compressed_sizes(args.build_dir):
        total += packed
        print("[web test] %-24s %10d bytes, %10d gzip -9" % (name, raw, packed))
    print("[web test] download, gzip -9: %.2f MB (limit: 6 MB)" % (total / 1e6))
    # The size depends only on the build, not on the machine: a larger download fails.
    if total > 6e6:
        print("[web test] FAILED: the download is %.2f MB gzip -9, above 6 MB" % (total / 1e6))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
