#!/usr/bin/env python3
"""The page from the keyboard, in headless Chromium, by real keys and clicks:
numbers typed into the voltage and thickness boxes; the controls under a
cover, an overlay or the evaluation out of the keyboard's reach; the focus
going into what opens and back to what opened it, Escape closing the
innermost panel, and the focus ring; the radio groups as one stop of the
Tab key, their arrows; a Duane-Hunt series measured and evaluated with the
keyboard alone, its key presses counted; and the faults a lesson met: "Ende"
throwing away scans the browser could not keep, links and QR codes that
open on this computer only, an evaluation's result cut off in its box, the
tube current's hint.

Run one group:  keyboard_test.py TypedValueTest
"""

import base64
import pathlib
import re
import subprocess
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser_support as support
import page_test

# The stops of the Tab key through the main window at the start (the
# filter off, its controls and the curves under their covers; the energy
# scale hidden): a radio group once, at its checked member.
START_STOPS = ["PaintBox1", "Edit5", "Edit4", "CheckBox1", "RadioButton19", "ScrollBar1", "Edit1", "ScrollBar2",
               "RadioButton3", "RadioButton6", "Button1", "Button3", "Button5", "Button2"]
# With the filter on and the copper foil chosen: the filter's controls and
# the curves join in, down the right as they stand.
FILTER_STOPS = ["PaintBox1", "Edit5", "Edit4", "CheckBox1", "RadioButton22", "CheckBox2", "ScrollBar4", "Edit3",
                "CheckBox3", "RadioButton14", "RadioButton19", "ScrollBar1", "Edit1", "ScrollBar2", "RadioButton3",
                "RadioButton6", "Button1", "Button3", "Button5", "Button2"]
# The filter's controls, which the cover hides while the filter is off.
FILTER_CONTROLS = ["RadioButton25", "RadioButton9", "RadioButton11", "RadioButton22", "RadioButton10",
                   "RadioButton13", "RadioButton21", "RadioButton12", "RadioButton26", "CheckBox2", "ScrollBar4",
                   "Edit3", "CheckBox3"]


# The next Tab key goes to the page's first control, as in a page just
# opened (a blur alone leaves the browser's starting point where the focus
# was): the focus on a mark at the top of the page, gone once it leaves.
FROM_THE_TOP_JS = """
const top = document.createElement('span');
top.tabIndex = -1;
document.body.prepend(top);
top.focus();
top.addEventListener('blur', () => top.remove(), { once: true });
"""


