#!/usr/bin/env python3
"""The page on screens whose layout pixel covers more than one device pixel,
in headless Chromium: at a device scale factor of 2 (a tablet's screen), and
with the ratio changed to 1.5 while the page is open, as browser zoom to
150 % changes it. The diagram, the pictures beneath it and the station's
charts are drawn for that ratio (no canvas whose backing store is smaller
than its shown size times the ratio), the diagram's pixels are the native
program's at that ratio, and the cursor readout reads the same numbers as
at ratio 1.

Run one group:  density_test.py DeviceScaleTest
"""

import subprocess
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser_support as support

# Points of the diagram, in its layout pixels, where the readout shows
# different numbers: the axes' origin, along the x axis, the top right
# corner, and two fractional layout coordinates in one layout pixel,
# which must read as that pixel.
READOUT_POINTS = ((10, 490), (313, 490), (719, 0), (709, 11), (400, 200), (400.25, 200.75), (400.75, 200.25))

# Every canvas that shows, with its backing store and its shown size in CSS
# pixels, and every swatch of a mark beside a scan, with its picture's size.
CANVASES_JS = """
const shown = (c, r) => r.width > 0 && r.height > 0 && getComputedStyle(c).visibility !== 'hidden' &&
                        !c.closest('[hidden], .hidden');
return [...document.querySelectorAll('canvas')].map((c) => {
  const r = c.getBoundingClientRect();
  return { id: c.id, width: c.width, height: c.height, shownWidth: r.width, shownHeight: r.height, shown: shown(c, r) };
}).concat([...document.querySelectorAll('img.swatch')].map((c) => {
  const r = c.getBoundingClientRect();
  return { id: 'swatch ' + c.dataset.swatch, width: c.naturalWidth, height: c.naturalHeight,
           shownWidth: r.width, shownHeight: r.height, shown: shown(c, r) };
}));
"""


def readouts(browser, points):
    """What the two readout boxes show with the pointer at each point."""
    canvas = browser.element("PaintBox1")
    rect = browser.js("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top];", canvas)
    values = []
    for x, y in points:
        # Through CDP, whose pointer takes fractional CSS coordinates.
        browser.driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                       {"type": "mouseMoved", "x": rect[0] + x, "y": rect[1] + y})
        values.append(tuple(browser.js("return ['Edit4', 'Edit5'].map((n) => document.getElementById(n).value);")))
    return values


class DensityTestCase(unittest.TestCase):
    ratio = 1

    @classmethod
    def setUpClass(cls):
        cls.browser = support.Browser(width=1900, height=1100,
                                      flags=(f"--force-device-scale-factor={cls.ratio}",))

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

    def measure_at_once(self):
        """One scan at "sofort" in the open station: a line with its swatch."""
        b = self.browser
        for name in ("SpeedInstant", "StartButton"):
            element = b.element(name)
            b.driver.execute_script("arguments[0].scrollIntoView({block: 'nearest'});", element)
            ActionChains(b.driver).move_to_element(element).click().perform()
        b.wait_for("document.querySelectorAll('#ScanList img.swatch').length > 0")

    def assert_no_canvas_enlarged(self, ratio, swatches=False):
        shown = [c for c in self.browser.js(CANVASES_JS) if c["shown"]]
        self.assertTrue(any(c["id"] == "PaintBox1" for c in shown))
        self.assertEqual(any(c["id"].startswith("swatch") for c in shown), swatches)
        for c in shown:
            # The browser rounds a backing store's size to whole pixels; the
            # core's grid takes round(size r).
            self.assertGreaterEqual(c["width"], round(c["shownWidth"] * ratio) - 1, c)
            self.assertGreaterEqual(c["height"], round(c["shownHeight"] * ratio) - 1, c)

    def ratio_one_readouts(self):
        with support.Browser(width=1900, height=1100) as plain:
            plain.open()
            self.assertEqual(plain.js("return window.devicePixelRatio;"), 1)
            return readouts(plain, READOUT_POINTS)


