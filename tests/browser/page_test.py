#!/usr/bin/env python3
"""The page velmora.html in a real browser (headless Chromium driven by
Selenium): real pointer input on the controls' elements, and after each
change the diagram on the canvas compared byte for byte with the native
export tool's diagram of the same state.

Run one group:  page_test.py EventChainTest
The page and the export tool are found in build/ unless VELMORA_PAGE and
VELMORA_EXPORT name them.
"""

import base64
import pathlib
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser_support as support
import page_text

DIAGRAM_LEFT, DIAGRAM_TOP = 8, 8  # the paint box's corner on the page: Panel2 (8, 6) + (0, 2)
BLANK = "     "


class PageTestCase(unittest.TestCase):
    """A browser for the class, a fresh page for each test."""

    lang = "de-DE"
    width, height = 1100, 800
    flags = ()  # Chromium's, beside the usual ones

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory(prefix="velmora-downloads-")
        cls.browser = support.Browser(lang=cls.lang, width=cls.width, height=cls.height,
                                      download_dir=cls.downloads.name, flags=cls.flags)
        cls.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": cls.width, "height": cls.height, "deviceScaleFactor": 1,
                                            "mobile": False})

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.downloads.cleanup()

    def setUp(self):
        self.browser.open()

    def tearDown(self):
        self.assertEqual(self.browser.console_errors(), [], "errors or warnings in the browser console")

    # --- helpers ---

    def click(self, name, css=None):
        element = self.browser.element(name) if css is None else self.browser.driver.find_element(By.CSS_SELECTOR, css)
        ActionChains(self.browser.driver).move_to_element(element).click().perform()

    def click_at(self, name, dx, dy):
        """A click dx, dy pixels off the middle of the element."""
        ActionChains(self.browser.driver).move_to_element_with_offset(self.browser.element(name), dx, dy).click().perform()

    def assert_diagram_is_native(self, **export):
        shown = self.browser.canvas_rgb()
        args = support.export_arguments(self.browser, **export) + support.page_language_arguments(self.browser)
        native = support.native_rgb(args)
        self.assertEqual(support.differing_pixels(shown, native), 0,
                         f"canvas differs from velmora-export {' '.join(args)}")

    def text(self, name):
        return self.browser.js("return document.getElementById(arguments[0]).value;", name)

    def move_to_diagram(self, x, y, actions=None):
        """The pointer onto pixel (x, y) of the diagram, from the page's corner."""
        actions = actions or ActionChains(self.browser.driver)
        body = self.browser.driver.find_element(By.TAG_NAME, "body")
        # Offsets count from the middle of the element.
        rect = self.browser.js("const r = document.body.getBoundingClientRect(); return [r.width, r.height];")
        actions.move_to_element_with_offset(body, DIAGRAM_LEFT + x - int(rect[0] / 2),
                                            DIAGRAM_TOP + y - int(rect[1] / 2))
        return actions


