"""The game's page in one browser tab, as the browser test drives it: the page API
(window.boomtown), the console, waiting for frames, and pointer or touch input on the game's
interface objects.

Waits count the game's frames (boomtown.frames()), not seconds: software WebGL on two cores
draws about two frames a second, a fast machine thirty. Only a page that stops answering
altogether is given up on after HANG_MINUTES of wall time.
"""

import os
import shutil
import time

import png_image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
HANG_MINUTES = 10

ADVERT_SHOWN = "AppodealAds: Interstitial shown."
ADVERT_CLOSED = "AppodealAds: Platform interstitial close."
MODULE_STARTED = "Boomtown: module started at "
# Lines the SDK logs once it has started, and the device type it must report in a browser.
STARTUP_LINES = [
    "QuorviSDK: Broadcasting constructor success.",
    "QuorviSDK: Device is Unknown.",
    "DecoyGameReady: GameIsReady called.",
]


class StepFailed(Exception):
    pass


def first_frame_line(scene):
    return 'first frame of scene "%s" at ' % scene


def frame_ms(line, scene):
    """The milliseconds in a `first frame of scene "X" at N ms` line."""
    rest = line.split(first_frame_line(scene), 1)[1]
    return float(rest.split()[0])


class GamePage:
    def __init__(self, args, browser, server):
        self.args = args
        self.browser = browser
        self.server = server
        self.scale = args.timeout_scale
        self.results = []

    # Waiting --------------------------------------------------------------------------------
    def frames(self):
        """Frames the game has run in this tab (0 until it runs)."""
        count = self.browser.run(
            "var b = window.boomtown; return b && typeof b.frames === 'function' ? b.frames() : 0;"
        )
        return int(count or 0)

    def wait(self, what, predicate, frames=300):
        """Polls `predicate` (reading the console each time) until it gives a true value; fails
        once the game has run `frames` frames (times --timeout-scale) since the wait began."""
        limit = int(frames * self.scale)
        hang = time.monotonic() + HANG_MINUTES * 60 * self.scale
        start = None
        while True:
            self.browser.read_console()
            value = predicate()
            if value:
                return value
            now = self.frames()
            if start is None or start == 0:
                start = now  # frames are counted from the game's start
            if now - start > limit:
                raise StepFailed("%s: not within %d frames" % (what, limit))
            if time.monotonic() > hang:
                raise StepFailed("%s: the page gave no answer within %d minutes" % (what, HANG_MINUTES))
            time.sleep(0.05)

    def wait_frames(self, count):
        """Lets the game run `count` more frames."""
        target = self.frames() + count
        self.wait("%d frames" % count, lambda: self.frames() >= target, count + 10)

    def mark(self):
        self.browser.read_console()
        return len(self.browser.console)

    def console_since(self, mark):
        return self.browser.console[mark:]

    def find_line(self, text, mark):
        for line in self.console_since(mark):
            if text in line:
                return line
        return None

    def wait_line(self, text, mark, frames=300):
        return self.wait('console line "%s"' % text, lambda: self.find_line(text, mark), frames)

    # The page's API -------------------------------------------------------------------------
    def game_running(self):
        """Whether the game runs with its page API; a page that says it could not start fails."""
        state = self.browser.run(
            "var b = window.boomtown, s = document.getElementById('status');"
            "return {running: !!b && b.running === true && ['send', 'uiRect', 'isActive', 'timeScale', 'pref',"
            " 'frames', 'transform'].every(function (f) { return typeof b[f] === 'function'; }),"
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

    def transform(self, name):
        return self.browser.run("return window.boomtown.transform(arguments[0]);", name)

    def time_scale(self):
        return self.browser.run("return window.boomtown.timeScale();")

    def pref(self, key):
        return self.browser.run("return window.boomtown.pref(arguments[0]);", key)

    def send(self, method, value, object_name="JSCallbacks"):
        """boomtown.send(object_name, method, value); what it answered."""
        return self.browser.run(
            "return window.boomtown.send(arguments[0], arguments[1], arguments[2]);", object_name, method, value
        )

    def viewport(self):
        return self.browser.run("return [window.innerWidth, window.innerHeight];")

    def wait_active(self, name, state=True, frames=300):
        what = "%s %s" % (name, "shown" if state else "hidden")
        return self.wait(what, lambda: bool(self.active(name)) == state, frames)

    def expect_time_scale(self, expected, why, frames=300, adverts_since=None):
        last = [None]

        def reached():
            if adverts_since is not None:
                self.close_open_advert(adverts_since)
            last[0] = self.time_scale()
            return last[0] is not None and abs(last[0] - expected) < 1e-6

        try:
            self.wait("time scale %g (%s)" % (expected, why), reached, frames)
        except StepFailed as failure:
            raise StepFailed("%s; it stayed %s" % (failure, last[0]))

    def start_game(self, url, what, scene="Menu"):
        """Opens (or reloads) the page and waits for the SDK's start-up and the first scene."""
        mark = self.mark()
        if url:
            self.browser.open(url)
        else:
            self.browser.reload()
        self.wait("the game running with its page API (window.boomtown)", self.game_running)
        # The menu's start says the game is ready; a page that starts in another scene does not.
        for line in STARTUP_LINES if scene == "Menu" else STARTUP_LINES[:2]:
            self.wait_line(line, mark)
        first = self.wait_line(first_frame_line(scene), mark)
        self.results.append("%s: first %s frame at %.0f ms" % (what, scene, frame_ms(first, scene)))
        return mark

    # Input on the game's objects ------------------------------------------------------------
    def object_centre(self, name, frames=300, adverts_since=None):
        """Waits for the interface object to be on screen (closing the interstitials shown since
        `adverts_since` meanwhile); its centre in viewport CSS pixels."""

        def shown():
            if adverts_since is not None:
                self.close_open_advert(adverts_since)
                if self.advert_open(adverts_since):
                    return None
            return self.active(name) and self.rect(name)

        rect = self.wait("%s on screen" % name, shown, frames)
        x, y = rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2
        width, height = self.viewport()
        if not (0 <= x < width and 0 <= y < height):
            raise StepFailed("%s is off screen at %s" % (name, rect))
        return x, y

    def press(self, x, y):
        """Presses the game at (x, y) as this page's player does (a click; a tap on a phone)."""
        self.browser.click(x, y)

    def enter_level_one(self, since=0, while_advert=None):
        """Menu -> LevelButton1 -> the loading panel and its interstitial (closed as a player
        closes it; `while_advert(mark)` runs while it shows) -> NextButton -> level 1's first
        frame. Returns the log mark from before the press."""
        # The level's loading panel plays an interstitial; the SDK has one once it is loaded.
        self.wait_line("AppodealAds: Interstitial loaded.", since, 1200)
        mark = self.mark()
        self.press_object("LevelButton1")
        self.wait_active("LoadPanel", True)
        self.wait_line(ADVERT_SHOWN, mark)
        if while_advert is not None:
            while_advert(mark)
        self.press_object("NextButton", 1200, adverts_since=mark)
        self.wait_line(first_frame_line("Level1"), mark, 1200)
        return mark

    def press_object(self, name, frames=300, adverts_since=None):
        x, y = self.object_centre(name, frames, adverts_since)
        self.press(x, y)

    def advert_open(self, mark):
        lines = self.console_since(mark)
        shown = sum(ADVERT_SHOWN in line for line in lines)
        closed = sum(ADVERT_CLOSED in line for line in lines)
        return shown > closed

    def advert_close_button(self):
        """Where the test network's advert has its Close button: it covers the canvas with the
        button at the top right, in a square `unit` of a twentieth of the shorter side, the
        button 3 units wide and 1.5 high, half a unit in from the edges."""
        box = self.browser.run(
            "var c = document.getElementById('canvas'), r = c.getBoundingClientRect();"
            "return {x: r.left, y: r.top, w: r.width, h: r.height, pw: c.width, ph: c.height};"
        )
        unit = max(8.0, min(box["pw"], box["ph"]) / 20.0)
        sx, sy = box["w"] / box["pw"], box["h"] / box["ph"]
        return box["x"] + (box["pw"] - 2 * unit) * sx, box["y"] + 1.25 * unit * sy

    def close_open_advert(self, mark):
        """Closes an interstitial shown since `mark` as a player does, with its Close button, and
        waits for it to close (a second press there would land on the game's own buttons)."""
        if not self.advert_open(mark):
            return
        self.press(*self.advert_close_button())
        self.wait("the advert closing after a press on its Close button", lambda: not self.advert_open(mark))

    def fits(self, names, where):
        """Every named interface object lies whole inside the viewport."""
        width, height = self.viewport()
        for name in names:
            rect = self.wait("%s on screen (%s)" % (name, where), lambda: self.active(name) and self.rect(name))
            inside = (
                rect["x"] >= -0.5
                and rect["y"] >= -0.5
                and rect["x"] + rect["width"] <= width + 0.5
                and rect["y"] + rect["height"] <= height + 0.5
            )
            if not inside:
                raise StepFailed("%s is cut off at %s in a %dx%d page: %s" % (name, where, width, height, rect))

    def wait_for_canvas(self, width, height):
        """Waits until the game has drawn a frame on a canvas of the page's new size."""
        self.wait(
            "the canvas sized %dx%d" % (width, height),
            lambda: self.browser.run(
                "var c = document.getElementById('canvas');"
                "return c.clientWidth === arguments[0] && c.clientHeight === arguments[1] &&"
                " c.width === Math.round(arguments[0] * Math.min(window.devicePixelRatio || 1, 2));",
                width,
                height,
            ),
        )
        self.wait_frames(3)

    # Pictures -------------------------------------------------------------------------------
    def screenshot(self, name, what, docs_name=None):
        """A screenshot of the page, checked to be drawn (many colours over the page and in its
        middle), kept in the build folder's web-test/ and, with --docs-screenshot, in
        docs/screenshots/ as `docs_name`."""
        self.wait_frames(5)  # a few frames with the view settled
        folder = os.path.join(self.args.build_dir, "web-test")
        os.makedirs(folder, exist_ok=True)
        path = self.browser.screenshot(os.path.join(folder, name))
        image = png_image.read_png(path)
        width, height = self.viewport()
        if (image.width, image.height) != (width, height):
            raise StepFailed("the screenshot is %dx%d, not %dx%d" % (image.width, image.height, width, height))
        whole = len(image.colours(step=max(1, width // 160)))
        middle = len(image.colours(step=max(1, width // 320), rect=(width // 4, height // 4, width // 2, height // 2)))
        if whole < 64 or middle < 16:
            raise StepFailed(
                "the screenshot %s looks undrawn: %d colours over the page, %d in the middle" % (path, whole, middle)
            )
        self.results.append("screenshot of %s: %s (%d colours sampled)" % (what, path, whole))
        if self.args.docs_screenshot and docs_name:
            target = os.path.join(ROOT, "docs", "screenshots", docs_name)
            shutil.copyfile(path, target)
            self.results.append("copied to %s" % target)