def relative_luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((relative_luminance(a), relative_luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def css_rgb(text):
    """(r, g, b) of a computed CSS colour "rgb(...)" or "rgba(...)"."""
    return tuple(int(float(part)) for part in re.findall(r"[\d.]+", text)[:3])


class KeyboardTestCase(page_test.PageTestCase):
    """A wide browser, so that the station stands beside the main window;
    every key pressed is counted."""

    width, height = 1900, 1000

    def setUp(self):
        # Each test starts without the scans an earlier one kept.
        if self.browser.driver.current_url.startswith("file:"):
            self.browser.js("localStorage.clear();")
        super().setUp()
        self.presses = 0

    def press(self, *keys, held=()):
        """Keys pressed one after the other, with the modifier keys `held`
        down meanwhile; each key and each modifier counts as one press."""
        chain = ActionChains(self.browser.driver)
        for modifier in held:
            chain.key_down(modifier)
        for key in keys:
            chain.send_keys(key)
        for modifier in held:
            chain.key_up(modifier)
        chain.perform()
        self.presses += len(keys) + len(held)

    def focused(self):
        return self.browser.js("const e = document.activeElement; return e && e.id ? e.id : (e ? e.tagName : '');")

    def focus_by_script(self, name):
        """What a program could do, but no user: the element asked to take
        the focus."""
        self.browser.js("document.getElementById(arguments[0]).focus();", name)

    def tab_stops(self, limit=40):
        """The controls the Tab key visits from the top of the page until it
        leaves the main window."""
        self.from_the_top()
        stops = []
        for _ in range(limit):
            self.press(Keys.TAB)
            at = self.focused()
            inside = self.browser.js("return document.getElementById('velmora-window')"
                                     ".contains(document.activeElement);")
            if not inside:
                break
            stops.append(at)
        return stops

    def from_the_top(self):
        self.browser.js(FROM_THE_TOP_JS)

    def ctrl_m(self):
        self.press("m", held=(Keys.CONTROL,))
        self.browser.wait_for("velmoraPage.stationShown === true")

    def message(self):
        return self.browser.js("const m = document.getElementById('velmora-message');"
                               "return m.hidden ? '' : m.textContent;")

    def inert(self, name):
        return self.browser.js("return !!document.getElementById(arguments[0]).closest('[inert]');", name)

    def texts(self):
        return self.browser.js("return velmoraPage.menu.texts;")

    def measure_at_once(self):
        """One scan at "sofort" by clicks."""
        b = self.browser
        count = b.js("return document.querySelectorAll('#ScanList .line').length;")
        self.click("SpeedInstant")
        self.click("StartButton")
        b.wait_for(f"document.querySelectorAll('#ScanList .line').length === {count + 1}")


class TypedValueTest(KeyboardTestCase):
    def type_into(self, name, text, then=Keys.ENTER):
        self.click(name)
        self.press("a", held=(Keys.CONTROL,))
        self.press(*text, then)

    def test_a_typed_voltage_moves_the_slider_on_enter_or_on_leaving_the_box(self):
        b = self.browser
        # The typed text, the key that takes it, the slider's position and
        # the box's text afterwards: either separator, rounded to 0.1 kV.
        for typed, key, position, shown in (("20", Keys.ENTER, 200, "20"), ("20,5", Keys.ENTER, 205, "20,5"),
                                            ("27.34", Keys.TAB, 273, "27,3"), (" 12,05 ", Keys.ENTER, 121, "12,1")):
            with self.subTest(typed):
                self.type_into("Edit1", typed, key)
                self.assertEqual(b.position("ScrollBar1"), position)
                self.assertEqual(self.text("Edit1"), shown)
                self.assertEqual(self.message(), "")
                self.assert_diagram_is_native()
        self.assertEqual(self.focused(), "Edit1", "Enter leaves the focus in the box")
        self.assertEqual(b.js("const e = document.activeElement; return [e.selectionStart, e.selectionEnd];"),
                         [0, len("12,1")], "the value selected, to be typed over")

    def test_a_refused_value_says_why_and_the_box_shows_the_slider_again(self):
        b = self.browser
        count = b.presentations()
        for typed, refusal in (("130", "Eingabe »130« nicht übernommen – die Anodenspannung geht von 10 bis 120 kV."),
                               ("dreißig", "Eingabe »dreißig« nicht übernommen – sie ist keine Zahl.")):
            with self.subTest(typed):
                self.type_into("Edit1", typed)
                self.assertEqual(self.message(), refusal)
                self.assertEqual(self.text("Edit1"), "35")
                self.assertEqual(b.position("ScrollBar1"), 350)
        # Typed and left by the Tab key: refused the same way.
        self.type_into("Edit1", "5", Keys.TAB)
        self.assertEqual(self.text("Edit1"), "35")
        self.assertEqual(self.focused(), "ScrollBar2")
        self.assertEqual(b.presentations(), count, "no sweep for a refused value")

    def test_a_thickness_beyond_the_slider_turns_x10_on(self):
        b = self.browser
        self.click("Label12")  # the filter on
        self.click("RadioButton11")  # nickel: steps of 0.001 mm, 0.5 mm at the slider's end
        for typed, position, x10, shown in (("0,75", 75, True, "0,75"), ("0.02", 20, False, "0,02")):
            with self.subTest(typed):
                self.type_into("Edit3", typed)
                self.assertEqual(b.position("ScrollBar4"), position)
                self.assertEqual(b.checked("CheckBox3"), x10)
                self.assertEqual(self.text("Edit3"), shown)
                self.assert_diagram_is_native(thickness_mm=typed.replace(",", "."))

    def test_boxes_for_numbers_bring_the_numeric_keyboard_and_readouts_take_no_typing(self):
        b = self.browser
        modes = b.js("return ['Edit1', 'Edit3', 'Edit4', 'Edit5'].map((n) => document.getElementById(n).inputMode);")
        self.assertEqual(modes, ["decimal", "decimal", "", ""])
        self.move_to_diagram(313, 490).perform()
        readout = self.text("Edit4")
        self.assertEqual(readout, "15,15")
        # The readout box takes the focus from the Tab key, and is read...
        self.focus_by_script("PaintBox1")
        self.press(Keys.TAB, Keys.TAB)
        self.assertEqual(self.focused(), "Edit4")
        self.assertEqual(b.js("return document.getElementById('Edit4').readOnly;"), True)
        # ...but what is typed there does not stand in it.
        self.press("1", "2", Keys.ENTER)
        self.assertEqual(self.text("Edit4"), readout)


class CoverTest(KeyboardTestCase):
    def test_tab_visits_only_what_can_be_seen(self):
        b = self.browser
        self.assertEqual(self.tab_stops(), START_STOPS, "13 filter controls and the curves are covered")
        self.click("Label12")  # the filter on
        self.click("RadioButton22")  # copper
        self.assertEqual(self.tab_stops(), FILTER_STOPS)
        self.click("RadioButton18")  # the wavelength axis covers the crystals
        self.assertTrue(b.shown("Panel13"))
        self.assertNotIn("RadioButton6", self.tab_stops())

    def test_the_hidden_zirkonium_cannot_be_chosen_and_the_foil_comes_back_with_its_value(self):
        b = self.browser
        count = b.presentations()
        for name in FILTER_CONTROLS:
            self.assertTrue(self.inert(name), name)
        self.focus_by_script("RadioButton10")
        self.assertNotEqual(self.focused(), "RadioButton10")
        self.press(Keys.SPACE)
        self.assertFalse(b.checked("RadioButton10"))
        self.assertEqual(b.presentations(), count, "nothing chosen unseen")
        # The filter on by its switch, the foil chosen by the arrows (Al, Ni,
        # Cu, Zr), the filter off and on again: the foil is still zirconium,
        # and the Tab key stops at it.
        self.focus_by_script("CheckBox1")
        self.press(Keys.SPACE)
        self.assertTrue(b.checked("CheckBox1"))
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "RadioButton9")
        self.press(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertTrue(b.checked("RadioButton10"))
        self.press(Keys.TAB, held=(Keys.SHIFT,))
        self.press(Keys.SPACE)
        self.assertFalse(b.checked("CheckBox1"))
        self.assertTrue(self.inert("RadioButton10"))
        self.press(Keys.SPACE)
        self.assertFalse(self.inert("RadioButton10"))
        self.assertTrue(b.checked("RadioButton10"))
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "RadioButton10")
        self.assert_diagram_is_native()

    def test_enter_on_the_covered_schliessen_leaves_the_station_open(self):
        b = self.browser
        self.ctrl_m()
        self.focus_by_script("EvaluationButton")
        self.press(Keys.ENTER)
        self.assertTrue(b.shown("EvaluationPanel"))
        self.focus_by_script("CloseStationButton")
        self.assertNotEqual(self.focused(), "CloseStationButton")
        self.press(Keys.ENTER)
        self.assertTrue(b.js("return velmoraPage.stationShown;"), "the station stays open")
        # Every stop of the Tab key in the station is the evaluation's.
        station = b.js("return velmoraPage.station.layout.controls.map((row) => row.name);")
        self.focus_by_script("EvaluateDuaneHunt")
        visited = []
        for _ in range(len(station)):
            self.press(Keys.TAB)
            at = self.focused()
            if at not in station:
                break
            visited.append(at)
        self.assertTrue(visited)
        for name in visited:
            self.assertTrue(b.js("return document.getElementById('EvaluationPanel').contains("
                                 "document.getElementById(arguments[0]));", name), name)
        self.assertEqual(visited[-1], "EvaluationChart")


class FocusTest(KeyboardTestCase):
    def test_an_overlay_takes_the_focus_and_gives_it_back_by_escape_or_its_button(self):
        b = self.browser
        for opener, panel, closer in (("Button3", "Panel11", "Button4"), ("Button5", "Panel14", "Button6")):
            with self.subTest(panel):
                self.focus_by_script(opener)
                self.press(Keys.ENTER)
                self.assertTrue(b.shown(panel))
                self.assertEqual(self.focused(), closer)
                self.press(Keys.ESCAPE)
                self.assertFalse(b.shown(panel))
                self.assertEqual(self.focused(), opener)
                # By the mouse alike.
                self.click(opener)
                self.assertEqual(self.focused(), closer)
                self.click(closer)
                self.assertFalse(b.shown(panel))
                self.assertEqual(self.focused(), opener)
        self.press(Keys.ESCAPE)
        self.assertEqual(self.focused(), "Button5", "nothing laid over the window: Escape does nothing")

    def test_the_station_and_its_evaluation_take_the_focus_and_escape_closes_the_innermost(self):
        b = self.browser
        self.focus_by_script("PaintBox1")
        self.ctrl_m()
        self.assertEqual(self.focused(), "ScanKindAngle", "the station's first control")
        # Back into the main window, and by Ctrl+M into the open station again.
        self.press(Keys.TAB, held=(Keys.SHIFT,))
        self.assertEqual(self.focused(), "Button2")
        self.press("m", held=(Keys.CONTROL,))
        self.assertEqual(self.focused(), "ScanKindAngle")
        self.focus_by_script("EvaluationButton")
        self.press(Keys.ENTER)
        self.assertEqual(self.focused(), "EvaluateDuaneHunt", "the evaluation's first control")
        # The diagram's menu over it all closes alone.
        self.focus_by_script("PaintBox1")
        self.press(Keys.F10, held=(Keys.SHIFT,))
        b.wait_for("document.getElementById('velmora-menu') !== null")
        self.press(Keys.ESCAPE)
        self.assertIsNone(b.js("return document.getElementById('velmora-menu');"))
        self.assertTrue(b.shown("EvaluationPanel"))
        self.assertEqual(self.focused(), "PaintBox1")
        self.press(Keys.ESCAPE)
        self.assertTrue(b.shown("EvaluationPanel"), "Escape in the main window leaves the station's panels")
        self.press("m", held=(Keys.CONTROL,))
        self.assertEqual(self.focused(), "EvaluateDuaneHunt", "into the station: its evaluation, which lies over it")
        self.press(Keys.ESCAPE)
        self.assertFalse(b.shown("EvaluationPanel"))
        self.assertEqual(self.focused(), "EvaluationButton")
        self.press(Keys.ESCAPE)
        self.assertFalse(b.js("return velmoraPage.stationShown;"))
        self.assertEqual(self.focused(), "PaintBox1", "back where Ctrl+M came from")

    def ring(self, name):
        """The focus ring's two tones and widths, and the colour round the
        control, as the browser draws them."""
        return self.browser.js("""
            const e = document.getElementById(arguments[0]);
            const s = getComputedStyle(e);
            let around = e.parentElement;
            while (around && getComputedStyle(around).backgroundColor.match(/rgba\\(.*, 0\\)$|transparent/)) {
              around = around.parentElement;
            }
            return {outlineStyle: s.outlineStyle, outlineWidth: s.outlineWidth, outlineColor: s.outlineColor,
                    outlineOffset: s.outlineOffset, shadow: s.boxShadow,
                    around: around ? getComputedStyle(around).backgroundColor : 'rgb(255, 255, 255)'};
        """, name)

    def test_every_control_shows_a_two_toned_ring_that_stands_out_where_it_stands(self):
        b = self.browser
        self.click("Label12")  # the filter on: its controls too
        stops = self.tab_stops()
        self.ctrl_m()
        stops.append(self.focused())
        for _ in range(30):
            self.press(Keys.TAB)
            if not b.js("return document.getElementById('velmora-station').contains(document.activeElement);"):
                break
            stops.append(self.focused())
        self.assertIn("CloseStationButton", stops)
        for name in stops:
            with self.subTest(name):
                self.focus_by_script(name)
                ring = self.ring(name)
                self.assertEqual(ring["outlineStyle"], "solid")
                self.assertGreaterEqual(float(ring["outlineWidth"][:-2]), 2)
                self.assertGreaterEqual(float(ring["outlineOffset"][:-2]), 0, "outside the control")
                light = re.match(r"(rgba?\([^)]*\)) 0px 0px 0px (\d+)px", ring["shadow"])
                self.assertIsNotNone(light, ring["shadow"])
                self.assertGreaterEqual(int(light.group(2)) - float(ring["outlineWidth"][:-2]), 2,
                                        "the light ring beyond the dark one")
                dark, bright, around = css_rgb(ring["outlineColor"]), css_rgb(light.group(1)), css_rgb(ring["around"])
                self.assertGreaterEqual(contrast(dark, bright), 3, "two tones")
                self.assertGreaterEqual(max(contrast(dark, around), contrast(bright, around)), 3, ring["around"])
                # On the white diagram panel and on the grey window alike.
                for surface in ((255, 255, 255), (65, 65, 65)):
                    self.assertGreaterEqual(max(contrast(dark, surface), contrast(bright, surface)), 3)

    def test_the_diagrams_ring_lies_outside_its_pixels(self):
        b = self.browser
        self.from_the_top()
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "PaintBox1")
        # The page's picture of the diagram with 6 pixels round it, as shown.
        margin = 6
        shot = b.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": {
            "x": page_test.DIAGRAM_LEFT - margin, "y": page_test.DIAGRAM_TOP - margin,
            "width": support.DIAGRAM_WIDTH + 2 * margin, "height": support.DIAGRAM_HEIGHT + 2 * margin, "scale": 1}})
        size = (support.DIAGRAM_WIDTH + 2 * margin, support.DIAGRAM_HEIGHT + 2 * margin)
        pixels = support.decode_png_rgb(base64.b64decode(shot["data"]), size)
        row = size[0] * 3
        # The readout boxes lie over the diagram: their places are left out.
        boxes = b.js("const c = document.getElementById('PaintBox1').getBoundingClientRect();"
                     "return ['Edit4', 'Edit5', 'UpDown1'].map((n) => document.getElementById(n))"
                     ".filter((e) => e.getClientRects().length > 0).map((e) => e.getBoundingClientRect())"
                     ".map((r) => [r.left - c.left, r.top - c.top, r.right - c.left, r.bottom - c.top]);")
        canvas = b.canvas_rgb()
        differing = 0
        for y in range(support.DIAGRAM_HEIGHT):
            shown = pixels[(margin + y) * row + margin * 3:(margin + y) * row + (margin + support.DIAGRAM_WIDTH) * 3]
            held = canvas[y * support.DIAGRAM_WIDTH * 3:(y + 1) * support.DIAGRAM_WIDTH * 3]
            for x in range(support.DIAGRAM_WIDTH):
                if shown[3 * x:3 * x + 3] != held[3 * x:3 * x + 3] and not any(
                        left <= x < right and top <= y < bottom for left, top, right, bottom in boxes):
                    differing += 1
        self.assertEqual(differing, 0, "the diagram's 720 x 520 pixels on screen as the canvas holds them")
        self.assert_diagram_is_native()

        def at(x, y):
            i = y * row + x * 3
            return tuple(pixels[i:i + 3])
        # Left of the diagram, halfway down: 2 dark pixels next to it, 2 light beyond.
        middle = margin + support.DIAGRAM_HEIGHT // 2
        self.assertEqual([at(x, middle) for x in range(margin - 4, margin)],
                         [(255, 255, 255), (255, 255, 255), (0, 0, 0), (0, 0, 0)])


