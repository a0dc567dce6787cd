#!/usr/bin/env python3
"""The page on phones and tablets, in headless Chromium's mobile emulation
with touch: one page load per screen, a table of checks on each.

PhoneTest        390 x 844 at ratio 3, turned to 844 x 390 during a scan: the
                 compact arrangement, every control's target, text and
                 reach, the diagram at the full width and drawn sharp, a
                 Duane-Hunt series measured and evaluated by taps and drags
                 alone, the scan and the focus kept across the turn; then
                 the info and data pages as text to scroll through, held
                 upright and sideways; the station's settings, each caption
                 with its box and unit; the import panel, the report's
                 head, the print view and the worksheet's dialogs by taps.
TabletTest       768 x 1024 at ratio 2: the same checks, axe-core clean, the
                 menu's "Kompakte Anordnung" in both directions.
SidewaysTest     1024 x 768: the window's arrangement, pixel for pixel the
                 desktop's, with the station as a drawer so that the
                 diagram, the voltage slider and "Start" show together,
                 its controls at touch size.

Run one group:  compact_test.py PhoneTest
"""

import base64
import unittest

import browser_support as support
from access_test import AXE, HEADING_GREY
from import_test import DROP_JS, SHARED_SET

# The counts' draws from a fixed sequence: every run measures the same.
FIXED_DRAWS = """
let velmoraDraw = 12345;
crypto.getRandomValues = (array) => {
  for (let i = 0; i < array.length; i += 1) {
    velmoraDraw = (velmoraDraw * 1103515245 + 12345) % 2147483648;
    array[i] = velmoraDraw;
  }
  return array;
};"""

# What a thumb could tap or drag on the screen shown: the controls that
# take input and show (not hidden, not under a cover), the tabs and the
# back button; each with its box in CSS pixels, scrolled to.
TARGETS_JS = """
const kinds = new Set(['RadioButton', 'CheckBox', 'PushButton', 'EditBox', 'ScrollBar', 'UpDown', 'ListBox',
                       'PaintBox']);
const shown = (e) => e.getClientRects().length > 0 && !e.closest('[inert]');
const list = velmoraPage.controls.filter((c) => c && c.element && kinds.has(c.row.kind) && shown(c.element))
  .map((c) => c.element);
for (const part of document.querySelectorAll('#velmora-window .scrollbar .part, #velmora-station .scrollbar .part,'
                                             + ' #velmora-tabs button')) {
  if (shown(part)) list.push(part);
}
return list.map((e) => {
  const r = e.getBoundingClientRect();
  return {name: e.id || e.className, width: r.width, height: r.height};
});
"""

# Every text on the screen shown smaller than 12 CSS px: [where, px].
SMALL_TEXT_JS = """
const found = [];
const walker = document.createTreeWalker(document.getElementById('velmora-frame'), NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  const e = node.parentElement;
  if (!node.textContent.trim() || e.getClientRects().length === 0 || e.closest('[inert]')) continue;
  const px = parseFloat(getComputedStyle(e).fontSize);
  if (px < 12) found.push([e.id || e.className, px]);
}
for (const e of document.querySelectorAll('#velmora-frame input')) {
  if (e.getClientRects().length === 0 || e.closest('[inert]')) continue;
  const px = parseFloat(getComputedStyle(e).fontSize);
  if (px < 12) found.push([e.id, px]);
}
return found;
"""

# What of a dialog (arguments[0], a selector) a phone could not use: what
# reaches beyond the screen's sides (outside a box of its own that scrolls
# sideways), each control a finger takes (a box in
# its label: the label) under 44 x 44, each text under 12 px; and whether
# it holds the focus.
DIALOG_JS = """
const root = document.querySelector(arguments[0]);
const width = document.documentElement.clientWidth;
const found = {wide: [], small: [], text: [], focusInside: root.contains(document.activeElement)};
for (const e of [root, ...root.querySelectorAll('*')]) {
  if (e.getClientRects().length === 0) continue;
  const r = e.getBoundingClientRect();
  const name = e.tagName + '#' + e.id + '.' + e.className;
  // A box that scrolls sideways on its own (a wide table's) holds what
  // lies beyond it: the box is what must fit.
  let inBox = false;
  for (let a = e.parentElement; a && a !== root; a = a.parentElement) {
    if (['auto', 'scroll'].includes(getComputedStyle(a).overflowX)) inBox = true;
  }
  if (!inBox && (r.right > width + 0.5 || r.left < -0.5)) found.wide.push(name);
  if (e !== root && e.matches('button, input, select, textarea, a[href]')) {
    const target = (e.closest('label') || e).getBoundingClientRect();
    if (target.width < 44 - 0.01 || target.height < 44 - 0.01) found.small.push(name);
  }
  const px = parseFloat(getComputedStyle(e).fontSize);
  const text = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
  if ((text || e.matches('input, textarea')) && px < 12) found.text.push(name + ' ' + px);
}
return found;
"""

