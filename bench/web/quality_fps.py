#!/usr/bin/env python3
"""Frames per second of the web build at the graphics qualities Low and High, side by side.

    bench/web/quality_fps.py [--build-dir build-web] [--port N] [--seconds S]

Serves the web build as a release is served (scripts/web.sh --serve-only on 127.0.0.1) and
opens it in headless Chromium with --disable-gpu, so WebGL draws in software (SwiftShader),
at 1280 x 720 and at 640 x 360, each size in a fresh profile. At each size it first chooses
Auto in the settings panel and reads what it resolved to (the render scale it stores is
the resolved quality's: 0.6 is Low), then for Low and then High (chosen in the settings
panel, the page reloaded between them) plays level 1 from the menu (LevelButton1, the
loading panel's advert closed and its NextButton, the tutorial closed), lets it settle and
counts the game's frames while the player stands still for S seconds of wall time (20, and
at least 10 frames). Prints frames per second per size and quality with the ratio
Low / High. A benchmark, not a test: it measures wall-clock time, so it is in neither the
test command nor ctest. Build first with scripts/web.sh --build-only.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

import webdriver  # noqa: E402
from browser_test import ReleaseServer, open_browser  # noqa: E402
from game_page import GamePage, StepFailed  # noqa: E402

SIZES = [(1280, 720), (640, 360)]
QUALITIES = ["Low", "High"]
RENDERER_LINE = "The page's WebGL draws with "
SOFTWARE_LINE = "Software renderer ("
# The render scale choosing a quality stores (game/flow/graphics_quality.cpp).
RENDER_SCALES = {"0.6": "Low", "0.85": "Medium", "1": "High"}


class QualityPage(GamePage):
    def choose_quality(self, name):
        self.press_object("SettingsButton")
        self.wait_active("SettingsPanel", True)
        self.press_object("Quality" + name)
        self.wait("the quality stored as %s" % name, lambda: self.pref("quality") == name)

    def close_settings(self):
        self.press_object("SettingsBackButton")
        self.wait_active("SettingsPanel", False)

    def auto_resolves_to(self, mark):
        """Chooses Auto; the quality its stored render scale belongs to, and the log lines."""
        renderer = self.wait_line(RENDERER_LINE, mark)
        self.choose_quality("Auto")
        scale = self.wait("a render scale stored", lambda: self.pref("renderScale"))
        resolved = RENDER_SCALES.get("%g" % float(scale), "render scale %s" % scale)
        self.close_settings()
        return renderer, self.find_line(SOFTWARE_LINE, mark), resolved

    def play_level(self, mark):
        """Menu -> LevelButton1 -> the loading panel (its advert closed) -> NextButton -> level 1,
        the tutorial closed."""
        self.enter_level_one(since=mark)
        self.press_object("TutorialButton")
        self.wait_active("TutorialPanel", False)

    def frames_per_second(self, seconds, least):
        """Frames per second from the first frame change seen to the last one seen after
        `seconds` of wall time and at least `least` frames."""
        hang = time.monotonic() + 600

        def next_change(count):
            while True:
                now = self.frames()
                if now != count:
                    return now, time.monotonic()
                if time.monotonic() > hang:
                    raise StepFailed("the game stopped running frames")
                time.sleep(0.005)

        first, started = next_change(self.frames())
        last, ended = first, started
        while ended - started < seconds or last - first < least:
            last, ended = next_change(last)
        return (last - first) / (ended - started), last - first, ended - started


def run_size(args, server, size, profile):
    browser = open_browser(args, profile, size, "quality-fps-chromedriver.log", flags=["--disable-gpu"])
    try:
        page = QualityPage(args, browser, server)
        mark = page.start_game(server.url("index.html"), "%dx%d" % size)
        auto = page.auto_resolves_to(mark)
        figures = {}
        for i, quality in enumerate(QUALITIES):
            if i > 0:
                mark = page.start_game(None, "%dx%d" % size)  # a reload: back to the menu
            page.choose_quality(quality)
            page.close_settings()
            page.play_level(mark)
            page.wait_frames(5)  # the level settled
            figures[quality] = page.frames_per_second(args.seconds, 10)
            print("[quality fps] %dx%d %s: %.2f frames per second (%d frames in %.1f s)"
                  % (size + (quality,) + figures[quality]), flush=True)
        return figures, auto
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-web"), help="the web build folder")
    parser.add_argument("--port", type=int, default=0, help="the server's port (default a free one)")
    parser.add_argument("--seconds", type=float, default=20, help="wall time counted per quality (default 20)")
    args = parser.parse_args()
    args.build_dir = os.path.abspath(args.build_dir)
    args.timeout_scale = 1.0
    args.docs_screenshot = False
    if not webdriver.find_chromium() or not webdriver.find_chromedriver():
        print("[quality fps] chromium or chromedriver not found")
        return 1
    if not os.path.isfile(os.path.join(args.build_dir, "index.html")):
        print("[quality fps] no web build in %s (scripts/web.sh --build-only)" % args.build_dir)
        return 1

    server = ReleaseServer(args.build_dir, args.port, os.path.join(args.build_dir, "quality-fps-server.log"))
    rows = []
    try:
        for size in SIZES:
            profile = tempfile.mkdtemp(prefix="boomtown-quality-fps-")
            try:
                rows.append((size,) + run_size(args, server, size, profile))
            finally:
                shutil.rmtree(profile, ignore_errors=True)
    except (StepFailed, webdriver.WebDriverError) as failure:
        print("[quality fps] FAILED: %s" % failure)
        return 1
    finally:
        server.close()

    print()
    print("Level 1, headless Chromium --disable-gpu (software WebGL), %d cores (taskset), load %.1f"
          % (len(os.sched_getaffinity(0)), os.getloadavg()[0]))
    print("%-10s %10s %10s %10s" % ("page", "Low", "High", "Low/High"))
    for size, figures, _ in rows:
        low, high = figures["Low"][0], figures["High"][0]
        print("%-10s %10.2f %10.2f %9.1fx" % ("%dx%d" % size, low, high, low / high if high else 0))
    for size, _, (renderer, software, resolved) in rows:
        print("%dx%d: Auto resolves to %s" % (size + (resolved,)))
        print("    %s" % renderer.strip())
        print("    %s" % (software.strip() if software else "(no software renderer line)"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
