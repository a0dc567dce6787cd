#!/usr/bin/env python3
"""The page velmora.html in the other two browser engines that schools run,
Firefox and WebKit (engines.py says how each is driven): the start state, a
walk of real clicks with the canvas compared after each with the native
export tool's diagram, the readout in German and English, the overlays, the
import panel of real measurements (Firefox), and no error or warning in the
console. WebKit also under the C.UTF-8 locale,
where it reports the language tag "C", which Intl refuses. The rest of the
browser tests run in Chromium (page_test.py).

Run one group:  engine_test.py firefox WalkTest
The page and the export tool are found in build/ unless VELMORA_PAGE and
VELMORA_EXPORT name them.
"""

import base64
import sys
import unittest

import browser_support as support
import engines
import import_test
import keyboard_test
import page_test
import page_text

ENGINES = {"firefox": engines.Firefox, "webkit": engines.WebKit}
ENGINE = ENGINES[sys.argv[1]] if __name__ == "__main__" else None

# velmora-export's options of the start state.
START = {"--anode": "Mo", "--crystal": "LiF", "--axis": "angle", "--voltage": "35.0", "--current": "31",
         "--filter": "off", "--material": "Al", "--curves": "spectrum"}

# The walk: each step is what the user does, as (kind, argument) actions of
# ACTIONS, and the state the page shows afterwards: the export options that
# differ from the state before (None: the option is gone), AFRESH for the
# start state, or Afresh(options) for the start state with these options.
AFRESH = "the start state"


class Afresh(dict):
    """The start state with some options changed: a page opened by a link."""
WALK = [
    ("start", [], {}),
    ("tungsten anode", [("click", "#RadioButton20")], {"--anode": "W"}),
    ("KBr crystal", [("click", "#RadioButton8")], {"--crystal": "KBr"}),
    ("voltage one step up by the right arrow", [("click", "#ScrollBar1 .arrow.right")], {"--voltage": "35.1"}),
    ("current a page up by a click into the trough", [("click", "#ScrollBar2")], {"--current": "41"}),
    ("filter on by its heading", [("click", "#Label12")], {"--filter": "on"}),
    ("copper foil", [("click", "#RadioButton22")], {"--material": "Cu"}),
    ("+ 2mm Alu", [("click", "#CheckBox2")], {"--alu2": True}),
    ("both curves", [("click", "#RadioButton16")], {"--curves": "both"}),
    ("energy axis", [("click", "#RadioButton24")], {"--axis": "energy", "--scale": "1"}),
    ("energy scale 2", [("click", "#UpDown1 .arrow.right")], {"--scale": "2"}),
    ("wavelength axis", [("click", "#RadioButton18")], {"--axis": "wavelength", "--scale": None}),
    ("filter off, which shows the spectrum alone", [("click", "#CheckBox1")], {"--filter": "off", "--curves": "spectrum"}),
    ("angle axis again", [("click", "#RadioButton19")], {"--axis": "angle"}),
    ("the page opened anew starts afresh", [("open", "")], AFRESH),
    ("a teacher's link opens its state", [("open", "#anode=Cu&voltage=30&filter=on&material=Ni&curves=both")],
     Afresh({"--anode": "Cu", "--voltage": "30.0", "--filter": "on", "--material": "Ni", "--curves": "both"})),
    ("a click after the link", [("click", "#RadioButton15")], {"--curves": "filter"}),
]


def open_anew(engine, fragment):
    engine.open(support.page_path().as_uri() + fragment)


# What a step can do: click an element (a CSS selector), or open the page
# anew with a #fragment ("" for none).
ACTIONS = {"click": lambda engine, selector: engine.click(selector), "open": open_anew}


def as_options(arguments):
    """velmora-export's arguments as {option: value}, a flag as True."""
    options, i = {}, 0
    while i < len(arguments):
        if i + 1 < len(arguments) and not arguments[i + 1].startswith("--"):
            options[arguments[i]] = arguments[i + 1]
            i += 2
        else:
            options[arguments[i]] = True
            i += 1
    return options


def as_arguments(options):
    return [part for option, value in options.items()
            for part in ([option] if value is True else [option, value])]


