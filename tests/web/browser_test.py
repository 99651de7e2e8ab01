#!/usr/bin/env python3
"""The web version played in headless Chromium, end to end.

Builds the web version (scripts/web.sh --build-only) and serves it as a release is served
(scripts/web.sh --serve-only on 127.0.0.1): first what the server gives out and what it
refuses, and the size on the wire. Then, in headless Chromium through chromedriver, with real
browser input (pointer clicks and touches at the interface objects' places, keys) and the
page's own API:

- on a computer's page: the SDK starts, the menu's sound button stores a preference, a level
  starts from the menu (the page's Full screen button hides over the advert) and is drawn,
  Escape pauses it and the pause panel's button resumes it, the page bridge pauses the game,
  delivers texts whole (a NUL ends nothing) and refuses unknown values, methods and objects
  and texts above 16 MB; after a reload the preference is kept, the sandbox town is rebuilt
  from the stored layout; the whole menu fits a 1280 x 577 page; the stand-in host page's
  buttons reach the game in its frame and its ?game= takes pages of its own site only; a
  second tab waits for the first to close;
- on a phone's page (Chromium's phone emulation, 360 x 640): the game runs as on a phone;
  the menu fits portrait and landscape and follows the rotation; level 1 is played with
  touches alone (joystick, shop, two fingers on the thumb buttons, look pad) and its points
  are stored;
- last, the pause a hosting page sends to a tab that waits for another must hold in the menu.

With --package the build folder is the portal zip unpacked elsewhere: its files are served as
they are, by a plain static server as a portal's, and only what the unpacking can break is
played: the start-up, level 1 from the menu, a screenshot of it and the stand-in host page.

Waits count the game's frames, not seconds. Prints the start-up time (from the module's start
to the first level frame, download excluded), the sizes on the wire (which fail at 5 MB) and
the gzip -9 size of what a player downloads (which fails above 6 MB). A failure names its step
and prints the last console lines. Exit code: 0 passed, 1 failed.
"""

import argparse
import gzip
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))

import web_server  # noqa: E402
import webdriver  # noqa: E402
from desktop_steps import DesktopSteps  # noqa: E402
from game_page import ROOT, StepFailed  # noqa: E402
from phone_steps import PhoneSteps  # noqa: E402
from serving_checks import check_server  # noqa: E402

CONSOLE_TAIL = 40

# The browser sessions of the run, one after another, each in a fresh browser profile:
# (its name, the steps' class, the page size (None: --size), its steps as (title, method)).
FULL_RUN = [
    (
        "computer",
        DesktopSteps,
        None,
        [
            ("start-up: the SDK's lines and the menu", "start_up"),
            ("what the browser fetched over the wire", "transfer_sizes"),
            ("store a preference with the menu's sound button", "store_preference"),
            ("start level 1 from the menu", "start_level"),
            ("pause with Escape, resume with the pause panel", "pause_and_resume"),
            ("screenshot of the level", "level_screenshot"),
            ("the page bridge: a pause from the page, texts whole, calls it refuses", "bridge"),
            ("the page bridge: a text above 16 MB refused at the page", "too_large_text"),
            ("reload: the preference is kept", "preference_kept"),
            ("the whole menu on a 1280x577 page", "menu_on_a_short_page"),
            ("reload: the sandbox town is kept", "sandbox_town_kept"),
            ("the stand-in host page reaches the game", "host_page"),
            ("the stand-in host page takes games of its own site only", "host_page_game_address"),
            ("a second tab waits for the first", "second_tab_waits"),
            ("start-up time straight into level 1", "startup_time"),
        ],
    ),
    (
        "phone",
        PhoneSteps,
        PhoneSteps.size,
        [
            ("a phone's start-up: a mobile platform", "start_up"),
            ("a phone's menu: portrait, landscape, turning", "menu_fits_and_turns"),
            ("a phone's level 1 by touch: start", "start_level"),
            ("a phone's level 1 by touch: the joystick walks", "walk_with_the_joystick"),
            ("a phone's level 1 by touch: shop, arm, two fingers, throw, blast", "blast_with_fingers"),
            ("a phone's level 1 by touch: the look pad turns", "look_with_the_pad"),
            ("a phone's level 1: turning the phone", "level_turns"),
        ],
    ),
    ("pause", DesktopSteps, None, [("a pause from the page to a waiting tab holds in the menu", "lost_pause")]),
]
# The portal's zip unpacked into a folder of its own (--package): what unpacking and serving
# it can break. Every file is found by its relative address, the game starts, level 1 is
# reached from the menu and drawn, and the stand-in host page frames it. What the game does
# once running depends on the build alone, which the full run has played.
PACKAGE_RUN = [
    (
        "portal",
        DesktopSteps,
        None,
        [
            ("start-up: the SDK's lines and the menu", "start_up"),
            ("start level 1 from the menu", "start_level"),
            ("screenshot of the level", "level_screenshot"),
            ("the stand-in host page reaches the game", "host_page"),
        ],
    )
]


