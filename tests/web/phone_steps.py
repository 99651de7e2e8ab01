"""The web version in a phone's browser (Chromium's phone emulation: a small touch screen, a
coarse pointer, a phone's user agent), played with touches alone: the game sees a mobile
platform and shows its phone layout; the menu fits portrait and landscape pages and follows
the phone's rotation; level 1 is played with the joystick, the look pad, the shop and two
fingers on the thumb buttons, and its points are stored."""

from game_page import GamePage, StepFailed

MENU_OBJECTS = ["LevelButton1", "LevelButton3", "SandboxButton", "SoundButton", "SensitivitySlider", "MoreGamesButton"]
LEVEL_CONTROLS = ["Joystick", "SelectButton", "GrabButton", "InventoryButton", "PauseButton"]
# The phone's finger ids, as the page's touch events carry them.
THUMB, INDEX = 1, 2


class PhoneSteps(GamePage):
    size = (360, 640)

    def between_two_frames(self, touches):
        """Sends the touch events (kind, points) so that all of them fall between the same two
        frames, as quick fingers on a slow page do: the game's frame loop waits meanwhile."""
        self.browser.run("Module.pauseMainLoop();")
        try:
            for kind, points in touches:
                self.browser.touch(kind, points)
        finally:
            self.browser.run("Module.resumeMainLoop();")

    def press(self, x, y):
        """A tap, quicker than a frame (the page holds it down for one)."""
        self.between_two_frames([("touchStart", [(THUMB, x, y)]), ("touchEnd", [])])
        self.wait_frames(2)

    def turn(self, width, height):
        """Turns (or resizes) the phone's screen; the game lays itself out for it."""
        self.browser.emulate_phone(width, height)
        self.wait_for_canvas(width, height)

    def start_up(self):
        self.browser.open("about:blank")
        self.browser.emulate_phone(*self.size)
        mark = self.start_game(self.server.url(self.args.page), "a phone's start-up")
        self.wait_line("QuorviSDK: Device mobile is True.", mark)
        self.wait_active("MenuUI", True)
        state = self.browser.run(
            "return {mobile: window.boomtown.mobile, button: document.getElementById('fullscreen').hidden};"
        )
        if state != {"mobile": True, "button": True}:
            raise StepFailed("on a phone the page reports %s (mobile, Full screen button hidden)" % state)

    def menu_fits_and_turns(self):
        self.fits(MENU_OBJECTS, "360x640 portrait")
        self.screenshot("web-phone-menu.png", "the menu on a 360x640 phone", "web-phone-menu.png")
        # The bottom right corner's button shows where the page's corner went.
        portrait = self.rect("MoreGamesButton")
        for width, height, where in [(640, 360, "640x360 landscape"), (360, 560, "360x560 portrait")]:
            self.turn(width, height)
            self.fits(MENU_OBJECTS, where)
        self.turn(640, 360)
        landscape = self.rect("MoreGamesButton")
        self.turn(*self.size)
        if self.rect("MoreGamesButton") != portrait:
            raise StepFailed("turned back to portrait, the menu is not laid out as before")
        if landscape["x"] <= portrait["x"] or landscape["y"] >= portrait["y"]:
            raise StepFailed("the menu did not follow the rotation: %s, then %s" % (portrait, landscape))

    def start_level(self):
        # The first tap also asks for full screen, which the headless browser grants or refuses:
        # either way the page keeps its size.
        self.enter_level_one()
        self.wait_active("PhoneControls", True)
        if self.active("Crosshair"):
            raise StepFailed("the phone's level shows the desktop crosshair")
        self.press_object("TutorialButton")
        self.wait_active("TutorialPanel", False)
        if self.browser.run("return document.pointerLockElement !== null;"):
            raise StepFailed("the pointer is locked on a phone")
        self.fits(LEVEL_CONTROLS, "the level at 360x640")

    def walk_with_the_joystick(self):
        start = self.transform("Player")["position"]
        x, y = self.object_centre("Joystick")
        stick = self.rect("Joystick")
        self.browser.touch("touchStart", [(THUMB, x, y)])
        self.wait_frames(1)
        # Backwards, away from the house: however far a slow page lets the player go before the
        # finger lifts, the house stays in front with room for the bomb.
        self.browser.touch("touchMove", [(THUMB, x, y + stick["height"] * 0.4)])

        def walked():
            p = self.transform("Player")["position"]
            return ((p[0] - start[0]) ** 2 + (p[2] - start[2]) ** 2) ** 0.5 >= 1.0

        self.wait("the player walking 1 m with the joystick held back", walked, 600)
        self.browser.touch("touchEnd", [])
        self.wait_frames(2)

    def blast_with_fingers(self):
        """The shop's free bomb: bought, armed with USE, picked up by holding HAND while another
        finger takes it on TAKE, thrown by swiping TAKE up; its blast scores and the points are
        stored."""
        self.press_object("InventoryButton")
        self.wait_active("InventoryPanel", True)
        self.expect_time_scale(0, "the shop is open")
        self.press_object("Bomb1")
        self.press_object("SpawnButton")
        self.wait_active("InventoryPanel", False)
        self.press_object("UseButton")
        self.wait_active("UseButton", False)
        hand = self.object_centre("GrabButton")
        take = self.object_centre("SelectButton")
        self.browser.touch("touchStart", [(THUMB, hand[0], hand[1])])
        self.wait_active("Hand", True, 30)
        self.browser.touch("touchStart", [(THUMB, hand[0], hand[1]), (INDEX, take[0], take[1])])
        self.wait_frames(1)
        # The thumb lifts as the other finger flicks up the screen and lifts, within a frame.
        # The throw's power is the flick's length over the time the bomb was held, which on a
        # slow page is soon seconds: the flick is long.
        top = self.viewport()[1] * 0.1
        self.between_two_frames([("touchMove", [(INDEX, take[0], top)]), ("touchEnd", [])])

        def scored():
            score = self.pref("score")
            return score is not None and int(score) > 0 and score

        score = self.wait("points stored after the blast", scored, 1200)
        self.results.append("a phone's level 1, played by touch: %s points stored" % score)

    def look_with_the_pad(self):
        before = self.transform("Player")["forward"]
        width, height = self.viewport()
        x, y = width * 0.6, height * 0.35
        self.browser.touch("touchStart", [(THUMB, x, y)])
        self.wait_frames(1)
        for step in range(1, 6):
            self.browser.touch("touchMove", [(THUMB, x + step * 12, y)])
            self.wait_frames(1)
        self.browser.touch("touchEnd", [])
        self.wait_frames(2)
        after = self.transform("Player")["forward"]
        turned = abs(after[0] - before[0]) + abs(after[2] - before[2])
        if turned < 0.05:
            raise StepFailed("dragging on the look pad did not turn the player (%s -> %s)" % (before, after))
        self.screenshot("web-phone-level.png", "level 1 on a 360x640 phone", "web-phone-level.png")

    def level_turns(self):
        self.turn(640, 360)
        self.fits(LEVEL_CONTROLS, "the level at 640x360")
        self.turn(*self.size)
        self.fits(LEVEL_CONTROLS, "the level at 360x640 again")