class DeviceScaleTest(DensityTestCase):
    """A screen of device pixel ratio 2."""

    ratio = 2

    def test_the_diagram_is_the_native_program_s_at_ratio_2(self):
        b = self.browser
        self.assertEqual(b.js("return window.devicePixelRatio;"), 2)
        self.assertEqual(b.js("const c = document.getElementById('PaintBox1'); return [c.width, c.height];"),
                         [1440, 1040])
        args = [*support.export_arguments(b), *support.page_language_arguments(b)]
        native = support.decode_png_rgb(subprocess.run(
            [str(support.export_tool()), *args, "--png-scale", "2", "--png", "-"],
            check=True, capture_output=True).stdout, (1440, 1040))
        self.assertEqual(support.differing_pixels(b.canvas_rgb(size=(1440, 1040)), native), 0)

    def test_after_changes_the_diagram_is_again_the_native_one(self):
        # Another axis (the canvas drawn whole), then the voltage and the
        # current moved step by step (only the curves' bands handed over).
        b = self.browser

        def assert_native():
            args = [*support.export_arguments(b), *support.page_language_arguments(b)]
            native = support.decode_png_rgb(subprocess.run(
                [str(support.export_tool()), *args, "--png-scale", "2", "--png", "-"],
                check=True, capture_output=True).stdout, (1440, 1040))
            self.assertEqual(support.differing_pixels(b.canvas_rgb(size=(1440, 1040)), native), 0, args)

        presented = b.presentations()
        b.element("RadioButton24").click()  # the energy axis
        b.wait_for(f"velmoraPage.presentations > {presented}")
        self.assertIn("energy", support.export_arguments(b))
        assert_native()
        for bar, key in (("ScrollBar1", Keys.ARROW_RIGHT), ("ScrollBar1", Keys.ARROW_RIGHT),
                         ("ScrollBar1", Keys.PAGE_DOWN), ("ScrollBar2", Keys.ARROW_LEFT)):
            presented = b.presentations()
            ActionChains(b.driver).move_to_element(b.element(bar)).perform()
            b.element(bar).send_keys(key)
            b.wait_for(f"velmoraPage.presentations > {presented}")
        assert_native()

    def test_no_canvas_is_enlarged_by_the_browser(self):
        self.assert_no_canvas_enlarged(2)
        self.open_station()
        self.measure_at_once()
        self.assert_no_canvas_enlarged(2, swatches=True)
        charts = self.browser.js("return ['ChartBox', 'EvaluationChart'].map((n) => {"
                                 "const c = document.getElementById(n); return c && [c.width, c.height]; });")
        self.assertEqual(charts[0], [1120, 800])

    def test_the_readout_reads_as_at_ratio_1(self):
        self.assertEqual(readouts(self.browser, READOUT_POINTS), self.ratio_one_readouts())


class ZoomTest(DensityTestCase):
    """The ratio changed to 1.5 while the page is open, as browser zoom to
    150 % changes it on a screen of ratio 1: the page follows it."""

    def zoom(self, factor):
        # As browser zoom does it: the window's 1900 x 1100 device pixels
        # hold 1900 / factor x 1100 / factor CSS pixels.
        b = self.browser
        b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                 {"width": round(1900 / factor), "height": round(1100 / factor),
                                  "deviceScaleFactor": factor, "mobile": False})
        b.wait_for(f"window.devicePixelRatio === {factor} && velmoraPage.pixelRatio === {factor}")

    def tearDown(self):
        self.browser.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        super().tearDown()

    def test_the_diagram_follows_the_zoom(self):
        b = self.browser
        self.zoom(1.5)
        self.assertEqual(b.js("const c = document.getElementById('PaintBox1'); return [c.width, c.height];"),
                         [1080, 780])
        self.assert_no_canvas_enlarged(1.5)
        self.zoom(1)
        # A scan at ratio 1, whose swatch is drawn again at 1.5.
        self.open_station()
        self.measure_at_once()
        before = b.canvas_rgb()
        self.zoom(1.5)
        self.assert_no_canvas_enlarged(1.5, swatches=True)
        # Back at 100 %: the picture of ratio 1, pixel for pixel, and the
        # swatches' 13 x 13.
        self.zoom(1)
        self.assertEqual({(c["width"], c["height"]) for c in self.browser.js(CANVASES_JS)
                          if c["id"].startswith("swatch")}, {(13, 13)})
        self.assertEqual(b.js("const c = document.getElementById('PaintBox1'); return [c.width, c.height];"),
                         [720, 520])
        self.assertEqual(support.differing_pixels(b.canvas_rgb(), before), 0)

    def test_the_readout_reads_as_at_ratio_1(self):
        plain = readouts(self.browser, READOUT_POINTS)
        self.zoom(1.5)
        self.assertEqual(readouts(self.browser, READOUT_POINTS), plain)