class EngineTestCase(unittest.TestCase):
    """One browser of the engine for the class, the page opened for each test."""

    engine_options = {}

    @classmethod
    def setUpClass(cls):
        cls.engine = ENGINE(**cls.engine_options)

    @classmethod
    def tearDownClass(cls):
        cls.engine.close()

    def setUp(self):
        self.engine.open()

    def tearDown(self):
        self.assertEqual(self.engine.console_errors(), [], f"errors or warnings in {self.engine.name}'s console")

    def assert_shows(self, options, step):
        """The page shows the state `options`, and its canvas the native diagram of it."""
        shown = as_options(support.export_arguments(self.engine))
        self.assertEqual(shown, options, f"{step}: the page's controls")
        arguments = as_arguments(options) + support.page_language_arguments(self.engine)
        differing = support.differing_pixels(self.engine.canvas_rgb(), support.native_rgb(arguments))
        self.assertEqual(differing, 0, f"{step}: canvas differs from velmora-export {' '.join(arguments)}")

    def move_to_diagram(self, x, y):
        return [("move", page_test.DIAGRAM_LEFT + x, page_test.DIAGRAM_TOP + y)]


class WalkTest(EngineTestCase):
    def test_walk_of_clicks_shows_the_native_diagram_after_each(self):
        self.assertEqual(self.engine.presentations(), 1, "one diagram at the start")
        self.assertEqual(self.engine.value("Edit1"), "35")
        state = dict(START)
        for step, actions, changes in WALK:
            with self.subTest(step):
                for kind, argument in actions:
                    ACTIONS[kind](self.engine, argument)
                if changes == AFRESH:
                    state = dict(START)
                elif isinstance(changes, Afresh):
                    state = dict(START, **changes)
                else:
                    state.update(changes)
                    state = {option: value for option, value in state.items() if value is not None}
                self.assert_shows(state, step)

    def test_overlays_open_and_close_without_a_sweep(self):
        e = self.engine
        before = e.canvas_rgb()
        count = e.presentations()
        for opener, panel, closer, picture in (("Button3", "Panel11", "Button4", "Image2"),
                                               ("Button5", "Panel14", "Button6", "Image5")):
            e.click_name(opener)
            self.assertTrue(e.shown(panel), panel)
            # The page's text inside its rectangle, nothing clipped, in
            # this engine's layout of it.
            page_text.check(self, e.js(page_text.MEASURE_JS, picture), picture, "de")
            e.click_name(closer)
            self.assertFalse(e.shown(panel), panel)
        self.assertEqual(e.presentations(), count)
        self.assertEqual(e.canvas_rgb(), before)


class KeyboardWalkTest(EngineTestCase):
    """One walk of real keys: the Tab key through the window (a radio group
    once, the covered filter left out), the arrows in the anode group, an
    overlay and the station opened, each taking the focus, and closed by
    Escape, which gives it back."""

    def from_the_top(self):
        self.engine.js(keyboard_test.FROM_THE_TOP_JS)

    def test_tab_arrows_and_escape_reach_what_shows_and_nothing_covered(self):
        e = self.engine
        self.from_the_top()
        visited = []
        for _ in keyboard_test.START_STOPS:
            e.keys("Tab")
            visited.append(e.focused())
        self.assertEqual(visited, keyboard_test.START_STOPS)
        for name in keyboard_test.FILTER_CONTROLS:
            self.assertTrue(e.js("return !!document.getElementById(arguments[0]).closest('[inert]');", name), name)
        e.js("document.getElementById('RadioButton10').focus();")
        self.assertNotEqual(e.focused(), "RadioButton10", "the covered zirconium takes no focus")
        # The anode group: its checked member, the arrows round the group.
        self.from_the_top()
        e.keys(*["Tab"] * (keyboard_test.START_STOPS.index("RadioButton3") + 1))
        self.assertEqual(e.focused(), "RadioButton3")
        for key, chosen in (("ArrowDown", "RadioButton4"), ("ArrowUp", "RadioButton3"), ("ArrowUp", "RadioButton2")):
            e.keys(key)
            self.assertEqual(e.focused(), chosen)
            self.assertTrue(e.checked(chosen), chosen)
        # Info: the focus on its close button, Escape back to "Info".
        e.keys("Tab", "Tab", "Tab")
        self.assertEqual(e.focused(), "Button3")
        e.keys("Enter")
        self.assertTrue(e.shown("Panel11"))
        self.assertEqual(e.focused(), "Button4")
        e.keys("Escape")
        self.assertFalse(e.shown("Panel11"))
        self.assertEqual(e.focused(), "Button3")
        # The station: its first control, and Escape back.
        e.keys("m", held=("Control",))
        e.wait_for("velmoraPage.stationShown === true")
        self.assertEqual(e.focused(), "ScanKindAngle")
        e.keys("Escape")
        e.wait_for("velmoraPage.stationShown === false")
        self.assertEqual(e.focused(), "Button3")
        self.assert_shows(dict(START, **{"--anode": "Cu"}), "copper chosen by the arrows")


