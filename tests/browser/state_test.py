#!/usr/bin/env python3
"""The state text and the diagram's context menu of velmora.html in headless
Chromium (Selenium): a page opened with a fragment shows velmora-export's
diagram of that state, clicks keep the address up to date so that it reopens
the same state, a text not understood opens the start state with one German
line, and the context menu opens by mouse, long press and keyboard and does
what its entries say.

Run one group:  state_test.py FragmentTest
The page and the export tool are found in build/ unless VELMORA_PAGE and
VELMORA_EXPORT name them.
"""

import base64
import csv
import io
import pathlib
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser_support as support

LESSON = "anode=Cu&voltage=30&filter=on&material=Ni&thickness=0.02&curves=both"
ENTRIES = ["Diagramm kopieren", "Diagramm speichern …", "Diagramm doppelt groß speichern …", "Messwerte speichern …",
           "Einstellung kopieren", "Hoher Kontrast", "An Fenster anpassen", "Kompakte Anordnung",
           "Zum Arbeitsblatt hinzufügen …", "Arbeitsblatt …", "Messplatz …"]

# Texts the page must refuse, each with a part of the German line it shows.
BAD_TEXTS = [
    ("foo=1", "»foo« ist keine Einstellung"),
    ("anode=W&anode=Mo", "»anode« steht zweimal darin"),
    ("voltage=35.05", "»voltage=35.05« nicht verstanden"),
    ("thickness=0.0123", "Vielfaches von 0,01 mm"),
    ("anode=W&&voltage=30", "leeres Paar"),
    ("anode=W%20", "Prozent"),
    ("anode=W;voltage=30", "das Zeichen »;«"),
    ("a" * 100000, "länger als 1000 Zeichen"),
]


def export_png_rgb(state_text):
    out = subprocess.run([str(support.export_tool()), "--state", state_text, "--png", "-"],
                         check=True, capture_output=True).stdout
    return support.decode_png_rgb(out)


def export_csv(state_text, csv_format):
    return subprocess.run([str(support.export_tool()), "--state", state_text, "--csv-format", csv_format,
                           "--csv", "-"], check=True, capture_output=True).stdout


class StatePageTestCase(unittest.TestCase):
    """A browser for the class; each test opens the page itself."""

    width, height = 1100, 800

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory(prefix="velmora-downloads-")
        cls.browser = support.Browser(lang="de-DE", width=cls.width, height=cls.height,
                                      download_dir=cls.downloads.name)
        cls.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": cls.width, "height": cls.height, "deviceScaleFactor": 1,
                                            "mobile": False})

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.downloads.cleanup()

    def tearDown(self):
        self.assertEqual(self.browser.console_errors(), [], "errors or warnings in the browser console")

    def page_url(self, fragment=""):
        return support.page_path().as_uri() + ("#" + fragment if fragment else "")

    def open(self, url):
        """The page loaded anew: going to the same page with another
        fragment would only change its fragment."""
        self.browser.driver.get("about:blank")
        self.browser.open(url)

    def state_text(self):
        return self.browser.js("return velmoraPage.module.ccall('velmora_state_text', 'string', [], []);")

    def fragment(self):
        return self.browser.js("return location.hash.replace(/^#/, '');")

    def message(self):
        return self.browser.js("const m = document.getElementById('velmora-message');"
                               "return m.hidden ? '' : m.textContent;")

    def click(self, name, css=None):
        element = self.browser.element(name) if css is None else self.browser.driver.find_element(By.CSS_SELECTOR, css)
        ActionChains(self.browser.driver).move_to_element(element).click().perform()

    def assert_canvas_is(self, state_text):
        self.assertEqual(support.differing_pixels(self.browser.canvas_rgb(), export_png_rgb(state_text)), 0,
                         f"canvas differs from velmora-export --state '{state_text[:80]}'")

    def menu_captions(self):
        return self.browser.js("const m = document.getElementById('velmora-menu');"
                               "return m ? [...m.children].map(e => e.textContent) : null;")

    def wait_for_download(self, name, timeout=10):
        path = pathlib.Path(self.downloads.name) / name
        end = time.monotonic() + timeout
        while not path.exists() or path.with_name(name + ".crdownload").exists():
            if time.monotonic() > end:
                raise TimeoutError(f"no download {name}")
            time.sleep(0.05)
        time.sleep(0.1)
        return path.read_bytes()