class RadioTest(KeyboardTestCase):
    def test_the_arrows_move_the_choice_round_the_group_and_the_tab_key_stops_at_it(self):
        b = self.browser
        anodes = ["RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton20"]
        self.focus_by_script("RadioButton3")
        for key, chosen in ((Keys.ARROW_DOWN, "RadioButton4"), (Keys.ARROW_RIGHT, "RadioButton5"),
                            (Keys.ARROW_DOWN, "RadioButton20"), (Keys.ARROW_DOWN, "RadioButton1"),
                            (Keys.ARROW_LEFT, "RadioButton20"), (Keys.ARROW_UP, "RadioButton5")):
            self.press(key)
            self.assertEqual(self.focused(), chosen)
            self.assertEqual([name for name in anodes if b.checked(name)], [chosen])
            self.assertEqual([name for name in anodes if b.js(
                "return document.getElementById(arguments[0]).tabIndex;", name) == 0], [chosen])
        self.assert_diagram_is_native()
        stops = self.tab_stops()
        self.assertEqual(stops, [name if name != "RadioButton3" else "RadioButton5" for name in START_STOPS])
        # The station's speeds: 10×, 100×, sofort and round to 1×.
        self.ctrl_m()
        self.focus_by_script("Speed10")
        for chosen in ("Speed100", "SpeedInstant", "Speed1"):
            self.press(Keys.ARROW_RIGHT)
            self.assertEqual(self.focused(), chosen)
            self.assertTrue(b.checked(chosen))


