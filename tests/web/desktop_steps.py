"""The web version on a computer's browser, played with the mouse and the keyboard: the menu
and a preference, level 1 with the pause, the page bridge (what it delivers whole and what it
refuses), preferences and the sandbox town kept over a reload, the menu on a short page, the
stand-in host page, two tabs of the game, and the start-up time."""

from urllib.parse import quote

import webdriver
from game_page import (
    MODULE_STARTED,
    GamePage,
    StepFailed,
    first_frame_line,
    frame_ms,
)

# Calls the page bridge refuses when they are delivered (values are compared exactly), with
# the console line each gives.
REFUSED_VALUES = [
    ("OnExternalPause", "Maybe", "OnExternalPause received unknown eventValue: Maybe."),
    ("OnExternalPause", "true", "OnExternalPause received unknown eventValue: true."),
    # A NUL does not end the text: the whole value is compared, and refused.
    ("OnExternalPause", "True\u0000junk", "OnExternalPause received unknown eventValue: True"),
    ("OnWebDocumentPause", "False\u0000", "OnWebDocumentPause received unknown eventValue: False"),
]
# Calls send() refuses at once (it answers false), with a part of the console error.
REFUSED_AT_ONCE = [
    ("JSCallbacks", "OnNoSuchEvent", "True", 'has no method "OnNoSuchEvent"'),
    ("JSCallbacks\u0000junk", "OnExternalPause", "True", "no active object of that name"),
    ("JSCallbacks", "OnExternalPause\u0000", "True", 'has no method "OnExternalPause\\u0000"'),
    ("NoSuchObject", "OnExternalPause", "False", "no active object of that name"),
]
# The menu's controls, every one of which must be whole on the page.
MENU_OBJECTS = [
    "LevelButton1",
    "LevelButton3",
    "SandboxButton",
    "SoundButton",
    "SensitivitySlider",
    "MoreGamesButton",
]
WAITING_LINE = "Boomtown is open in another tab of this browser; it starts here once that tab is closed."