class FitWindowTest(unittest.TestCase):
    """"An Fenster anpassen" on a 1920 x 1080 projector: the window scaled up
    until it fills the browser's width or height, drawn for that density;
    size=fit in the address; without it the window's real size."""

    WINDOW_JS = """
    const w = document.getElementById('velmora-window').getBoundingClientRect();
    const c = document.getElementById('PaintBox1');
    return {width: w.width, height: w.height, left: w.left, top: w.top,
            viewWidth: document.documentElement.clientWidth, viewHeight: document.documentElement.clientHeight,
            layoutWidth: velmoraPage.layout.width, layoutHeight: velmoraPage.layout.height,
            canvas: [c.width, c.height], shown: c.getBoundingClientRect().width};
    """

    @classmethod
    def setUpClass(cls):
        cls.browser = support.Browser(width=1920, height=1080)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def tearDown(self):
        self.assertEqual(self.browser.console_errors(), [], "errors or warnings in the browser console")

    def assert_fills(self, w):
        # The scale that fills the view in one direction and fits in both.
        expected = min(w["viewWidth"] / w["layoutWidth"], w["viewHeight"] / w["layoutHeight"])
        self.assertGreater(expected, 1, "the window is smaller than the projector's screen")
        self.assertAlmostEqual(w["width"], w["layoutWidth"] * expected, delta=0.5)
        self.assertAlmostEqual(w["height"], w["layoutHeight"] * expected, delta=0.5)
        self.assertLessEqual(w["left"] + w["width"], w["viewWidth"] + 0.5)
        self.assertLessEqual(w["top"] + w["height"], w["viewHeight"] + 0.5)
        # Drawn for the density that results: round(720 s) x round(520 s).
        self.assertEqual(w["canvas"], [round(720 * expected), round(520 * expected)])
        self.assertAlmostEqual(w["shown"], 720 * expected, delta=0.5)

    def test_size_fit_fills_the_screen_and_the_menu_switches_it(self):
        b = self.browser
        b.open(support.page_path().as_uri() + "#size=fit")
        b.wait_for("velmoraPage.fit === true")
        self.assert_fills(b.js(self.WINDOW_JS))
        # The menu's entry is checked; choosing it gives the real size back.
        ActionChains(b.driver).context_click(b.element("PaintBox1")).perform()
        item = b.driver.find_element("css selector", "#velmora-menu [data-command=fitToWindow]")
        self.assertEqual(item.get_attribute("aria-checked"), "true")
        ActionChains(b.driver).move_to_element(item).click().perform()
        b.wait_for("velmoraPage.fit === false")
        w = b.js(self.WINDOW_JS)
        self.assertEqual([w["width"], w["height"]], [w["layoutWidth"], w["layoutHeight"]])
        self.assertEqual(w["canvas"], [720, 520])
        b.wait_for("!location.hash.includes('size=fit')")
        # And on again, into the address.
        ActionChains(b.driver).context_click(b.element("PaintBox1")).perform()
        item = b.driver.find_element("css selector", "#velmora-menu [data-command=fitToWindow]")
        self.assertEqual(item.get_attribute("aria-checked"), "false")
        ActionChains(b.driver).move_to_element(item).click().perform()
        b.wait_for("velmoraPage.fit === true")
        self.assert_fills(b.js(self.WINDOW_JS))
        b.wait_for("location.hash.includes('size=fit')", timeout=5)

    def test_fitted_with_the_station_both_stand_side_by_side_within_the_screen(self):
        b = self.browser
        b.open(support.page_path().as_uri() + "#size=fit")
        b.wait_for("velmoraPage.fit === true")
        ActionChains(b.driver).key_down(Keys.CONTROL).send_keys("m").key_up(Keys.CONTROL).perform()
        b.wait_for("velmoraPage.stationShown === true")
        w = b.js(self.WINDOW_JS)
        s = b.js("const e = document.getElementById('velmora-station'); const r = e.getBoundingClientRect();"
                 "const c = document.getElementById('ChartBox');"
                 "return {left: r.left, top: r.top, width: r.width, height: r.height,"
                 " layoutWidth: parseFloat(e.style.width), layoutHeight: parseFloat(e.style.height),"
                 " chart: [c.width, c.height]};")
        # Side by side the two fill more of a 1920 x 1080 screen than one
        # below the other: scaled together, the station right of the main
        # window past a small gap, until they fill the screen's width or
        # height, and all of both within it.
        expected = w["width"] / w["layoutWidth"]
        self.assertGreater(expected, 1)
        self.assertAlmostEqual(s["width"], s["layoutWidth"] * expected, delta=0.5)
        self.assertAlmostEqual(s["height"], s["layoutHeight"] * expected, delta=0.5)
        self.assertAlmostEqual(s["top"], w["top"], delta=0.5)
        gap = (s["left"] - (w["left"] + w["width"])) / expected
        self.assertTrue(0 < gap < 20, gap)
        right = s["left"] + s["width"]
        bottom = max(w["top"] + w["height"], s["top"] + s["height"])
        self.assertLessEqual(right, w["viewWidth"] + 0.5)
        self.assertLessEqual(bottom, w["viewHeight"] + 0.5)
        self.assertTrue(abs(right - w["viewWidth"]) <= 1 or abs(bottom - w["viewHeight"]) <= 1, (right, bottom))
        b.element("CloseStationButton").click()
        b.wait_for("velmoraPage.stationShown === false")
        # Both drawn for the density that results.
        self.assertEqual(w["canvas"], [round(720 * expected), round(520 * expected)])
        self.assertEqual(s["chart"], [round(560 * expected), round(400 * expected)])


if __name__ == "__main__":
    unittest.main()