class DuaneHuntKeysTest(KeyboardTestCase):
    """Five angle scans at 20, 23, 26, 29 and 32 kV and their evaluation,
    which shows h, with the keyboard alone from the page's opening: the
    voltage typed, the station brought up by Ctrl+M and left by Escape,
    which gives the focus back to the voltage box."""

    most_presses = 120

    def setUp(self):
        # The counts' draws from a fixed sequence, so that every run
        # measures the same counts.
        self.fixed = self.browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            let velmoraDraw = 12345;
            crypto.getRandomValues = (array) => {
              for (let i = 0; i < array.length; i += 1) {
                velmoraDraw = (velmoraDraw * 1103515245 + 12345) % 2147483648;
                array[i] = velmoraDraw;
              }
              return array;
            };"""})
        self.browser.driver.get("about:blank")
        super().setUp()

    def tearDown(self):
        self.browser.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                            {"identifier": self.fixed["identifier"]})
        super().tearDown()

    def test_a_duane_hunt_series_by_keys_alone(self):
        b = self.browser
        b.js("localStorage.clear();")
        self.press(*[Keys.TAB] * START_STOPS.index("Edit1"), Keys.TAB)
        self.assertEqual(self.focused(), "Edit1")
        for k, kilovolts in enumerate((20, 23, 26, 29, 32)):
            with self.subTest(kilovolts=kilovolts):
                self.press(*str(kilovolts), Keys.ENTER)
                self.assertEqual(b.position("ScrollBar1"), kilovolts * 10)
                self.ctrl_m()
                self.assertEqual(self.focused(), "ScanKindAngle")
                if k == 0:
                    # "sofort", once: the station keeps it.
                    self.press(*[Keys.TAB] * 7, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.TAB)
                else:
                    self.press(*[Keys.TAB] * 8)
                self.assertEqual(self.focused(), "StartButton")
                self.press(Keys.ENTER)
                b.wait_for(f"document.getElementById('StationMessage').textContent === 'Messung {k + 1} fertig: "
                           "96 Punkte.'")
                if k < 4:
                    self.press(Keys.ESCAPE)
                    self.assertEqual(self.focused(), "Edit1")
        self.press(*[Keys.TAB] * 12)  # Stopp, the list and its seven buttons, the y axis, the expectation
        self.assertEqual(self.focused(), "EvaluationButton")
        self.press(Keys.ENTER)
        self.assertEqual(self.focused(), "EvaluateDuaneHunt")
        result = self.browser.js("return document.getElementById('EvaluationResult').textContent;")
        self.assertRegex(result, r"^h = \(6,\d\d ± 0,\d\d\)·10⁻³⁴ J·s")
        print(f"\nkey presses for the series: {self.presses}", flush=True)
        self.assertLessEqual(self.presses, self.most_presses)


class FaultTest(KeyboardTestCase):
    # velmora.test: a name of the network for this computer's own server.
    flags = ("--host-resolver-rules=MAP velmora.test 127.0.0.1",)
    def test_ende_asks_first_where_the_scans_could_not_be_kept(self):
        b = self.browser
        refusing = b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };"""})
        try:
            b.open()
            self.ctrl_m()
            self.measure_at_once()
            self.assertTrue(b.js("return velmoraPage.scansUnkept;"))
            texts = self.texts()
            self.focus_by_script("Button2")
            self.press(Keys.ENTER)
            question = b.driver.find_element(By.ID, "velmora-question")
            self.assertEqual(question.get_attribute("role"), "alertdialog")
            self.assertEqual(b.element("velmora-question-text").text, texts["endQuestion"])
            self.assertEqual(self.focused(), "velmora-question-cancel")
            self.assertEqual(b.element("velmora-question-cancel").text, texts["endCancel"])
            self.assertTrue(self.inert("Button2") and self.inert("StartButton"), "the page out of reach meanwhile")
            # Escape, as "Abbrechen": nothing ends, the focus back on "Ende".
            self.press(Keys.ESCAPE)
            self.assertEqual(b.driver.find_elements(By.ID, "velmora-question"), [])
            self.assertEqual(self.focused(), "Button2")
            self.assertTrue(b.element("velmora-window").is_displayed())
            self.assertFalse(self.inert("Button2"))
            # Asked again, and "Beenden".
            self.press(Keys.SPACE)
            self.press(Keys.TAB)
            self.assertEqual(self.focused(), "velmora-question-end")
            self.assertEqual(b.element("velmora-question-end").text, texts["endAnyway"])
            self.press(Keys.ENTER)
            self.assertTrue(b.driver.find_element(By.ID, "velmora-ended").is_displayed())
        finally:
            b.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                     {"identifier": refusing["identifier"]})

    def test_ende_ends_at_once_where_the_scans_are_kept(self):
        b = self.browser
        self.ctrl_m()
        self.measure_at_once()
        self.assertFalse(b.js("return velmoraPage.scansUnkept;"))
        self.click("Button2")
        self.assertEqual(b.driver.find_elements(By.ID, "velmora-question"), [])
        self.assertTrue(b.driver.find_element(By.ID, "velmora-ended").is_displayed())

    def copy_setting(self):
        b = self.browser
        b.js("velmoraPage.lastCopy = null;")
        ActionChains(b.driver).move_to_element(b.element("PaintBox1")).context_click().perform()
        item = b.driver.find_element(By.CSS_SELECTOR, "#velmora-menu [data-command=copySetting]")
        ActionChains(b.driver).move_to_element(item).click().perform()
        b.wait_for("velmoraPage.lastCopy")

    def show_qr_code(self):
        b = self.browser
        ActionChains(b.driver).move_to_element(b.element("PaintBox1")).context_click().perform()
        item = b.driver.find_element(By.CSS_SELECTOR, "#velmora-menu [data-command=showQrCode]")
        ActionChains(b.driver).move_to_element(item).click().perform()
        b.wait_for("document.getElementById('velmora-qr') !== null")

    def assert_names_the_readmes_section(self, line):
        section = re.search(r"„([^“]+)“", line) or re.search(r'"([^"]+)"', line)
        self.assertIsNotNone(section, line)
        readme = (support.ROOT / "README.md").read_text(encoding="utf-8")
        self.assertIn(f"\n## {section.group(1)}\n", readme)
        self.assertIn("python3 -m http.server", readme.split(f"\n## {section.group(1)}\n")[1].split("\n## ")[0])

    def test_a_link_from_a_file_says_it_opens_on_this_computer_only(self):
        b = self.browser
        texts = self.texts()
        self.copy_setting()
        first = texts["linkCopied"] if b.js("return velmoraPage.lastCopy;") == "link" else texts["linkNotCopied"]
        self.assertEqual(self.message(), first + " " + texts["linkOpensHereOnlyFromFile"])
        self.assert_names_the_readmes_section(self.message())

    def test_a_link_and_a_qr_code_from_localhost_say_so_and_from_the_network_not(self):
        b = self.browser
        with support.static_server(support.page_path().parent) as base:
            port = base.rsplit(":", 1)[1]
            network = f"http://velmora.test:{port}"
            b.driver.execute_cdp_cmd("Browser.grantPermissions", {
                "origin": base, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
            for address, local in ((base, True), (network, False)):
                with self.subTest(address):
                    b.open(f"{address}/{support.page_path().name}")
                    texts = self.texts()
                    self.copy_setting()
                    copied = b.js("return velmoraPage.lastCopy;") == "link"
                    self.assertTrue(copied or not local, "the clipboard allowed on localhost")
                    note = " " + texts["linkOpensHereOnlyFromThisComputer"] if local else ""
                    self.assertEqual(self.message(), texts["linkCopied" if copied else "linkNotCopied"] + note)
                    b.js("document.getElementById('velmora-message').hidden = true;")
                    self.show_qr_code()
                    self.assertEqual(self.message(), texts["qrCodeOfThisComputer"] if local else "")
                    if local:
                        self.assert_names_the_readmes_section(self.message())
                        # The line stands above the code.
                        self.assertTrue(b.js("const m = document.getElementById('velmora-message');"
                                             "const r = m.getBoundingClientRect();"
                                             "return m.contains(document.elementFromPoint(r.left + r.width / 2, "
                                             "r.top + r.height / 2));"))
                    self.press(Keys.ESCAPE)
                    self.assertEqual(self.focused(), "PaintBox1")

    def test_the_currents_hint_is_its_value_in_milliamperes(self):
        b = self.browser
        self.assertEqual(b.element("ScrollBar2").get_attribute("title"), "0,62 mA")
        self.focus_by_script("ScrollBar2")
        self.press(Keys.ARROW_RIGHT)
        bar = b.element("ScrollBar2")
        self.assertEqual(bar.get_attribute("title"), "0,64 mA")
        self.assertEqual(bar.get_attribute("title"), bar.get_attribute("aria-valuetext"))


# Scans over the K lines of three anodes at 35 kV: Moseley's law from their
# Kα and Kβ, whose result lines end with the caveat that the law holds only
# approximately.
MOSELEY_LINES = [("Fe", 25, 30), ("Cu", 19, 24), ("Mo", 8, 11)]


class LongResultTest(KeyboardTestCase):
    lang = "de-DE"

    def test_the_evaluations_result_wraps_and_scrolls_so_that_all_can_be_read(self):
        b = self.browser
        with tempfile.TemporaryDirectory() as folder:
            files = []
            for k, (anode, start, end) in enumerate(MOSELEY_LINES):
                path = pathlib.Path(folder) / f"moseley-{anode}.csv"
                subprocess.run([str(support.export_tool()), "--anode", anode, "--voltage", "35",
                                "--scan", f"angle:{start}:{end}:0.1", "--gate", "1", "--seed", str(k + 1),
                                "--csv", str(path)], check=True)
                files.append(str(path))
            self.ctrl_m()
            self.click("OpenRecordButton")
            b.driver.find_element(By.ID, "velmora-record-picker").send_keys("\n".join(files))
            b.wait_for(f"document.querySelectorAll('#ScanList .line').length === {len(files)}")
        self.click("EvaluationButton")
        self.click("EvaluateMoseleyLines")
        result = b.element("EvaluationResult")
        text = result.get_attribute("textContent")
        self.assertTrue(text.endswith("Mo."), text[-60:])
        box = b.js("const e = arguments[0]; return [e.scrollHeight, e.clientHeight, e.scrollWidth, e.clientWidth];",
                   result)
        self.assertGreater(box[0], box[1], "longer than its box")
        self.assertLessEqual(box[2], box[3], "wrapped: nothing cut off at the right")
        # The Tab key reaches it after the table above it, and the keys
        # scroll its last line into sight.
        last_letter = """const e = document.getElementById('EvaluationResult');
            const range = document.createRange();
            range.setStart(e.firstChild, e.firstChild.length - 1);
            range.setEnd(e.firstChild, e.firstChild.length);
            const last = range.getBoundingClientRect(), box = e.getBoundingClientRect();
            const middle = (last.top + last.bottom) / 2;
            return box.top <= middle && middle <= box.bottom;"""
        self.assertFalse(b.js(last_letter), "at first, the end lies below the box's edge")
        self.focus_by_script("EvaluationTable")
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "EvaluationResult")
        self.press(Keys.END)
        b.wait_for("((e) => e.scrollTop >= e.scrollHeight - e.clientHeight - 1)"
                   "(document.getElementById('EvaluationResult'))")
        self.assertTrue(b.js(last_letter), "the last letter within the box, seen")


class EnglishLongResultTest(LongResultTest):
    lang = "en-US"


if __name__ == "__main__":
    unittest.main()