class StartTest(PageTestCase):
    def test_first_diagram_is_the_native_start_state(self):
        b = self.browser
        self.assertEqual(b.presentations(), 1)
        for name, checked in (("RadioButton3", True), ("RadioButton6", True), ("RadioButton19", True),
                              ("RadioButton14", True), ("RadioButton9", True), ("CheckBox1", False)):
            self.assertEqual(b.checked(name), checked, name)
        self.assertEqual(b.position("ScrollBar1"), 350)
        self.assertEqual(self.text("Edit1"), "35")
        self.assert_diagram_is_native()

    def test_starts_in_a_browser_that_cannot_unpack_gzip_itself(self):
        # Browsers before 2023 (Safari before 16.4) have no DecompressionStream
        # for the page's compressed module: the library at the page's end
        # unpacks it there.
        driver = self.browser.driver
        script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": "delete window.DecompressionStream;"})
        try:
            self.browser.open()
            self.assertEqual(self.browser.js("return typeof DecompressionStream;"), "undefined")
            self.assertEqual(self.browser.presentations(), 1)
            self.assert_diagram_is_native()
        finally:
            driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})

    def test_every_control_is_an_element_in_its_parent_stacked_as_on_the_desktop(self):
        layout = self.browser.js("return velmoraPage.layout;")
        for row in layout["controls"]:
            parent = self.browser.js("return document.getElementById(arguments[0]).parentElement.id;", row["name"])
            self.assertEqual(parent, row["parent"] or "velmora-window", row["name"])
        # Within each parent, by z-index (the document's order is the
        # keyboard's): every picture-type control beneath every window-type
        # one, otherwise in creation order.
        by_name = {row["name"]: row for row in layout["controls"]}
        for parent in {row["parent"] for row in layout["controls"]}:
            order = self.browser.js("return [...document.getElementById(arguments[0]).children]"
                                    ".sort((a, b) => getComputedStyle(a).zIndex - getComputedStyle(b).zIndex)"
                                    ".map(e => e.id);", parent or "velmora-window")
            kinds = [by_name[name]["pictureType"] for name in order]
            self.assertEqual(kinds, sorted(kinds, reverse=True), f"stacking in {parent or 'the window'}")
            created = [row["name"] for row in layout["controls"] if row["parent"] == parent]
            for picture_type in (True, False):
                self.assertEqual([n for n in order if by_name[n]["pictureType"] == picture_type],
                                 [n for n in created if by_name[n]["pictureType"] == picture_type])

    def test_controls_stand_at_their_layout_places(self):
        for name, left, top, width, height in (("Panel1", 8, 542, 657, 169), ("ScrollBar1", 24, 614, 241, 12),
                                               ("PaintBox1", 8, 8, 720, 520), ("Button2", 864, 669, 113, 25),
                                               ("RadioButton16", 880, 382, 120, 41)):
            rect = self.browser.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                                   "return [r.left, r.top, r.width, r.height];", name)
            self.assertEqual(rect, [left, top, width, height], name)

    def test_tab_order_follows_the_layout(self):
        # The layout's order, panel by panel as they stand on screen, of the
        # controls that show and lie under no cover, a radio group at its
        # checked member.
        order = self.browser.js("return velmoraPage.layout.focusOrder;")
        body = self.browser.driver.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.TAB)
        visited = []
        for _ in range(8):
            visited.append(self.browser.js("return document.activeElement.id;"))
            ActionChains(self.browser.driver).send_keys(Keys.TAB).perform()
        reached = [name for name in order if self.browser.js(
            "const e = document.getElementById(arguments[0]);"
            "return e.getClientRects().length > 0 && !e.closest('[inert]') && e.tabIndex === 0;", name)]
        self.assertEqual(visited, reached[:8])
        self.assertEqual(visited, ["PaintBox1", "Edit5", "Edit4", "CheckBox1", "RadioButton19", "ScrollBar1", "Edit1",
                                   "ScrollBar2"])

    def test_hints_only_where_the_layout_shows_them(self):
        self.assertEqual(self.browser.element("RadioButton11").get_attribute("title"), "Filter für Kupferanode")
        # The tube current's slider: its current in mA, which no box shows.
        self.assertEqual(self.browser.element("ScrollBar2").get_attribute("title"), "0,62 mA")
        self.assertIn(self.browser.element("ScrollBar1").get_attribute("title"), ("", None))