# Whether a tap at the element's middle reaches it (after scrolling it
# into view, as a thumb would): the names of those it does not.
UNREACHED_JS = """
const unreached = [];
for (const name of arguments[0]) {
  const e = document.getElementById(name);
  e.scrollIntoView({block: 'center'});
  const r = e.getBoundingClientRect();
  const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  if (!hit || !(hit === e || e.contains(hit))) unreached.push(name + ' under ' + (hit ? hit.id || hit.className : '-'));
}
window.scrollTo(0, 0);
return unreached;
"""


class CompactTestCase(unittest.TestCase):
    maxDiff = None
    width, height, ratio = 390, 844, 3

    @classmethod
    def setUpClass(cls):
        cls.browser = support.Browser(width=cls.width, height=cls.height)
        cls.emulate(cls.width, cls.height)
        cls.browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        cls.fixed = cls.browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIXED_DRAWS})
        cls.browser.open()
        cls.browser.js("localStorage.clear();")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    @classmethod
    def emulate(cls, width, height):
        cls.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": cls.ratio, "mobile": True,
            "screenOrientation": {"type": "portraitPrimary" if height > width else "landscapePrimary",
                                  "angle": 0 if height > width else 90}})

    # --- Touch ---

    def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "id": 1}]
        self.browser.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def middle(self, name):
        """The element scrolled to the middle of the screen, its middle."""
        r = self.browser.js("const e = document.getElementById(arguments[0]); e.scrollIntoView({block: 'center'});"
                            "const r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
                            name)
        return r[0], r[1]

    def tap(self, name):
        x, y = self.middle(name)
        self.touch("touchStart", x, y)
        self.touch("touchEnd", x, y)

    def drag(self, name, to_x):
        """The scroll bar's thumb taken with a finger to x on the screen."""
        self.middle(name)
        x, y = self.browser.js("const t = document.querySelector('#' + arguments[0] + ' .thumb');"
                               "const r = t.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
                               name)
        self.touch("touchStart", x, y)
        for k in range(1, 9):
            self.touch("touchMove", x + (to_x - x) * k / 8, y)
        self.touch("touchEnd", to_x, y)

    def set_voltage(self, tenths):
        """The voltage by a drag of the slider's thumb, then taps on its
        arrows to the exact tenth."""
        b = self.browser
        row = b.js("return velmoraPage.byName.get('ScrollBar1').row;")
        left, width = b.js("const r = document.getElementById('ScrollBar1').getBoundingClientRect();"
                           "return [r.left, r.width];")
        fraction = (tenths - row["minimum"]) / (row["maximum"] - row["minimum"])
        # The thumb's middle: one target from each end of its travel.
        self.drag("ScrollBar1", left + 66 + fraction * (width - 132))
        for _ in range(16):
            at = b.position("ScrollBar1")
            if at == tenths:
                break
            x, y = b.js("const a = document.querySelector(arguments[0]); a.scrollIntoView({block: 'center'});"
                        "const r = a.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
                        "#ScrollBar1 .arrow." + ("right" if at < tenths else "left"))
            self.touch("touchStart", x, y)
            self.touch("touchEnd", x, y)
        self.assertEqual(b.position("ScrollBar1"), tenths)

    def open_station(self):
        """The station, as Ctrl+M or the menu's "Messplatz …" opens it."""
        self.browser.js("document.dispatchEvent(new KeyboardEvent('keydown', {key: 'm', ctrlKey: true}));")

    # --- The checks of the compact arrangement ---

    def assert_compact_screen(self, screen):
        b = self.browser
        with self.subTest(screen=screen, check="compact"):
            self.assertTrue(b.js("return velmoraPage.compact.on;"))
        width = b.js("return document.documentElement.clientWidth;")
        with self.subTest(screen=screen, check="no sideways scrolling"):
            self.assertLessEqual(b.js("return document.documentElement.scrollWidth;"), width)
        if screen == "window":
            with self.subTest(screen=screen, check="the diagram at the full width, sharp"):
                shown, backing, dpr = b.js("const c = document.getElementById('PaintBox1');"
                                           "return [c.getBoundingClientRect().width, c.width, devicePixelRatio];")
                self.assertAlmostEqual(shown, width, delta=1)
                self.assertAlmostEqual(backing, shown * dpr, delta=2 * dpr)
        with self.subTest(screen=screen, check="targets of 44 x 44"):
            targets = b.js(TARGETS_JS)
            self.assertTrue(targets)
            small = [t for t in targets if t["width"] < 44 - 0.01 or t["height"] < 44 - 0.01]
            self.assertEqual(small, [])
        with self.subTest(screen=screen, check="text of 12 px"):
            self.assertEqual(b.js(SMALL_TEXT_JS), [])
        with self.subTest(screen=screen, check="every control reached by a tap"):
            names = b.js("return velmoraPage.controls.filter((c) => c && c.element && c.row.tab >= 0 "
                         "&& c.row.kind !== 'Panel' && c.element.getClientRects().length && !c.element.closest('[inert]'))"
                         ".map((c) => c.row.name);")
            self.assertTrue(names)
            self.assertEqual(b.js(UNREACHED_JS, names), [])

    def findings(self):
        b = self.browser
        b.js(AXE.read_text())
        return b.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const headings = velmoraPage.layout.controls.concat(velmoraPage.station.layout ?
                velmoraPage.station.layout.controls : [])
                .filter((row) => row.kind === 'Label' && row.colour === arguments[0]).map((row) => '#' + row.name);
            const serious = (r) => r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
                .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
            (async () => {
              const all = await axe.run(document, {rules: {'color-contrast': {enabled: false}}});
              const contrast = await axe.run({include: [document], exclude: headings.map((h) => [h])},
                                             {runOnly: ['color-contrast']});
              done([...serious(all), ...serious(contrast)]);
            })();""", HEADING_GREY)


class PhoneTest(CompactTestCase):
    def test_a_duane_hunt_series_by_touch_and_the_phone_turned_mid_scan(self):
        b = self.browser
        self.assert_compact_screen("window")
        # The anode, the filter and its foil by taps.
        self.tap("RadioButton2")
        self.assertTrue(b.checked("RadioButton2"))
        # The foils and the curves lie under their covers while the filter
        # is off: hidden, with the curves' block, until it is on.
        covered = ["RadioButton25", "RadioButton11", "ScrollBar4", "RadioButton14", "Panel3"]
        self.assertEqual([name for name in covered if b.shown(name)], [])
        self.tap("CheckBox1")
        self.assertTrue(b.checked("CheckBox1"))
        self.assertEqual([name for name in covered if not b.shown(name)], [])
        self.tap("RadioButton11")
        self.assertTrue(b.checked("RadioButton11"))
        self.tap("CheckBox1")
        self.tap("RadioButton3")
        # A touch along the diagram drives the readout.
        x, y = self.middle("PaintBox1")
        before = b.js("return document.getElementById('Edit5').value;")
        self.touch("touchStart", x - 60, y)
        self.touch("touchMove", x + 40, y)
        self.touch("touchEnd", x + 40, y)
        self.assertNotEqual(b.js("return document.getElementById('Edit5').value;"), before)
        # The station on its own screen, by the menu's long press.
        for k, kilovolts in enumerate((20, 23, 26, 29, 32)):
            with self.subTest(kilovolts=kilovolts):
                if k:
                    self.tap("velmora-tab-window")
                    self.assertEqual(b.js("return velmoraPage.compact.screen;"), "window")
                self.set_voltage(kilovolts * 10)
                if k == 0:
                    self.open_station()
                    b.wait_for("velmoraPage.compact.screen === 'station'")
                    self.assert_compact_screen("station")
                    self.tap("SpeedInstant")
                else:
                    self.tap("velmora-tab-station")
                self.assertEqual(b.js("return velmoraPage.compact.screen;"), "station")
                self.tap("StartButton")
                b.wait_for(f"document.getElementById('StationMessage').textContent.startsWith('Messung {k + 1} fertig')")
        # A scan at a tenth of the speed, and the phone turned while it runs:
        # the scan goes on, its points and the focus kept.
        self.tap("Speed10")
        self.tap("StartButton")
        b.wait_for("velmoraPage.module.ccall('velmora_station_running', 'number', [], []) === 1")
        b.js("document.getElementById('StopButton').focus();")
        self.emulate(844, 390)
        b.wait_for("document.documentElement.clientWidth === 844")
        b.wait_for("velmoraPage.compact.on")
        self.assertEqual(b.js("return document.activeElement.id;"), "StopButton")
        self.assertEqual(b.js("return velmoraPage.compact.screen;"), "station")
        self.assertEqual(b.js("return velmoraPage.module.ccall('velmora_station_running', 'number', [], []);"), 1)
        self.assert_compact_screen("station")
        # Resized to where the window fits, and back: the window's
        # arrangement and the compact one again, the scan running on, the
        # settings and the focus kept.
        for width, height, compact in ((1280, 900, False), (390, 844, True)):
            with self.subTest(width=width, height=height):
                self.emulate(width, height)
                b.wait_for(f"document.documentElement.clientWidth === {width}")
                b.wait_for(f"velmoraPage.compact.on === {str(compact).lower()}")
                self.assertEqual(b.js("return document.activeElement.id;"), "StopButton")
                self.assertEqual(b.js("return velmoraPage.module.ccall('velmora_station_running', 'number', [], []);"), 1)
                self.assertEqual(b.position("ScrollBar1"), 320)
                self.assertTrue(b.checked("RadioButton3"))
        self.assertEqual(b.js("return velmoraPage.compact.screen;"), "station")
        self.tap("StopButton")
        self.assertIn("6", b.js("return document.getElementById('ScanList').textContent;"))
        # The evaluation by taps: the Duane-Hunt fit gives h.
        self.tap("EvaluationButton")
        b.wait_for("document.getElementById('EvaluateDuaneHunt').getClientRects().length > 0")
        self.tap("EvaluateDuaneHunt")
        self.assertRegex(b.js("return document.getElementById('EvaluationResult').textContent;"),
                         r"^h = \(6,\d\d ± 0,\d\d\)·10⁻³⁴ J·s")
        self.assert_compact_screen("station")
        # Held sideways, the window's screen too.
        self.emulate(844, 390)
        b.wait_for("document.documentElement.clientWidth === 844")
        self.tap("velmora-tab-window")
        self.assert_compact_screen("window")

    def test_b_the_info_and_data_pages_as_text_to_scroll_through(self):
        b = self.browser
        # The boxes that scroll sideways on their own, at each width: the
        # data page's two tables (the lines' energies, the filters' edges),
        # whose columns do not fit a phone held upright; none once turned.
        for width, height, scrolling in ((390, 844, ["lines", "edges"]), (844, 390, [])):
            self.emulate(width, height)
            b.wait_for(f"document.documentElement.clientWidth === {width}")
            if b.shown("velmora-tab-window"):
                self.tap("velmora-tab-window")
            for opener, picture, closer in (("Button3", "Image2", "Button4"), ("Button5", "Image5", "Button6")):
                with self.subTest(width=width, picture=picture):
                    self.tap(opener)
                    b.wait_for(f"document.getElementById('{picture}').getClientRects().length > 0")
                    if picture == "Image5":
                        # Measured by the page once the table has its size.
                        b.wait_for(f"[...document.querySelectorAll('#{picture} table')]"
                                   f".filter((t) => t.tabIndex === 0).length === {len(scrolling)}")
                    sheet = b.js("const e = document.getElementById(arguments[0]); const r = e.getBoundingClientRect();"
                                 "return {width: r.width, height: r.height, transform: getComputedStyle(e).transform,"
                                 " own: [...e.querySelectorAll('*')].filter((c) => c.scrollWidth > c.clientWidth + 1"
                                 " && getComputedStyle(c).overflowX === 'auto').map((c) => c.tagName),"
                                 " focusable: [...e.querySelectorAll('table')].filter((c) => c.tabIndex === 0).length};",
                                 picture)
                    page_wide = b.js("return document.documentElement.scrollWidth;")
                    small = b.js(SMALL_TEXT_JS)
                    self.tap(closer)
                    self.assertFalse(b.shown(picture))
                    # Text in the page's flow, as wide as the screen and
                    # longer than it, not a rectangle scaled down.
                    self.assertEqual(sheet["transform"], "none")
                    self.assertLessEqual(sheet["width"], width)
                    self.assertGreater(sheet["width"], width - 48)
                    self.assertGreater(sheet["height"], height if picture == "Image2" else 300)
                    self.assertLessEqual(page_wide, width)
                    self.assertEqual(small, [])
                    self.assertEqual(sheet["own"], ["TABLE"] * len(scrolling) if picture == "Image5" else [])
                    # A table that scrolls sideways takes the focus, for the arrow keys.
                    self.assertEqual(sheet["focusable"], len(scrolling) if picture == "Image5" else 0)

    def test_c_the_import_panel_the_report_and_the_worksheet_by_taps(self):
        b = self.browser
        self.emulate(390, 844)
        b.wait_for("document.documentElement.clientWidth === 390")
        b.driver.execute_async_script("window.scrollTo(0, 0); requestAnimationFrame(() => requestAnimationFrame("
                                      "arguments[arguments.length - 1]));")
        usable = {"wide": [], "small": [], "text": [], "focusInside": True}

        def assert_usable(selector):
            with self.subTest(dialog=selector):
                self.assertEqual(b.js(DIALOG_JS, selector), usable)
                self.assertLessEqual(b.js("return document.documentElement.scrollWidth;"), 390)

        # The report of the evaluation measured above: its head, then the
        # print view; Escape back to the button.
        self.tap("velmora-tab-station")
        b.wait_for("velmoraPage.compact.screen === 'station'")
        # The scan's settings: each caption on the line of its box, just
        # before it, its unit just after it.
        for caption, box, unit in (("FromLabel", "FromEdit", "FromUnit"), ("ToLabel", "ToEdit", "ToUnit"),
                                   ("StepLabel", "StepEdit", "StepUnit"), ("GateLabel", "GateEdit", "GateUnit"),
                                   ("SeedLabel", "SeedEdit", None)):
            with self.subTest(box=box):
                boxes = b.js("return arguments[0].map((n) => n && document.getElementById(n).getBoundingClientRect()"
                             ".toJSON());", [caption, box, unit])
                middle = lambda r: r["top"] + r["height"] / 2
                self.assertAlmostEqual(middle(boxes[0]), middle(boxes[1]), delta=4)
                self.assertLessEqual(boxes[0]["right"], boxes[1]["left"])
                self.assertLess(boxes[1]["left"] - boxes[0]["left"], 390 / 2)
                if unit:
                    self.assertAlmostEqual(middle(boxes[2]), middle(boxes[1]), delta=4)
                    self.assertLessEqual(boxes[1]["right"], boxes[2]["left"])
                    self.assertLess(boxes[2]["left"] - boxes[1]["right"], 24)
        self.tap("PrintReportButton")

        b.wait_for("document.activeElement && document.activeElement.id === 'velmora-report-head-names'")
        assert_usable("#velmora-report-head")
        self.tap("velmora-report-head-ok")
        b.wait_for("document.getElementById('velmora-paper')")
        assert_usable("#velmora-paper")
        # The sheet's charts narrowed with the screen.
        self.assertEqual(b.js("return [...document.querySelectorAll('.velmora-paper-sheet img')]"
                              ".filter((i) => i.getBoundingClientRect().right > 390).length;"), 0)
        self.tap("velmora-paper-close")
        b.wait_for("!document.getElementById('velmora-paper')")
        self.assertEqual(b.js("return document.activeElement.id;"), "PrintReportButton")
        self.tap("CloseEvaluationButton")
        # A report page with its .txt dropped on the station: the panel
        # over the screen, its preview at the screen's width at most and
        # drawn for its pixels.
        paths = [SHARED_SET / "LiF.htm", SHARED_SET / "LiF.txt"]
        b.js(DROP_JS, [[p.name, base64.b64encode(p.read_bytes()).decode("ascii")] for p in paths])
        b.wait_for("document.getElementById('velmora-import') && !document.getElementById('velmora-import').hidden")
        assert_usable("#velmora-import")
        # Over the whole screen, the tabs out of reach while it stands.
        self.assertEqual(b.js("return document.getElementById('velmora-import').getBoundingClientRect().top;"), 0)
        self.assertFalse(b.shown("velmora-tabs"))
        shown, backing, dpr = b.js("const c = document.getElementById('velmora-import-preview');"
                                   "return [c.getBoundingClientRect().width - 2, c.width, devicePixelRatio];")
        self.assertLessEqual(shown, 390)
        self.assertAlmostEqual(backing, shown * dpr, delta=dpr)
        self.tap("velmora-import-cancel")
        self.assertFalse(b.shown("velmora-import"))
        # The worksheet: a state added by the menu, the worksheet shown.
        self.tap("velmora-tab-window")
        for command, dialog in (("addToWorksheet", "#velmora-worksheet-add"), ("worksheet", "#velmora-worksheet")):
            b.js("document.getElementById('PaintBox1').dispatchEvent("
                 "new MouseEvent('contextmenu', {bubbles: true, clientX: 50, clientY: 150}));")
            b.js(f"document.querySelector('[data-command=\"{command}\"]').click();")
            b.wait_for(f"document.querySelector('{dialog}')")
            assert_usable(dialog)
            if command == "addToWorksheet":
                b.js("document.getElementById('velmora-worksheet-add-title').value = 'Kupfer';"
                     "document.getElementById('velmora-worksheet-add-address').value = arguments[0];",
                     "https://schule.example/velmora.html")
                self.tap("velmora-worksheet-add-ok")
                b.wait_for("!document.getElementById('velmora-worksheet-add')")
        self.tap("velmora-worksheet-close")
        b.wait_for("!document.getElementById('velmora-worksheet')")


class TabletTest(CompactTestCase):
    width, height, ratio = 768, 1024, 2

    def test_upright_compact_and_clean(self):
        b = self.browser
        self.assert_compact_screen("window")
        with self.subTest(check="axe"):
            self.assertEqual(self.findings(), [])
        with self.subTest(check="no half of the screen empty"):
            self.assertGreater(b.js("return document.documentElement.scrollHeight;"), 1024)
        # The menu's entry in both directions, the choice in the state text.
        for command, compact, state in (("compactLayout", False, "layout=window"), ("compactLayout", True, "layout=compact")):
            b.js("velmoraPage.module; document.getElementById('PaintBox1').dispatchEvent("
                 "new MouseEvent('contextmenu', {bubbles: true, clientX: 50, clientY: 50}));")
            b.js(f"document.querySelector('[data-command=\"{command}\"]').click();")
            self.assertEqual(b.js("return velmoraPage.compact.on;"), compact)
            b.wait_for(f"location.hash.includes('{state}')")


class SidewaysTest(CompactTestCase):
    width, height, ratio = 1024, 768, 1

    def test_the_window_with_the_station_as_a_drawer(self):
        b = self.browser
        self.assertFalse(b.js("return velmoraPage.compact.on;"))
        # The window's arrangement as on the desktop.
        self.assertEqual(b.js("return [...document.querySelectorAll('.velmora-block-title')].length;"), 0)
        self.assertEqual(b.js("const r = document.getElementById('ScrollBar1').getBoundingClientRect();"
                              "return [r.left, r.top, r.width, r.height];"), [24, 614, 241, 12])
        self.open_station()
        b.wait_for("!document.getElementById('velmora-station').hidden")
        self.assertEqual(b.js("return window.scrollY;"), 0)
        for name in ("PaintBox1", "ScrollBar1", "StartButton"):
            with self.subTest(name=name):
                self.assertEqual(b.js(UNREACHED_JS.replace("e.scrollIntoView({block: 'center'});", ""), [name]), [])
        # The drawer's controls at touch size, not the station scaled down:
        # each target of 44 x 44, the drawer inside the screen.
        with self.subTest(check="the drawer's targets"):
            station_only = TARGETS_JS.replace("shown(c.element))", "shown(c.element) && c.element.closest('#velmora-station'))")
            targets = b.js(station_only.replace("#velmora-window .scrollbar .part, ", ""))
            self.assertGreater(len(targets), 20)
            self.assertEqual([t for t in targets if t["width"] < 44 - 0.01 or t["height"] < 44 - 0.01], [])
            drawer = b.js("return document.getElementById('velmora-station').getBoundingClientRect().toJSON();")
            self.assertLessEqual(drawer["right"], 1024)
            self.assertLessEqual(drawer["bottom"], 768)
            self.assertEqual(b.js("return [document.documentElement.scrollWidth, document.documentElement.scrollHeight];"),
                             [1024, 768])
        self.tap("StartButton")
        b.wait_for("velmoraPage.module.ccall('velmora_station_running', 'number', [], []) === 1"
                   " || document.getElementById('StationMessage').textContent.includes('fertig')")


if __name__ == "__main__":
    unittest.main()