class ReleaseServer:
    """scripts/web.sh --serve-only for the build folder, on a loopback port, until closed."""

    def __init__(self, folder, port, log_path):
        self.port = port or webdriver.free_port()
        self._log = open(log_path, "w")
        environment = dict(os.environ, BOOMTOWN_WEB_BUILD=folder)
        self._process = subprocess.Popen(
            [os.path.join(ROOT, "scripts", "web.sh"), "--serve-only", "--port", str(self.port)],
            stdout=self._log,
            stderr=subprocess.STDOUT,
            env=environment,
        )
        # It first compresses what changed since the last build (brotli takes a while).
        deadline = time.monotonic() + 600
        while True:
            if self._process.poll() is not None:
                raise StepFailed("scripts/web.sh --serve-only exited with %d (log: %s)" % (self._process.returncode, log_path))
            try:
                with urllib.request.urlopen(self.url(""), timeout=10):
                    return
            except (urllib.error.URLError, ConnectionError, socket.timeout):
                pass
            if time.monotonic() > deadline:
                raise StepFailed("scripts/web.sh --serve-only did not answer within 10 minutes")
            time.sleep(0.2)

    def url(self, path=""):
        return "http://127.0.0.1:%d/%s" % (self.port, path.lstrip("/"))

    def close(self):
        if self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        self._log.close()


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


def build():
    print("[web test] building the web version: scripts/web.sh --build-only", flush=True)
    started = time.monotonic()
    result = subprocess.run([os.path.join(ROOT, "scripts", "web.sh"), "--build-only"], cwd=ROOT)
    if result.returncode != 0:
        raise StepFailed("scripts/web.sh --build-only exited with %d" % result.returncode)
    return time.monotonic() - started


def open_browser(args, profile, size, log_name, flags=()):
    """A browser of the page `size`, on a blank page; `flags` are Chromium's own, added."""
    browser = webdriver.Browser(
        webdriver.find_chromium(),
        webdriver.find_chromedriver(),
        profile,
        size[0],
        size[1],
        os.path.join(args.build_dir, log_name),
        flags=flags,
    )
    browser.open("about:blank")
    browser.set_viewport(*size)
    return browser


def run_steps(steps, state):
    for step, run in steps:
        state["step"] = step
        print("[web test] %s" % step, flush=True)
        started = time.monotonic()
        run()
        print("[web test]     done in %.1f s" % (time.monotonic() - started), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-web"), help="the web build folder")
    parser.add_argument("--page", default="index.html", help="the game's page in the build folder")
    parser.add_argument("--no-build", action="store_true", help="use the build folder as it is")
    parser.add_argument(
        "--package",
        action="store_true",
        help="the build folder is the portal zip unpacked: serve its files as they are and play only "
        "what unpacking it can break (start-up, level 1 from the menu, the host page)",
    )
    parser.add_argument("--port", type=int, default=int(os.environ.get("WEB_TEST_PORT", "0")),
                        help="the server's port (default a free one, or WEB_TEST_PORT)")
    parser.add_argument("--docs-screenshot", action="store_true", help="also save the screenshots in docs/screenshots/")
    parser.add_argument(
        "--timeout-scale",
        type=float,
        default=float(os.environ.get("WEB_TEST_TIMEOUT_SCALE", "1")),
        help="multiplies every frame limit and the hang limit (default 1, or WEB_TEST_TIMEOUT_SCALE)",
    )
    parser.add_argument(
        "--size",
        type=viewport_size,
        default=None,
        help="the computer's page in CSS pixels, WxH (default 640x360, with --docs-screenshot 1280x720)",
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

    state = {"step": "build"}
    browser, server = None, None
    results = []
    profiles = []
    try:
        built = None if args.no_build else build()
        state["step"] = "the page is there"
        page = os.path.join(args.build_dir, args.page)
        if not os.path.isfile(page):
            raise StepFailed("%s does not exist" % page)

        if args.package:
            # A portal serves the unpacked folder as it is: every file of it, uncompressed.
            state["step"] = "serve the unpacked folder's files"
            print("[web test] %s" % state["step"], flush=True)
            files = sorted(f for f in os.listdir(args.build_dir) if os.path.isfile(os.path.join(args.build_dir, f)))
            server = web_server.serve(web_server.ReleaseSite(args.build_dir, files), args.port)
        else:
            state["step"] = "serve the release (scripts/web.sh --serve-only)"
            print("[web test] %s" % state["step"], flush=True)
            server = ReleaseServer(args.build_dir, args.port, os.path.join(args.build_dir, "web-test-server.log"))
            state["step"] = "what the server gives out, and its size on the wire"
            print("[web test] %s" % state["step"], flush=True)
            results += check_server(server, args.build_dir)

        for what, steps_class, size, steps in (PACKAGE_RUN if args.package else FULL_RUN):
            profiles.append(tempfile.mkdtemp(prefix="boomtown-web-test-%s-" % what))
            browser = open_browser(args, profiles[-1], size or args.size, "web-test-chromedriver-%s.log" % what)
            page_steps = steps_class(args, browser, server)
            try:
                run_steps([(title, getattr(page_steps, method)) for title, method in steps], state)
            finally:
                results += page_steps.results
            browser.close()
            browser = None
    except (StepFailed, webdriver.WebDriverError, OSError, KeyError, TypeError) as failure:
        print("[web test] FAILED at step '%s': %s" % (state["step"], failure))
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
        for profile in profiles:
            shutil.rmtree(profile, ignore_errors=True)

    print("[web test] passed")
    if built is not None:
        print("[web test] build: %.0f s" % built)
    for line in results:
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