# The desktop's event chains, by real clicks: what comes before, what the
# user does, how many sweeps follow, and what shows afterwards.
ARROW_RIGHT = "#ScrollBar1 .arrow.right"
UPDOWN_RIGHT = "#UpDown1 .arrow.right"
UPDOWN_LEFT = "#UpDown1 .arrow.left"
CHAINS = [
    # name, before, act, sweeps, (control, checked) or (control, position) afterwards
    ("filter on via the heading", [], ["Label12"], 1, {"CheckBox1": True}),
    ("filter off via the heading", ["Label12"], ["Label12"], 1, {"CheckBox1": False}),
    ("filter material", ["Label12"], ["RadioButton26"], 1, {"RadioButton26": True, "RadioButton9": False}),
    ("curve choice", ["Label12"], ["RadioButton16"], 1, {"RadioButton16": True, "RadioButton14": False}),
    ("filter off forces Spektrum", ["Label12", "RadioButton15"], ["CheckBox1"], 2,
     {"CheckBox1": False, "RadioButton14": True}),
    ("covered material not reached", [], ["RadioButton26"], 0, {"RadioButton26": False}),
    ("energy axis", [], ["RadioButton24"], 1, {"RadioButton24": True, "RadioButton19": False}),
    ("energy scale 2", ["RadioButton24"], [UPDOWN_RIGHT], 1, {"UpDown1": 2}),
    ("energy scale down at 1", ["RadioButton24"], [UPDOWN_LEFT], 0, {"UpDown1": 1}),
    ("wavelength axis", [], ["RadioButton18"], 1, {"RadioButton18": True}),
    ("anode", [], ["RadioButton20"], 1, {"RadioButton20": True, "RadioButton3": False}),
    ("checked anode again", [], ["RadioButton3"], 0, {"RadioButton3": True}),
    ("crystal", [], ["RadioButton8"], 1, {"RadioButton8": True, "RadioButton6": False}),
    ("+ 2mm Alu with the copper foil", ["Label12"], ["CheckBox2"], 1, {"CheckBox2": True}),
    ("slider arrow", [], [ARROW_RIGHT], 1, {"ScrollBar1": 351}),
    ("other headings do nothing", [], ["Label11", "Label10"], 0, {}),
]


class EventChainTest(PageTestCase):
    def act(self, step):
        if step.startswith("#"):
            self.click(None, css=step)
        else:
            self.click(step)

    def test_chains_sweep_and_show_as_on_the_desktop(self):
        for name, before, act, sweeps, after in CHAINS:
            with self.subTest(name):
                self.browser.open()
                for step in before:
                    self.act(step)
                count = self.browser.presentations()
                for step in act:
                    self.act(step)
                self.assertEqual(self.browser.presentations() - count, sweeps)
                for control, value in after.items():
                    if isinstance(value, bool):
                        self.assertEqual(self.browser.checked(control), value, control)
                    else:
                        self.assertEqual(self.browser.position(control), value, control)
                self.assert_diagram_is_native()

    def test_covers_follow_the_filter_and_the_axis(self):
        b = self.browser
        self.assertTrue(b.shown("Panel8") and b.shown("Panel9") and not b.shown("Panel13"))
        self.click("Label12")
        self.assertFalse(b.shown("Panel8") or b.shown("Panel9"))
        self.click("RadioButton24")
        self.assertTrue(b.shown("Panel13") and b.shown("UpDown1"))
        self.click("RadioButton19")
        self.assertFalse(b.shown("Panel13") or b.shown("UpDown1"))

    def test_trough_click_steps_towards_the_pointer(self):
        # ScrollBar2's thumb stands near its left end; the middle is trough.
        self.click_at("ScrollBar2", 0, 0)
        self.assertEqual(self.browser.position("ScrollBar2"), 41)
        self.assert_diagram_is_native()

    def test_keyboard_on_scroll_bar_and_mark_buttons(self):
        b = self.browser
        bar = b.element("ScrollBar1")
        for key, position in ((Keys.ARROW_RIGHT, 351), (Keys.PAGE_DOWN, 361), (Keys.ARROW_UP, 360),
                              (Keys.PAGE_UP, 350), (Keys.END, 1200), (Keys.HOME, 100)):
            bar.send_keys(key)
            self.assertEqual(b.position("ScrollBar1"), position, key)
        b.element("RadioButton1").send_keys(Keys.SPACE)
        self.assertTrue(b.checked("RadioButton1"))
        # "X10" lies under the filter's cover until the filter is on.
        b.element("CheckBox1").send_keys(Keys.SPACE)
        self.assertTrue(b.checked("CheckBox1"))
        b.element("CheckBox3").send_keys(Keys.SPACE)
        self.assertTrue(b.checked("CheckBox3"))
        self.assert_diagram_is_native(thickness_mm="0.5")  # 5 steps of 0.01 mm, times 10