class DesktopSteps(GamePage):
    def start_up(self):
        mark = self.start_game(self.server.url(self.args.page), "start-up")
        self.wait_line("QuorviSDK: Device mobile is False.", mark)
        self.wait_active("MenuUI", True)

    def store_preference(self):
        if self.pref("sound") != "1":
            raise StepFailed("a new player's sound preference is %r, not 1" % self.pref("sound"))
        self.press_object("SoundButton")
        self.wait("the sound preference stored as 0", lambda: self.pref("sound") == "0")

    def fullscreen_button_hidden(self):
        return self.browser.run("return document.getElementById('fullscreen').hidden;")

    def start_level(self):
        def over_the_advert(mark):
            self.wait_active("MenuUI", False)
            # Nothing of the page over the advert.
            self.wait("the Full screen button hidden over the advert", self.fullscreen_button_hidden)

        self.enter_level_one(while_advert=over_the_advert)
        if self.fullscreen_button_hidden():
            raise StepFailed("the Full screen button stays hidden after the advert closed")
        self.press_object("TutorialButton")
        self.wait_active("TutorialPanel", False)

    def pause_and_resume(self):
        # Opening and closing the pause panel may play an interstitial (at most one a minute);
        # it is closed as a player closes it.
        mark = self.mark()
        self.browser.press_key(webdriver.ESCAPE)
        self.wait_active("PausePanel", True)
        self.close_open_advert(mark)
        self.expect_time_scale(0, "the pause panel is open")
        self.press_object("ResumeButton", adverts_since=mark)
        self.wait_active("PausePanel", False)
        self.expect_time_scale(1, "the game resumed", adverts_since=mark)

    def level_screenshot(self):
        self.screenshot("web-level.png", "level 1", "web-level.png")

    def bridge(self):
        mark = self.mark()
        if self.send("OnExternalPause", "True") is not True:
            raise StepFailed("boomtown.send refused a pause from the page")
        self.wait_line('boomtown.send: JSCallbacks.OnExternalPause("True") handed to the game', mark)
        self.wait_line("Pause True by ExternalPause, there are 1 sources.", mark)
        self.expect_time_scale(0, "paused from the page")

        # Refused when delivered: an error line each, and the pause stays as it was.
        mark = self.mark()
        for method, value, _ in REFUSED_VALUES:
            if self.send(method, value) is not True:
                raise StepFailed("boomtown.send(%r, %r) was not handed over" % (method, value))
        for _, _, line in REFUSED_VALUES:
            self.wait_line(line, mark)
        # Refused at once: false, a console error, nothing delivered.
        for object_name, method, value, why in REFUSED_AT_ONCE:
            if self.send(method, value, object_name) is not False:
                raise StepFailed("boomtown.send(%r, %r) was accepted" % (object_name, method))
            self.wait_line(why, mark, 30)
        self.wait_frames(10)  # frames in which a wrongly accepted call would show
        self.browser.read_console()
        published = [line for line in self.console_since(mark) if "Pause True by" in line or "Pause False by" in line]
        if published:
            raise StepFailed("a refused call changed the pause: %s" % published[0])
        self.expect_time_scale(0, "still paused after the refused calls")

        mark = self.mark()
        self.send("OnExternalPause", "False")
        self.wait_line("Pause False by ExternalPause, there are 0 sources.", mark)
        self.expect_time_scale(1, "released from the page")

    def too_large_text(self):
        """A text above 16 MB is refused at the page, at once: nothing is copied into the game,
        whose memory does not grow."""
        memory = "return Module.HEAPU8.length;"
        before = self.browser.run(memory)
        mark = self.mark()
        answer = self.browser.run(
            "return window.boomtown.send('JSCallbacks', 'OnResolveScoreTable', 'x'.repeat(17 * 1024 * 1024));"
        )
        if answer is not False:
            raise StepFailed("a 17 MB text was accepted (send answered %r)" % answer)
        self.wait_line("above the 16777216 bytes a call may carry; nothing was sent.", mark, 30)
        self.wait_frames(3)
        after = self.browser.run(memory)
        if after != before:
            raise StepFailed("the game's memory grew from %d to %d bytes for a refused text" % (before, after))
        # A large text under the limit still arrives whole.
        mark = self.mark()
        text = '{"entries":[' + ",".join(['{"name":"p%d","score":%d}' % (i, i) for i in range(20000)]) + "]}"
        if self.send("OnResolveScoreTable", text) is not True:
            raise StepFailed("a %d byte score table was refused" % len(text))
        self.wait_line("boomtown.send: JSCallbacks.OnResolveScoreTable(", mark, 30)

    def preference_kept(self):
        self.start_game(None, "after the reload")
        kept = self.pref("sound")
        if kept != "0":
            raise StepFailed("after the reload the sound preference is %r, not the stored 0" % kept)
        # The game itself read it: the button turns the sound back on.
        self.press_object("SoundButton")
        self.wait("the sound button turning the sound back on", lambda: self.pref("sound") == "1")

    def menu_on_a_short_page(self):
        """A browser with its bars leaves 1280 x 577 of the screen: the whole menu is there."""
        self.browser.set_viewport(1280, 577)
        self.wait_for_canvas(1280, 577)
        self.fits(MENU_OBJECTS, "1280x577")
        self.screenshot("web-menu-1280x577.png", "the menu at 1280x577", "web-menu-1280x577.png")
        self.browser.set_viewport(*self.args.size)
        self.wait_for_canvas(*self.args.size)
        self.fits(MENU_OBJECTS, "%dx%d" % tuple(self.args.size))

    def sandbox_town_kept(self):
        """A plate and a road laid in the sandbox are there again after a reload
        (buildings.json in IndexedDB)."""
        url = self.server.url(self.args.page) + "?scene=Game"
        mark = self.start_game(url, "the sandbox", "Game")
        if self.active("Plane1(Clone)"):
            raise StepFailed("a new player's sandbox already has a plate")
        self.press_object("PlaneButton", adverts_since=mark)
        self.press_object("Plane1", adverts_since=mark)
        self.wait_active("Plane1(Clone)", True)
        self.press_object("Back", adverts_since=mark)
        # The other categories open a second of game time after the plate.
        self.wait("the road button interactable", lambda: self.browser.run(
            "return window.boomtown.isActive('RoadButton');"), 300)
        self.wait_frames(60)
        self.press_object("RoadButton", adverts_since=mark)
        self.press_object("Road1", adverts_since=mark)
        self.wait_active("Road1(Clone)", True)  # the preview, under the pointer
        width, height = self.viewport()
        self.browser.move(width / 2, height / 2)
        self.wait_frames(3)
        self.press(width / 2, height / 2)
        self.wait_active("Road1(Clone)(Clone)", True)
        self.wait_frames(10)  # stored after the frame that wrote the file
        self.start_game(None, "the sandbox after the reload", "Game")
        for name in ["Plane1(Clone)", "Road1(Clone)", "PlayerSpawnButton"]:
            self.wait_active(name, True, 60)

    def host_page(self):
        mark = self.mark()
        self.browser.open(self.server.url("host.html"))
        self.wait_line(first_frame_line("Menu"), mark, 1200)
        # The click also moves the focus from the game's frame to the host page, which pauses the
        # game for the lost focus: how many sources the pause then has is not this step's matter.
        for button, line in [
            ("OnExternalPause-True", "Pause True by ExternalPause, there are "),
            ("OnResolveScoreTable-Table", 'boomtown.send: JSCallbacks.OnResolveScoreTable("{\\"entries\\"'),
            ("OnScoreTableError-Error", 'boomtown.send: JSCallbacks.OnScoreTableError("") handed to the game'),
            ("OnResolveSaves-Success", 'boomtown.send: JSCallbacks.OnResolveSaves("Success") handed to the game'),
        ]:
            centre = self.browser.run(
                "var b = document.getElementById(arguments[0]); b.scrollIntoView({block: 'center'});"
                "var r = b.getBoundingClientRect();"
                "return {x: r.x + r.width / 2, y: r.y + r.height / 2};",
                button,
            )
            self.browser.click(centre["x"], centre["y"])
            self.wait_line(line, mark, 60)
        listed = self.browser.run("return document.getElementById('sent').textContent;")
        for sent in ['OnExternalPause("True") sent', 'OnScoreTableError("") sent']:
            if sent not in listed:
                raise StepFailed("the host page does not list %s: %r" % (sent, listed))

    def host_page_game_address(self):
        """host.html?game= takes a page of its own site only."""
        default = self.server.url("index.html")
        cases = [
            ("javascript:alert(document.domain)", default),
            ("JavaScript:alert(1)", default),
            ("data:text/html,<script>alert(1)</script>", default),
            ("http://example.com/index.html", default),
            ("//example.com/index.html", default),
            ("http://127.0.0.1:1/index.html", default),
            ("index.html?scene=Level1", self.server.url("index.html?scene=Level1")),
        ]
        for wanted, expected in cases:
            self.browser.open(self.server.url("host.html") + "?game=" + quote(wanted, safe=""))
            src = self.browser.run("return document.getElementById('game').src;")
            if src != expected:
                raise StepFailed("host.html?game=%s shows %r, not %r" % (wanted, src, expected))
            listed = self.browser.run("return document.getElementById('sent').textContent;")
            refused = expected == default
            if refused != ("refused" in listed):
                raise StepFailed("host.html?game=%s: the list says %r" % (wanted, listed))
        self.browser.open("about:blank")

    def second_tab_waits(self):
        """A second tab of the game waits, saying so, until the first is closed; meanwhile its
        send() answers as the running game will."""
        first = self.browser.current_tab()
        self.start_game(self.server.url(self.args.page), "the first tab")
        second = self.browser.new_tab()
        mark = self.mark()
        self.browser.open(self.server.url(self.args.page))
        self.wait_line(WAITING_LINE, mark, 60)
        status = self.browser.run("return document.getElementById('status').textContent;")
        if status != WAITING_LINE:
            raise StepFailed("the waiting tab shows %r" % status)
        if self.browser.run("return window.boomtown.running;"):
            raise StepFailed("the second tab runs the game while the first does")
        if self.send("OnNoSuchEvent", "True") is not False:
            raise StepFailed("before it runs, the page accepts a method the game does not have")
        if self.send("OnWriteSaves", "Success") is not True:
            raise StepFailed("before it runs, the page refuses a call the game takes")
        mark = self.mark()
        self.browser.switch_to(first)
        self.browser.close_tab()
        self.browser.switch_to(second)
        self.wait("the second tab running the game", self.game_running, 1200)
        self.wait_line(first_frame_line("Menu"), mark, 1200)
        self.wait_line('boomtown.send: JSCallbacks.OnWriteSaves("Success") handed to the game', mark, 60)

    def lost_pause(self):
        """A pause from the hosting page sent to a tab that waits for another is delivered before
        the menu's first frame; it must hold in the menu (the SDK's pause wins over the scene
        change)."""
        first = self.browser.current_tab()
        self.start_game(self.server.url(self.args.page), "the first tab (lost pause)")
        second = self.browser.new_tab()
        mark = self.mark()
        self.browser.open(self.server.url(self.args.page))
        self.wait_line(WAITING_LINE, mark, 60)
        if self.send("OnExternalPause", "True") is not True:
            raise StepFailed("the waiting tab refused a pause from the page")
        mark = self.mark()
        self.browser.switch_to(first)
        self.browser.close_tab()
        self.browser.switch_to(second)
        self.wait("the second tab running the game", self.game_running, 1200)
        self.wait_line("Pause True by ExternalPause, there are 1 sources.", mark, 1200)
        self.wait_line(first_frame_line("Menu"), mark, 1200)
        self.wait_frames(20)
        scale = self.time_scale()
        if scale != 0:
            raise StepFailed(
                "the SDK paused for the page before the menu's first frame, but the menu runs at "
                "time scale %s after 20 frames" % scale
            )
        mark = self.mark()
        self.send("OnExternalPause", "False")
        self.wait_line("Pause False by ExternalPause, there are 0 sources.", mark)
        self.expect_time_scale(1, "released from the page")

    def transfer_sizes(self):
        """What the browser fetched for the game over the wire (headers included)."""
        entries = self.browser.run(
            "return performance.getEntriesByType('resource').filter(function (e) {"
            " return /\\/index\\.(js|wasm|data)$/.test(e.name); }).map(function (e) {"
            " return [e.name.split('/').pop(), e.transferSize, e.decodedBodySize]; });"
        )
        total = sum(e[1] for e in entries)
        self.results.append(
            "the browser fetched %s: %.2f MB over the wire"
            % (", ".join("%s %.2f MB (%.2f MB unpacked)" % (n, t / 1e6, d / 1e6) for n, t, d in entries), total / 1e6)
        )
        if len(entries) != 3 or total >= 5e6:
            raise StepFailed("the page's files took %d bytes over the wire (%s), not under 5 MB" % (total, entries))

    def startup_time(self):
        """Start-up straight into level 1 (?scene=Level1): from the module's start to the level's
        first frame, both on the page's clock, so the download is not counted."""
        mark = self.mark()
        self.browser.open(self.server.url(self.args.page) + "?scene=Level1")
        started = self.wait_line(MODULE_STARTED, mark, 1200)
        drawn = self.wait_line(first_frame_line("Level1"), mark, 1200)
        module_ms = float(started.split(MODULE_STARTED, 1)[1].split()[0])
        level_ms = frame_ms(drawn, "Level1")
        self.results.append(
            "start-up to the first level frame, download excluded: %.0f ms "
            "(module started at %.0f ms, level 1 drawn at %.0f ms; goal: under 2000 ms)"
            % (level_ms - module_ms, module_ms, level_ms)
        )