class FragmentTest(StatePageTestCase):
    def test_a_fragment_opens_its_state_with_the_export_tools_pixels_and_no_other_diagram_first(self):
        b = self.browser
        for text, printed in (
                (LESSON, LESSON),
                ("anode=W&axis=energy&scale=2&voltage=120&filter=on&material=Gd&curves=compare",
                 "anode=W&axis=energy&voltage=120&filter=on&material=Gd&curves=compare&scale=2"),
                ("crystal=KBr&axis=wavelength&material=Ni&alu2=on&x10=on&thickness=0.01&filter=on",
                 "crystal=KBr&axis=wavelength&filter=on&material=Ni&thickness=0.01&x10=on&alu2=on")):
            with self.subTest(text):
                self.open(self.page_url(text))
                self.assertEqual(b.presentations(), 1, "one sweep, of the state, and none before")
                self.assertEqual(self.state_text(), printed)
                self.assert_canvas_is(text)
                self.assertEqual(self.message(), "")
                # The address takes the printed form once the page is idle.
                b.wait_for(f"location.hash === '#{printed}'", timeout=3)
        self.assertTrue(b.checked("CheckBox2") and b.checked("CheckBox3") and b.checked("RadioButton11"))
        self.assertFalse(b.shown("Panel8"))

    def test_a_text_not_understood_opens_the_start_state_with_one_german_line(self):
        b = self.browser
        for text, german in BAD_TEXTS:
            with self.subTest(text[:40]):
                self.open(self.page_url(text))
                self.assertEqual(self.state_text(), "")
                self.assertEqual(b.presentations(), 1)
                self.assertIn(german, self.message())
                self.assertNotIn("\n", self.message())
        self.assert_canvas_is("")

    def test_a_changed_fragment_is_applied_with_one_sweep(self):
        b = self.browser
        self.open(self.page_url())
        count = b.presentations()
        b.js("location.hash = arguments[0];", LESSON)
        b.wait_for(f"velmoraPage.presentations === {count + 1}")
        self.assertEqual(self.state_text(), LESSON)
        self.assert_canvas_is(LESSON)
        b.js("location.hash = 'voltage=200';")
        b.wait_for("document.getElementById('velmora-message').hidden === false")
        self.assertIn("»voltage=200«", self.message())
        self.assertEqual(self.state_text(), LESSON, "a text not understood changes nothing")