class ThumbDragTest(PageTestCase):
    def test_dragged_thumb_reports_each_position_and_ends_native(self):
        b = self.browser
        b.js("""window.seenPositions = [];
            new MutationObserver(() => seenPositions.push(document.getElementById('ScrollBar1')
              .getAttribute('aria-valuenow'))).observe(document.getElementById('ScrollBar1'),
              {attributes: true, attributeFilter: ['aria-valuenow']});""")
        count = b.presentations()
        thumb = b.driver.find_element(By.CSS_SELECTOR, "#ScrollBar1 .thumb")
        actions = ActionChains(b.driver).click_and_hold(thumb)
        for _ in range(6):
            actions.move_by_offset(10, 0)
        actions.move_by_offset(0, 40)  # off the bar, the thumb still follows
        actions.release().perform()
        seen = b.js("return seenPositions.map(Number);")
        self.assertGreaterEqual(len(set(seen)), 6, seen)
        self.assertEqual(seen, sorted(seen))
        self.assertGreater(b.position("ScrollBar1"), 350)
        self.assertEqual(b.presentations() - count, len(set(seen)))
        self.assert_diagram_is_native()


class ReadoutTest(PageTestCase):
    # Pixel, then the texts of Edit4 and Edit5 with a German separator, from
    # the readout's own table (tests/form/readout_test.cpp), angle axis.
    CASES = [((10, 490), "0", "0,0"), ((30, 490), "1", "0,0"), ((11, 490), "0,05", "0,0"),
             ((10, 10), "0", "100,0"), ((719, 490), "35,45", "0,0")]
    separator = ","

    def test_readout_at_pointer_positions(self):
        for (x, y), x_text, height_text in self.CASES:
            with self.subTest(x=x, y=y):
                self.move_to_diagram(x, y).perform()
                self.assertEqual(self.text("Edit4"), x_text.replace(",", self.separator))
                self.assertEqual(self.text("Edit5"), height_text.replace(",", self.separator))

    def test_bare_window_blanks_the_readout_and_a_held_button_keeps_reading(self):
        self.move_to_diagram(10, 490).perform()
        # Right of the diagram's panel, on the window's own surface.
        self.move_to_diagram(732, 300).perform()
        self.assertEqual((self.text("Edit4"), self.text("Edit5")), (BLANK, BLANK))
        actions = self.move_to_diagram(10, 490).click_and_hold()
        self.move_to_diagram(730, 490, actions).perform()
        # 20 pixels to a degree from the origin column 10.
        self.assertEqual(self.text("Edit4"), "36")
        ActionChains(self.browser.driver).release().perform()


class EnglishReadoutTest(ReadoutTest):
    lang = "en-US"
    separator = "."


