#!/usr/bin/env python3
"""The page for screen readers and the keyboard, in headless Chromium: axe-core
(node_modules/axe-core, pinned in package-lock.json) on the states a user
passes through, covered panels among them, what Chromium's accessibility tree
reads of each control (and that covered controls are out of it), the
keyboard's order and keys, and number texts that fit their boxes.

Run one group:  access_test.py AxeTest
"""

import collections
import pathlib
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser_support as support
import page_text

AXE = support.ROOT / "node_modules" / "axe-core" / "axe.min.js"
# The diagram's origin on the page: the paint box at (8, 8), the axes'
# origin at column 10, row 490 of it.
DIAGRAM_LEFT, DIAGRAM_TOP = 8, 8

# The heading boxes keep the original's white on grey (4.41:1, below the
# 4.5:1 that axe asks of small text): the look of the program. They alone
# are left out of axe's contrast check; every other element is checked.
HEADING_GREY = "#787878"


class AccessTestCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = support.Browser(width=1900, height=1000)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.browser.open()

    def tearDown(self):
        self.assertEqual(self.browser.console_errors(), [], "errors or warnings in the browser console")

    def open_station(self):
        ActionChains(self.browser.driver).key_down(Keys.CONTROL).send_keys("m").key_up(Keys.CONTROL).perform()
        self.browser.wait_for("velmoraPage.stationShown === true")

    def focus(self, name):
        self.browser.js("document.getElementById(arguments[0]).focus();", name)

    def press(self, *keys):
        chain = ActionChains(self.browser.driver)
        for key in keys:
            chain.send_keys(key)
        chain.perform()

    def nodes(self):
        tree = self.browser.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        backend = {}
        for node in tree:
            if "backendDOMNodeId" in node:
                backend[node["backendDOMNodeId"]] = node
        out = {}
        document = self.browser.driver.execute_cdp_cmd("DOM.getDocument", {"depth": -1})
        stack = [document["root"]]
        while stack:
            dom = stack.pop()
            attributes = dom.get("attributes", [])
            names = dict(zip(attributes[::2], attributes[1::2]))
            if "id" in names and dom["backendNodeId"] in backend:
                out[names["id"]] = backend[dom["backendNodeId"]]
            stack.extend(dom.get("children", []))
        return out