class AddressTest(StatePageTestCase):
    def test_clicks_keep_the_address_and_it_reopens_the_same_state(self):
        b = self.browser
        self.open(self.page_url())
        history = b.js("return history.length;")
        for step in ("RadioButton2", "Label12", "RadioButton11", "RadioButton16", "CheckBox3", "RadioButton24"):
            self.click(step)
        self.click(None, css="#UpDown1 .arrow.right")
        self.click(None, css="#ScrollBar1 .arrow.left")
        expected = self.state_text()
        self.assertEqual(expected, "anode=Cu&axis=energy&voltage=34.9&filter=on&material=Ni&x10=on&curves=both&scale=2")
        b.wait_for(f"location.hash === '#{expected}'", timeout=5)
        self.assertEqual(b.js("return history.length;"), history, "replaceState adds no history entries")
        shown = b.canvas_rgb()
        link = b.driver.current_url
        self.assertTrue(link.startswith("file://"))
        self.open(link)
        self.assertEqual(self.state_text(), expected)
        self.assertEqual(b.canvas_rgb(), shown)
        self.assert_canvas_is(expected)

    def test_a_dragged_thumb_writes_the_address_once_it_rests_and_on_release(self):
        b = self.browser
        self.open(self.page_url())
        # Each address written, each move of the pointer that changed the
        # diagram (seen as it bubbles up, after the thumb's own handler and
        # its sweep; the same move may come again as pointermove a frame
        # later), and when the thumb was let go.
        b.js("""window.written = []; window.moved = []; window.releasedAt = null;
            const replace = history.replaceState.bind(history);
            history.replaceState = (state, title, url) => {
              written.push([String(url).split('#')[1] || '', performance.now()]);
              return replace(state, title, url);
            };
            let shown = velmoraPage.presentations;
            for (const type of ['pointermove', 'pointerrawupdate']) {
              window.addEventListener(type, () => {
                if (velmoraPage.presentations === shown) return;
                shown = velmoraPage.presentations;
                moved.push(performance.now());
              });
            }
            window.addEventListener('pointerup', () => { releasedAt = performance.now(); }, true);""")
        settle_ms = b.js("return velmoraPage.menu.addressSettleMs;")
        thumb = b.driver.find_element(By.CSS_SELECTOR, "#ScrollBar1 .thumb")
        ActionChains(b.driver).click_and_hold(thumb).move_by_offset(10, 0).move_by_offset(10, 0).pause(0.8) \
            .move_by_offset(10, 0).move_by_offset(10, 0).release().perform()
        released = self.state_text()
        b.wait_for(f"location.hash === '#{released}'", timeout=3)
        written, moved, released_at = b.js("return [written, moved, releasedAt];")
        held = [w for w in written if w[1] < released_at]
        # The pause rests the thumb long enough for one address; a busy
        # machine may deliver the moves after it with a rest between them
        # too, and each such rest may write one more. None comes sooner.
        self.assertGreaterEqual(len(held), 1, "an address while the thumb rested, still held")
        self.assertGreaterEqual(len(moved), 2, "the moves changed the diagram")
        # The settling starts as the value changes, before the sweep that
        # the move is seen after (tens of milliseconds on a busy machine).
        for text, at in held:
            last_move = max(t for t in moved if t <= at)
            self.assertGreaterEqual(at - last_move, settle_ms - 50, f"{text} written before the thumb rested")
        self.assertNotEqual(held[0][0], released)
        self.assertEqual(written[-1][0], released)
        self.assertEqual(len(written), len(held) + 1, "one address at the release")
        self.assertLess(written[-1][1] - released_at, 250, "the last one at the release")
        # Back to the start state: the address loses its fragment.
        b.js("location.hash = '';")
        b.wait_for("velmoraPage.module.ccall('velmora_state_text', 'string', [], []) === ''")