class EnglishPageTest(PageTestCase):
    """The page in a browser whose language is English: the captions, hints,
    menu and messages from the module's English catalogue; lang=de in the
    address turns it German, and the address keeps lang only where it is not
    the browser's."""
    lang = "en-US"

    def caption(self, name):
        return self.browser.element(name).text

    def clipped_labels(self):
        """The labels shown whose one line of text is wider than their box,
        with the widths of text and box."""
        return self.browser.js(
            "return [...document.querySelectorAll('.c.label:not(.wrap)')]"
            ".filter((e) => e.getClientRects().length > 0 && e.scrollWidth > e.clientWidth)"
            ".map((e) => [e.id, e.textContent, e.scrollWidth, e.clientWidth]);")

    def test_the_page_speaks_english_and_lang_de_turns_it_german(self):
        b = self.browser
        self.assertEqual(b.js("return document.documentElement.lang;"), "en")
        for name, caption in (("Label6", "Tube voltage (kV)"), ("Label11", " X-ray tube "),
                              ("RadioButton20", "Tungsten (Z=74)"), ("Label3", "(d = 201.4 pm)"),
                              ("Button1", "Copy diagram"), ("Button5", "Data")):
            self.assertEqual(self.caption(name), caption)
        self.click("RadioButton2")  # copper, by a real click
        self.assertTrue(b.checked("RadioButton2"))
        self.assert_diagram_is_native()
        self.assertNotIn("lang=", b.js("return location.hash;"))
        self.assertEqual(b.js("return velmoraPage.menu.entries.map((e) => e.caption);")[:2],
                         ["Copy diagram", "Save diagram \u2026"])
        self.assertEqual(self.clipped_labels(), [])
        # The overlays show the English pages, and their captions whole.
        for opener, picture, closer in (("Button3", "Image2", "Button4"), ("Button5", "Image5", "Button6")):
            self.click(opener)
            page_text.check(self, b.js(page_text.MEASURE_JS, picture), picture, "en")
            self.assertEqual(self.clipped_labels(), [], opener)
            self.click(closer)

        b.js("location.hash = 'anode=Cu&lang=de';")
        b.wait_for("document.documentElement.lang === 'de' && window.velmoraPage && velmoraPage.ready")
        self.assertEqual(self.caption("Label6"), "Anodenspannung (KV)")
        self.assertEqual(self.caption("Label3"), "(d = 201,4 pm)")
        self.assertTrue(b.checked("RadioButton2"))
        self.assertIn("lang=de", b.js("return location.hash;"))