class AxeTest(AccessTestCase):
    def findings(self):
        b = self.browser
        b.js(AXE.read_text())
        headings = b.js("""
            const layouts = [velmoraPage.layout, velmoraPage.station.layout].filter((l) => l);
            return layouts.flatMap((l) => l.controls)
                .filter((row) => row.kind === 'Label' && row.colour === arguments[0]).map((row) => '#' + row.name);
        """, HEADING_GREY)
        self.assertTrue(headings)
        script = """
            const done = arguments[arguments.length - 1];
            const headings = arguments[0];
            const serious = (r) => r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
                .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
            (async () => {
              const all = await axe.run(document, {rules: {'color-contrast': {enabled: false}}});
              const contrast = await axe.run({include: [document], exclude: headings.map((h) => [h])},
                                             {runOnly: ['color-contrast']});
              done([...serious(all), ...serious(contrast)]);
            })();
        """
        return b.driver.execute_async_script(script, headings)

    def test_the_start_page(self):
        self.assertEqual(self.findings(), [])

    def test_with_the_station_open(self):
        self.open_station()
        self.assertEqual(self.findings(), [])

    def assert_covered_out_of_reach(self):
        """Every control the module lists as covered is out of the
        accessibility tree and takes no focus; and some are listed."""
        b = self.browser
        covered = b.js("return JSON.parse(velmoraPage.module.ccall('velmora_covered_json', 'string', [], []))"
                       ".map((id) => velmoraPage.controls[id]).filter((c) => c && c.element).map((c) => c.row.name);")
        self.assertTrue(covered)
        nodes = self.nodes()
        for name in covered:
            self.assertTrue(name not in nodes or nodes[name].get("ignored"), f"{name} in the accessibility tree")
            self.focus(name)
            self.assertNotEqual(b.js("return document.activeElement.id;"), name, f"{name} takes the focus")
        return covered

    def test_with_an_overlay_over_the_window(self):
        b = self.browser
        self.focus("Button3")
        self.press(Keys.ENTER)  # Info, over the whole window
        covered = self.assert_covered_out_of_reach()
        for name in ("PaintBox1", "CheckBox1", "RadioButton3", "ScrollBar1", "Edit1", "Button3", "Button5", "Button2"):
            self.assertIn(name, covered)
        self.assertEqual(b.js("return document.activeElement.id;"), "Button4")
        self.assertEqual(self.findings(), [])

    def test_with_the_data_table_over_the_window(self):
        self.focus("Button5")
        self.press(Keys.ENTER)  # Daten: the tables over the whole window
        self.assertEqual(self.findings(), [])

    def test_with_the_evaluation_over_the_station(self):
        b = self.browser
        self.open_station()
        self.focus("EvaluationButton")
        self.press(Keys.ENTER)
        b.wait_for("getComputedStyle(document.getElementById('EvaluationPanel')).display !== 'none'")
        covered = self.assert_covered_out_of_reach()
        for name in ("StartButton", "ScanList", "CloseStationButton", "ChartBox"):
            self.assertIn(name, covered)
        self.assertEqual(self.findings(), [])

    def test_with_the_context_menu_open(self):
        self.focus("PaintBox1")
        ActionChains(self.browser.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
        self.browser.wait_for("document.getElementById('velmora-menu') !== null")
        self.assertEqual(self.findings(), [])


class HighContrastTest(AccessTestCase):
    """The page's high-contrast look (contrast=high in the address, or the
    diagram menu's entry): axe-core's every rule, the contrast of the
    heading boxes included, finds nothing serious."""

    def heading_background(self):
        return self.browser.js("return getComputedStyle(document.getElementById('Label11')).backgroundColor;")

    def findings(self):
        b = self.browser
        b.js(AXE.read_text())
        script = """
            const done = arguments[arguments.length - 1];
            axe.run(document).then((r) => done(r.violations
                .filter((v) => v.impact === 'serious' || v.impact === 'critical')
                .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))));
        """
        return b.driver.execute_async_script(script)

    def test_the_page_opened_in_high_contrast(self):
        self.browser.open(support.page_path().as_uri() + "#contrast=high")
        self.assertEqual(self.heading_background(), "rgb(0, 0, 128)")
        self.assertEqual(self.findings(), [])

    def test_the_menus_entry_switches_the_look_with_its_check_mark(self):
        b = self.browser
        self.assertEqual(self.heading_background(), "rgb(120, 120, 120)")
        for checked, background, fragment in (("false", "rgb(0, 0, 128)", "#contrast=high"),
                                              ("true", "rgb(120, 120, 120)", "")):
            self.focus("PaintBox1")
            ActionChains(b.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
            b.wait_for("document.getElementById('velmora-menu') !== null")
            item = b.driver.find_element(By.CSS_SELECTOR, "#velmora-menu [data-command=highContrast]")
            self.assertEqual(item.get_attribute("role"), "menuitemcheckbox")
            self.assertEqual(item.get_attribute("aria-checked"), checked)
            ActionChains(b.driver).move_to_element(item).click().perform()
            self.assertEqual(self.heading_background(), background)
            b.wait_for(f"location.hash === {fragment!r}")


class TreeTest(AccessTestCase):
    """What Chromium's accessibility tree, as a screen reader gets it,
    reads of the controls."""

    @staticmethod
    def read(node, key):
        return (node.get(key) or {}).get("value", "")

    def test_every_control_of_the_keyboard_order_reads_with_name_and_role(self):
        self.click_on("Label12")  # the filter on: its controls uncovered
        self.open_station()
        b = self.browser
        order = b.js("return [...velmoraPage.layout.focusOrder, ...velmoraPage.station.layout.focusOrder];")
        nodes = self.nodes()
        for name in order:
            if not b.shown(name) or b.js("return !!document.getElementById(arguments[0]).closest('[inert]');", name):
                continue  # out of the tree, and out of the keyboard's way
            node = nodes[name]
            self.assertTrue(self.read(node, "name").strip(), f"{name} has no name")
            self.assertNotIn(self.read(node, "role"), ("generic", "none", ""), name)

    def test_the_info_page_and_the_data_table_read_as_headings_paragraphs_and_tables(self):
        b = self.browser
        for opener, closer in (("Button3", "Button4"), ("Button5", "Button6")):
            self.click_on(opener)
            tree = b.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
            read = [(self.read(n, "role"), self.read(n, "name")) for n in tree if not n.get("ignored")]
            roles = collections.Counter(role for role, _ in read)
            names = {role: {name for r, name in read if r == role} for role in roles}
            if opener == "Button3":
                self.assertEqual(names.get("heading"), {"Velmora", "Anmerkungen:"})
                self.assertGreaterEqual(roles["paragraph"], len(page_text.catalogue_paragraphs("de")) - 3)
                self.assertEqual(roles["listitem"], 3)
            else:
                self.assertEqual(roles["table"], 2)
                cells = page_text.DATA_CELLS["de"]
                for role, texts in (("rowheader", cells["row"]), ("cell", cells["cell"]),
                                    ("columnheader", cells["column"])):
                    for text in texts:
                        self.assertIn(text, names.get(role, set()), role)
            self.click_on(closer)

    def test_names_and_values_with_units(self):
        self.click_on("Label12")  # the filter on: the foil's slider uncovered
        self.click_current_arrow()
        nodes = self.nodes()
        for name, role, accessible_name, value in (
                ("ScrollBar1", "slider", "Anodenspannung (KV)", "35 kV"),
                ("ScrollBar2", "slider", "Röhrenstrom", "0,64 mA"),
                ("ScrollBar4", "slider", "Dicke der Folie (mm)", "0,05 mm"),
                ("CheckBox1", "checkbox", "Filter anwenden", ""),
                ("Edit1", "textbox", "Anodenspannung (KV)", "35"),
                ("Edit4", "textbox", "Ablesung auf der x-Achse", ""),
                ("RadioButton3", "radio", "Molybdän (Z=42)", ""),
                ("Button1", "button", "Diagramm Clipboard", ""),
                ("PaintBox1", "image", "Diagramm", "")):
            node = nodes[name]
            self.assertEqual(self.read(node, "role"), role, name)
            self.assertEqual(self.read(node, "name"), accessible_name, name)
            if value and role == "slider":
                # What the screen reader says of the value; Chromium's tree
                # as DevTools gives it holds the number only.
                self.assertEqual(self.browser.element(name).get_attribute("aria-valuetext"), value, name)
            elif value:
                self.assertEqual(self.read(node, "value"), value, name)

    def click_current_arrow(self):
        # One step of the current slider: 31 → 32, 0.02 mA a step.
        element = self.browser.driver.find_element(By.CSS_SELECTOR, "#ScrollBar2 .arrow.right")
        ActionChains(self.browser.driver).move_to_element(element).click().perform()
        self.assertEqual(self.browser.position("ScrollBar2"), 32)

    def test_the_diagram_describes_what_it_shows(self):
        b = self.browser
        described = b.js("const id = document.getElementById('PaintBox1').getAttribute('aria-describedby');"
                         "return document.getElementById(id).textContent;")
        # The start state: molybdenum at 35 kV on LiF; Mo Kα 17.48 keV and
        # Kβ 19.61 keV lie at 2 d sin θ = hc/E, d = 201.4 pm: 10.1° and 9.0°.
        for part in ("Molybdän (Z=42)", "35 kV", "LiF", "Bragg-Winkel", "ohne Filter", "Kα 10,1", "Kβ 9,0"):
            self.assertIn(part, described)
        self.click_on("RadioButton24")  # the energy axis: the lines in keV
        described = b.js("return document.getElementById('velmora-diagram-description').textContent;")
        self.assertIn("Kα 17,5", described)
        self.assertIn("Kβ 19,6", described)

    def click_on(self, name):
        ActionChains(self.browser.driver).move_to_element(self.browser.element(name)).click().perform()


class KeyboardTest(AccessTestCase):
    def test_the_document_order_is_the_focus_order_without_positive_tabindex(self):
        b = self.browser
        self.open_station()
        focusable = b.js("return [...document.querySelectorAll('[tabindex]')]"
                         ".filter((e) => e.id).map((e) => [e.id, e.tabIndex]);")
        self.assertTrue(all(index <= 0 for _, index in focusable), focusable)
        order = b.js("return [...velmoraPage.layout.focusOrder, ...velmoraPage.station.layout.focusOrder];")
        self.assertEqual([name for name, _ in focusable], order)
        # A radio group is one stop of the Tab key, at its checked member.
        for name, index in focusable:
            radio = b.element(name).get_attribute("role") == "radio"
            self.assertEqual(index == 0, not radio or b.checked(name), name)

    def test_enter_and_space_press_a_button(self):
        b = self.browser
        self.focus("Button3")  # Info
        self.press(Keys.ENTER)
        self.assertTrue(b.shown("Panel11"))
        self.focus("Button4")  # X
        self.press(Keys.SPACE)
        self.assertFalse(b.shown("Panel11"))

    def test_arrow_keys_move_a_cursor_along_the_diagram_and_the_readout_is_announced(self):
        b = self.browser
        self.focus("PaintBox1")
        live = "return document.getElementById('velmora-readout-live')"
        self.assertEqual(b.js(live + ".getAttribute('aria-live');"), "polite")
        # From the origin of the axes: 20 pixels a degree, 4.8 a unit.
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(b.js("return document.getElementById('Edit4').value;"), "0,05")
        ActionChains(b.driver).key_down(Keys.SHIFT).send_keys(Keys.ARROW_RIGHT).send_keys(Keys.ARROW_UP) \
            .key_up(Keys.SHIFT).perform()
        self.assertEqual(b.js("return document.getElementById('Edit4').value;"), "0,55")
        self.assertEqual(b.js("return document.getElementById('Edit5').value;"), "2,1")
        self.assertEqual(b.js(live + ".textContent;"), "x 0,55 Grad, Höhe 2,1")
        self.press(Keys.END)
        self.assertEqual(b.js("return document.getElementById('Edit4').value;"), "35,45")
        # The pointer leaves the cursor where it stands: the keys go on from there.
        ActionChains(b.driver).move_to_element_with_offset(b.element("PaintBox1"), 0, 0).perform()
        self.press(Keys.HOME)
        self.assertEqual(b.js("return document.getElementById('Edit4').value;"), "0")


class FitTest(AccessTestCase):
    """Number texts stay whole in their boxes: the text's width, measured
    with the box's font and letter spacing, within the box's inner width."""

    def overflow_px(self, name):
        return self.browser.js(support.TEXT_OVERFLOW_JS, name)

    def test_readout_numbers_fit_their_boxes(self):
        b = self.browser
        canvas = b.element("PaintBox1")
        # Pixels of the angle axis and the heights they read: the widest
        # numbers the boxes show (two digits, separator, two decimals).
        for x, y, text in ((313, 490, "15,15"), (719, 0, "35,45"), (709, 11, "34,95"), (10, 490, "0")):
            ActionChains(b.driver).move_to_element_with_offset(
                canvas, x - canvas.size["width"] // 2, y - canvas.size["height"] // 2).perform()
            self.assertEqual(b.js("return document.getElementById('Edit4').value;"), text)
            for name in ("Edit4", "Edit5"):
                self.assertLessEqual(self.overflow_px(name), 0, f"{name} at ({x}, {y})")

    def test_a_number_that_fits_keeps_the_usual_padding(self):
        b = self.browser
        self.assertLessEqual(self.overflow_px("Edit1"), 0)
        self.assertEqual(b.js("return getComputedStyle(document.getElementById('Edit1')).paddingLeft;"), "3px")


if __name__ == "__main__":
    unittest.main()