class MenuTest(StatePageTestCase):
    def canvas(self):
        return self.browser.element("PaintBox1")

    def test_a_right_click_opens_the_menu_and_escape_closes_it(self):
        b = self.browser
        self.open(self.page_url())
        ActionChains(b.driver).move_to_element_with_offset(self.canvas(), 20, 10).context_click().perform()
        self.assertEqual(self.menu_captions(), ENTRIES, "no QR code for a page from a file")
        ActionChains(b.driver).send_keys(Keys.ESCAPE).perform()
        self.assertIsNone(self.menu_captions())
        # A click elsewhere closes it too, and the window is as it was.
        ActionChains(b.driver).move_to_element(self.canvas()).context_click().perform()
        self.click("Panel3")
        self.assertIsNone(self.menu_captions())
        self.assertEqual(b.presentations(), 1)

    def test_the_menu_and_shift_f10_keys_on_the_focused_diagram(self):
        b = self.browser
        self.open(self.page_url(LESSON))
        # The diagram's place in the keyboard order: the first, as it stands
        # top left; back to it from the readout beside its y axis.
        order = b.js("return velmoraPage.layout.focusOrder;")
        self.assertEqual(order[0], "PaintBox1")
        b.js("document.getElementById('Edit5').focus();")
        ActionChains(b.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(b.js("return document.activeElement.id;"), "PaintBox1")
        ActionChains(b.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.menu_captions(), ENTRIES)
        self.assertEqual(b.js("return document.activeElement.textContent;"), ENTRIES[0])
        ActionChains(b.driver).send_keys(Keys.ARROW_UP).perform()
        self.assertEqual(b.js("return document.activeElement.textContent;"), ENTRIES[-1])
        ActionChains(b.driver).send_keys(Keys.ESCAPE).perform()
        self.assertIsNone(self.menu_captions())
        self.assertEqual(b.js("return document.activeElement.id;"), "PaintBox1")
        # The Menu key itself.
        for kind in ("rawKeyDown", "keyUp"):
            b.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": "ContextMenu", "code": "ContextMenu", "windowsVirtualKeyCode": 93})
        self.assertEqual(self.menu_captions(), ENTRIES)
        ActionChains(b.driver).send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER).perform()
        self.assertIsNone(self.menu_captions())
        self.assertEqual(b.js("return velmoraPage.lastCommand;"), "saveNumbers")
        self.assertEqual(self.wait_for_download("velmora-Cu-30kV.csv"), export_csv(LESSON, "de"))

    def touch(self, x, y, hold_s, move=(0, 0)):
        """A finger on the diagram at (x, y), held, maybe moved, lifted."""
        actions = ActionBuilder(self.browser.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        finger = actions.pointer_action
        finger.move_to(self.canvas(), x - 360, y - 260)
        finger.pointer_down()
        if move != (0, 0):
            finger.move_to(self.canvas(), x - 360 + move[0], y - 260 + move[1])
        finger.pause(hold_s)
        finger.pointer_up()
        actions.perform()

    def test_a_long_press_opens_the_menu_a_short_touch_drives_the_readout(self):
        b = self.browser
        self.open(self.page_url())
        self.touch(30, 490, 0.15)
        self.assertIsNone(self.menu_captions())
        self.assertEqual(b.js("return document.getElementById('Edit4').value;"), "1")
        self.touch(110, 490, 0.8, move=(20, 0))  # moved too far: no menu
        self.assertIsNone(self.menu_captions())
        self.assertEqual(b.js("return document.getElementById('Edit4').value;"), "6")
        self.touch(210, 490, 0.8, move=(3, 3))  # within the slop
        self.assertEqual(self.menu_captions(), ENTRIES)
        ActionChains(b.driver).send_keys(Keys.ESCAPE).perform()
        self.assertEqual(b.presentations(), 1)


class MenuCommandTest(StatePageTestCase):
    """The entries' commands on the page served by a web server."""

    def setUp(self):
        self.server = support.static_server(support.page_path().parent)
        self.base = self.server.__enter__()
        self.browser.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.base, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.open(f"{self.base}/{support.page_path().name}#{LESSON}")

    def tearDown(self):
        super().tearDown()
        self.server.__exit__(None, None, None)

    def choose(self, caption):
        ActionChains(self.browser.driver).move_to_element(self.browser.element("PaintBox1")).context_click().perform()
        captions = self.menu_captions()
        # The QR code after the page's own entries, before the worksheet's.
        self.assertEqual(captions, ENTRIES[:8] + ["QR-Code zeigen"] + ENTRIES[8:])
        item = self.browser.driver.find_elements(By.CSS_SELECTOR, "#velmora-menu .velmora-menu-item")[
            captions.index(caption)]
        ActionChains(self.browser.driver).move_to_element(item).click().perform()
        self.assertIsNone(self.menu_captions())

    def clipboard_text(self):
        return self.browser.driver.execute_async_script("""const done = arguments[arguments.length - 1];
            navigator.clipboard.readText().then(done, (e) => done('error: ' + e));""")

    def test_save_the_diagram_and_its_numbers(self):
        self.choose("Diagramm speichern …")
        png = self.wait_for_download("velmora-Cu-30kV.png")
        self.assertEqual(support.differing_pixels(support.decode_png_rgb(png), export_png_rgb(LESSON)), 0)
        # At double size: velmora-export --png-scale 2's picture.
        self.choose("Diagramm doppelt groß speichern …")
        large = self.wait_for_download("velmora-Cu-30kV-2x.png")
        native = subprocess.run([str(support.export_tool()), "--state", LESSON, "--png-scale", "2", "--png", "-"],
                                check=True, capture_output=True).stdout
        self.assertEqual(support.differing_pixels(support.decode_png_rgb(large, (1440, 1040)),
                                                  support.decode_png_rgb(native, (1440, 1040))), 0)
        self.choose("Messwerte speichern …")
        data = self.wait_for_download("velmora-Cu-30kV.csv")
        self.assertEqual(data, export_csv(LESSON, "de"), "the bytes of velmora-export --csv-format de")
        # As a spreadsheet reads it: semicolons, decimal commas, UTF-8 with
        # its byte-order mark.
        rows = list(csv.reader(io.StringIO(data.decode("utf-8-sig")), delimiter=";"))
        settings = {row[0]: row[1] for row in rows[1:14]}
        self.assertEqual(settings["Anode"], "Kupfer (Z=29)")
        self.assertEqual(settings["Dicke der Folie (mm)"], "0,02")
        self.assertEqual(rows[14], [])
        header, table = rows[15], rows[16:]
        self.assertEqual(len(header), 10)
        self.assertEqual(header[1], "Bragg-Winkel (Grad)")
        self.assertTrue(all(len(row) == 10 for row in table))
        angles = [float(row[1].replace(",", ".")) for row in table]
        self.assertEqual(angles[0], 36.95)
        self.assertEqual(angles, sorted(angles, reverse=True))

    def test_copy_the_setting_and_the_diagram(self):
        b = self.browser
        self.choose("Einstellung kopieren")
        b.wait_for("velmoraPage.lastCopy")
        self.assertEqual(self.clipboard_text(), f"{self.base}/{support.page_path().name}#{LESSON}")
        # Served from this computer to itself: the link opens here only.
        self.assertEqual(self.message(), "Link zu dieser Einstellung kopiert. Er öffnet sich aber nur auf diesem "
                                         "Rechner, denn die Seite kommt von localhost: für die Tablets der Klasse die "
                                         "Seite unter der Netzadresse des Rechners öffnen (README, Abschnitt „In the "
                                         "browser“).")
        b.js("velmoraPage.lastCopy = null;")
        self.choose("Diagramm kopieren")
        b.wait_for("velmoraPage.lastCopy")
        self.assertEqual(b.js("return velmoraPage.lastCopy;"), "clipboard")

    def test_the_qr_code_holds_the_link_large_and_closes(self):
        b = self.browser
        zbarimg = shutil.which("zbarimg")
        self.assertIsNotNone(zbarimg, "zbarimg (zbar-tools) reads the QR code back")
        for close in ("click", "escape"):
            with self.subTest(close):
                self.choose("QR-Code zeigen")
                code = b.driver.find_element(By.ID, "velmora-qr-code")
                self.assertTrue(code.is_displayed())
                # As large as the window allows: here more than 600 pixels,
                # at least 10 pixels to a module.
                self.assertGreaterEqual(code.size["width"], 600)
                self.assertGreaterEqual(b.js("return velmoraPage.qrCellPx;"), 10)
                with tempfile.TemporaryDirectory() as folder:
                    shot = pathlib.Path(folder) / "qr.png"
                    shot.write_bytes(base64.b64decode(code.screenshot_as_base64))
                    read = subprocess.run([zbarimg, "--quiet", "--raw", str(shot)], capture_output=True, text=True)
                self.assertEqual(read.stdout.strip(), f"{self.base}/{support.page_path().name}#{LESSON}")
                if close == "click":
                    ActionChains(b.driver).move_to_element(code).click().perform()
                else:
                    ActionChains(b.driver).send_keys(Keys.ESCAPE).perform()
                self.assertEqual(b.driver.find_elements(By.ID, "velmora-qr"), [])
        self.assertEqual(b.presentations(), 1)


if __name__ == "__main__":
    unittest.main()