class OverlayTest(PageTestCase):
    def test_overlays_open_and_close_without_a_sweep(self):
        b = self.browser
        before = b.canvas_rgb()
        count = b.presentations()
        for opener, panel, closer, picture in (("Button3", "Panel11", "Button4", "Image2"),
                                               ("Button5", "Panel14", "Button6", "Image5")):
            self.click(opener)
            self.assertTrue(b.shown(panel), panel)
            page_text.check(self, b.js(page_text.MEASURE_JS, picture), picture, "de")
            self.click(closer)
            self.assertFalse(b.shown(panel), panel)
        self.assertEqual(b.presentations(), count)
        self.assertEqual(b.canvas_rgb(), before)

    def test_the_pages_text_is_found_by_search_and_selected_and_copied_as_text(self):
        b = self.browser
        for opener, closer, words in (("Button3", "Button4", ("Massenschwächungskoeffizienten", "Gesetz von Moseley")),
                                      ("Button5", "Button6", ("7,058 KeV", "Gadolinium"))):
            self.click(opener)
            for word in words:
                # The browser's own search (as Ctrl+F), across soft hyphens.
                self.assertTrue(b.js("getSelection().removeAllRanges(); return window.find(arguments[0], false, false, true);", word), word)
                self.assertEqual(b.js("return getSelection().toString().replace(/\u00ad/g, '');"), word)
            self.click(closer)
        # A drag across the start of the first paragraph selects its words.
        self.click("Button3")
        paragraph = b.driver.find_element(By.CSS_SELECTOR, "#Image2 p")
        ActionChains(b.driver).move_to_element_with_offset(paragraph, -paragraph.size["width"] // 2 + 1,
                                               -paragraph.size["height"] // 2 + 7) \
            .click_and_hold().move_by_offset(120, 0).release().perform()
        self.assertTrue(b.js("return getSelection().toString();").startswith("Das Spek"))
        self.click("Button4")

    def test_credit_line_lies_on_the_info_page(self):
        self.click("Button3")
        label = self.browser.element("Label20")
        self.assertEqual(label.text, "© 2026 Velmora-Projekt")
        self.assertEqual(self.browser.js("return getComputedStyle(arguments[0]).backgroundColor;", label),
                         "rgba(0, 0, 0, 0)")


class ClipboardTest(PageTestCase):
    def setUp(self):
        self.server = support.static_server(support.page_path().parent)
        self.base = self.server.__enter__()
        self.url = f"{self.base}/{support.page_path().name}"

    def tearDown(self):
        super().tearDown()
        self.server.__exit__(None, None, None)

    def message(self):
        return self.browser.js("const m = document.getElementById('velmora-message');"
                               "return m.hidden ? '' : m.textContent;")

    def test_copy_to_the_clipboard_where_allowed(self):
        b = self.browser
        b.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.base, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        b.open(self.url)
        self.click("RadioButton20")
        self.click("Button1")
        b.wait_for("velmoraPage.lastCopy")
        self.assertEqual(b.js("return velmoraPage.lastCopy;"), "clipboard")
        self.assertEqual(self.message(), "Diagramm in die Zwischenablage kopiert.")
        png = b.driver.execute_async_script("""const done = arguments[arguments.length - 1];
            navigator.clipboard.read().then(async (items) => {
              const blob = await items[0].getType('image/png');
              const bytes = new Uint8Array(await blob.arrayBuffer());
              let s = '';
              for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
              done(btoa(s));
            }, (e) => done('error: ' + e));""")
        self.assertFalse(png.startswith("error"), png)
        self.assertEqual(support.decode_png_rgb(base64.b64decode(png)), b.canvas_rgb())
        self.assert_diagram_is_native()

    def test_download_where_the_clipboard_is_refused(self):
        b = self.browser
        b.driver.execute_cdp_cmd("Browser.setPermission", {
            "origin": self.base, "permission": {"name": "clipboard-write"}, "setting": "denied"})
        b.open(self.url)
        self.click("Button1")
        b.wait_for("velmoraPage.lastCopy")
        self.assertEqual(b.js("return velmoraPage.lastCopy;"), "download")
        self.assertEqual(self.message(),
                         "Zwischenablage nicht erlaubt – Diagramm als velmora-diagramm.png heruntergeladen.")
        path = pathlib.Path(self.downloads.name) / "velmora-diagramm.png"
        end = time.monotonic() + 10
        while not path.exists() and time.monotonic() < end:
            time.sleep(0.05)
        self.assertEqual(support.decode_png_rgb(path.read_bytes()), b.canvas_rgb())
        b.wait_for("document.getElementById('velmora-message').hidden", timeout=10)


class OriginTest(PageTestCase):
    def test_from_disk_and_from_a_static_server(self):
        self.assertTrue(self.browser.driver.current_url.startswith("file://"))
        self.assert_diagram_is_native()
        with support.static_server(support.page_path().parent) as base:
            self.browser.open(f"{base}/{support.page_path().name}")
            self.assert_diagram_is_native()
            self.assertEqual(self.browser.console_errors(), [])

    def test_narrow_window_is_scaled_down_and_still_takes_clicks(self):
        b = self.browser
        b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                 {"width": 600, "height": 500, "deviceScaleFactor": 1, "mobile": False})
        try:
            b.open()
            width = b.js("return document.getElementById('velmora-window').getBoundingClientRect().width;")
            self.assertAlmostEqual(width, 600, delta=1)
            self.click("RadioButton20")
            self.assertTrue(b.checked("RadioButton20"))
            self.assert_diagram_is_native()
        finally:
            b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                     {"width": self.width, "height": self.height, "deviceScaleFactor": 1,
                                      "mobile": False})


class EndTest(PageTestCase):
    def test_ende_shows_the_notice_and_the_link_starts_again(self):
        b = self.browser
        self.click("Button2")
        notice = b.driver.find_element(By.ID, "velmora-ended")
        self.assertTrue(notice.is_displayed())
        self.assertIn("Velmora wurde beendet.", notice.text)
        self.assertFalse(b.element("velmora-window").is_displayed())
        b.js("window.beforeRestart = true;")
        ActionChains(b.driver).click(b.driver.find_element(By.LINK_TEXT, "Neu starten")).perform()
        b.wait_for("!window.beforeRestart && window.velmoraPage && velmoraPage.firstDiagramAt !== null", 20)
        self.assertTrue(b.element("velmora-window").is_displayed())
        self.assert_diagram_is_native()


if __name__ == "__main__":
    unittest.main()