class ReadoutTest(EngineTestCase):
    """The cursor readout, with the browser's language's decimal separator."""

    engine_options = {"firefox": {"lang": "de-DE"}, "webkit": {"locale": "de_DE.UTF-8"}}
    separator = ","

    @classmethod
    def setUpClass(cls):
        cls.engine = ENGINE(**cls.engine_options[sys.argv[1]])

    def test_readout_at_pointer_positions(self):
        for (x, y), x_text, height_text in page_test.ReadoutTest.CASES:
            with self.subTest(x=x, y=y):
                self.engine.pointer(self.move_to_diagram(x, y))
                self.assertEqual(self.engine.value("Edit4"), x_text.replace(",", self.separator))
                self.assertEqual(self.engine.value("Edit5"), height_text.replace(",", self.separator))

    def test_the_widest_readout_numbers_show_whole(self):
        # Two digits, the separator and two decimals in the 33-pixel box.
        for (x, y), text in (((313, 490), "15,15"), ((719, 490), "35,45")):
            self.engine.pointer(self.move_to_diagram(x, y))
            self.assertEqual(self.engine.value("Edit4"), text.replace(",", self.separator))
            self.assertLessEqual(self.engine.js(support.TEXT_OVERFLOW_JS, "Edit4"), 0, text)

    def test_bare_window_blanks_the_readout_and_a_held_button_keeps_reading(self):
        e = self.engine
        e.pointer(self.move_to_diagram(10, 490))
        # Right of the diagram's panel, on the window's own surface.
        e.pointer(self.move_to_diagram(732, 300))
        self.assertEqual((e.value("Edit4"), e.value("Edit5")), (page_test.BLANK, page_test.BLANK))
        e.pointer(self.move_to_diagram(10, 490) + [("down",)] + self.move_to_diagram(730, 490))
        # 20 pixels to a degree from the origin column 10.
        self.assertEqual(e.value("Edit4"), "36")
        e.pointer([("up",)])


class EnglishReadoutTest(ReadoutTest):
    engine_options = {"firefox": {"lang": "en-US"}, "webkit": {"locale": "en_US.UTF-8"}}
    separator = "."


class ImportTest(EngineTestCase):
    """The import panel in the engine: the shared set's report page with its
    .txt dropped onto the station shows the page's settings as the file's
    and the preview at the charts' size; Escape closes it, the focus back
    where it was; dropped again and "Übernehmen" clicked, it stands in the
    list as a measured scan."""

    def drop_report_page(self):
        shown = self.engine.js("return velmoraPage.importShown || 0;")
        files = [[p.name, base64.b64encode(p.read_bytes()).decode("ascii")]
                 for p in (import_test.SHARED_SET / "LiF.htm", import_test.SHARED_SET / "LiF.txt")]
        self.engine.js(import_test.DROP_JS, files)
        self.engine.wait_for(f"velmoraPage.importShown === {shown + 1}")

    def test_a_report_page_dropped_onto_the_station_is_taken_as_measured(self):
        e = self.engine
        e.keys("m", held=("Control",))
        e.wait_for("velmoraPage.stationShown === true")
        self.drop_report_page()
        self.assertEqual(e.js("return [0, 1, 2].map((c) => {"
                              "  const cell = document.getElementById('velmora-import-cell-0-' + c);"
                              "  return [cell.value, document.getElementById(cell.id + '-source').textContent];"
                              "});"), [["35", "aus der Datei"], ["1", "aus der Datei"], ["5", "aus der Datei"]])
        self.assertEqual(e.js("const c = document.getElementById('velmora-import-preview'); return [c.width, c.height];"),
                         [560, 400])
        e.keys("Escape")
        self.assertFalse(e.shown("velmora-import"))
        self.assertEqual(e.focused(), "ScanKindAngle")
        self.drop_report_page()
        e.click("#velmora-import-take")
        e.wait_for("document.querySelectorAll('#ScanList .line').length === 1")
        self.assertEqual(e.js("return document.querySelector('#ScanList .line .text').textContent;"),
                         "1  gemessen: Mo 35 kV, LiF.txt")
        self.assertFalse(e.shown("velmora-import"))


class CLocaleTest(EngineTestCase):
    """WebKitGTK under C.UTF-8, the locale of many minimal systems, reports
    the language tag "C": the page starts with the decimal point."""

    engine_options = {"locale": "C.UTF-8"}

    def test_page_starts_with_the_decimal_point(self):
        e = self.engine
        self.assertEqual(e.js("return navigator.language;"), "C")
        self.assertEqual(e.presentations(), 1)
        self.assert_shows(dict(START), "start")
        e.pointer(self.move_to_diagram(11, 490))
        self.assertEqual(e.value("Edit4"), "0.05")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]])
