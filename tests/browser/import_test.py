#!/usr/bin/env python3
"""Real measurements into the station of velmora.html, in headless Chromium
(Selenium), by real clicks and keys: "Messung importieren …" opens the
browser's file picker, and the shared set's report page with its .txt,
chosen together, opens the import panel with the page's settings shown as
the file's and the preview as the core draws it (velmora-station-reference); the panel holds the focus, Escape closes it with nothing taken,
and it is clean by axe-core while open. "Übernehmen" makes the series a
measured scan of the list. The X-ray program's CSV export, which states no
settings at all, dropped onto the station: "Übernehmen" refused for the
missing gate time with its line, a cell typed with no number refused, the
second series chosen and its typed cells taken over as given. A file of no
known layout and one beyond 20 MB: the station's message line says why,
and no panel opens. An .xry's two halves joined,
with an absorber in front of the counter, and the x column read as a
voltage and back. The English page: the same panel and list in English.

Run one group:  import_test.py ImportPanelTest
"""

import base64
import os
import pathlib
import subprocess
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import browser_support as support

TESTS = pathlib.Path(__file__).resolve().parents[1]
SHARED_SET = TESTS / "lab" / "realdata" / "heidelberg-2016"
FIXTURES = TESTS / "lab" / "import" / "fixtures"
AXE = support.ROOT / "node_modules" / "axe-core" / "axe.min.js"

# The files of a drop, as the browser hands them to the page: the bytes
# unchanged (arguments[0]: [name, base64] pairs), dropped on the station's
# chart.
DROP_JS = """
const transfer = new DataTransfer();
for (const [name, data] of arguments[0]) {
  const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
  transfer.items.add(new File([bytes], name));
}
const target = document.getElementById('ChartBox');
for (const type of ['dragenter', 'dragover', 'drop']) {
  target.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: transfer}));
}
"""

def preview_reference(*paths):
    """The import dialog's preview of the files as the core draws it, RGB
    bytes (velmora-station-reference)."""
    tool = pathlib.Path(os.environ.get("VELMORA_STATION_REFERENCE",
                                       support.ROOT / "build" / "velmora-station-reference")).resolve()
    with tempfile.TemporaryDirectory() as folder:
        chart = pathlib.Path(folder) / "preview.rgb"
        args = [str(tool), "--state", ""]
        for path in paths:
            args += ["--import", str(path)]
        subprocess.run([*args, "--preview-chart", str(chart)], check=True)
        return chart.read_bytes()


# The heading boxes' white on grey (access_test.py) are the program's look,
# left out of axe's contrast check alone.
HEADING_GREY = "#787878"


class ImportTestCase(unittest.TestCase):
    lang = "de-DE"

    @classmethod
    def setUpClass(cls):
        cls.browser = support.Browser(lang=cls.lang, width=1900, height=1000)
        cls.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": 1900, "height": 1000, "deviceScaleFactor": 1, "mobile": False})
        cls.browser.open()
        ActionChains(cls.browser.driver).key_down(Keys.CONTROL).send_keys("m").key_up(Keys.CONTROL).perform()
        cls.browser.wait_for("velmoraPage.stationShown === true")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def tearDown(self):
        self.assertEqual(self.browser.console_errors(), [], "errors or warnings in the browser console")

    def click(self, name):
        element = self.browser.element(name)
        self.browser.driver.execute_script("arguments[0].scrollIntoView({block: 'nearest'});", element)
        ActionChains(self.browser.driver).move_to_element(element).click().perform()

    def type_into(self, name, text):
        self.click(name)
        ActionChains(self.browser.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
            .send_keys(text).perform()

    def press(self, key):
        ActionChains(self.browser.driver).send_keys(key).perform()

    def choose_files(self, *paths):
        """"Messung importieren …" clicked, the files chosen in its picker
        together; the panel opened."""
        shown = self.browser.js("return velmoraPage.importShown || 0;")
        self.click("ImportButton")
        picker = self.browser.driver.find_element(By.ID, "velmora-import-picker")
        picker.send_keys("\n".join(str(p) for p in paths))
        self.browser.wait_for(f"velmoraPage.importShown === {shown + 1}")

    def drop(self, *paths):
        """The files dropped onto the station together; read by the module."""
        opened = self.browser.js("return velmoraPage.importsOpened || 0;")
        self.browser.js(DROP_JS, [[p.name, base64.b64encode(p.read_bytes()).decode("ascii")] for p in paths])
        self.browser.wait_for(f"velmoraPage.importsOpened === {opened + 1}")

    def text(self, element_id):
        return self.browser.js("return document.getElementById(arguments[0]).textContent;", element_id)

    def panel_open(self):
        return self.browser.js("const p = document.getElementById('velmora-import'); return !!p && !p.hidden;")

    def recognised(self):
        return self.browser.js("return [...document.querySelectorAll('#velmora-import-lines li')]"
                               ".map((e) => e.textContent);")

    def cells(self, series=0):
        """The series' cells: (value, where it came from) each."""
        return [tuple(self.browser.js(
            "const c = document.getElementById(arguments[0]);"
            "return [c.value, document.getElementById(c.id + '-source').textContent];",
            f"velmora-import-cell-{series}-{column}")) for column in range(3)]

    def scans(self):
        return self.browser.js("return [...document.querySelectorAll('#ScanList .line .text')]"
                               ".map((e) => e.textContent);")

    def focused(self):
        return self.browser.js("return document.activeElement.id;")


class ImportPanelTest(ImportTestCase):
    def test_1_the_report_page_with_its_txt_shows_the_pages_settings_holds_the_focus_and_escape_closes(self):
        b = self.browser
        self.choose_files(SHARED_SET / "LiF.htm", SHARED_SET / "LiF.txt")
        self.assertEqual(self.text("velmora-import-title"), "Messung importieren: LiF.txt")
        lines = self.recognised()
        self.assertEqual(lines[0], "LiF.txt: Messprotokollseite (LiF.htm) mit den Werten ihrer .txt")
        self.assertIn("Aus der Datei: Anodenspannung 35 kV, Röhrenstrom 1 mA, Torzeit 5 s", lines[2])
        self.assertEqual(self.cells(), [("35", "aus der Datei"), ("1", "aus der Datei"), ("5", "aus der Datei")])
        self.assertEqual(b.js("return document.getElementById('velmora-import-anode').selectedOptions[0].text;"),
                         "Mo", "the main window's anode proposed")
        # The preview is the core's chart, pixel for pixel, and says in words
        # where its lines stand.
        shown = b.canvas_rgb("velmora-import-preview", (560, 400))
        core = preview_reference(SHARED_SET / "LiF.htm", SHARED_SET / "LiF.txt")
        self.assertEqual(len(core), 560 * 400 * 3)
        self.assertEqual(support.differing_pixels(shown, core), 0, "the preview")
        preview = b.js("return document.getElementById('velmora-import-preview').getAttribute('aria-label');")
        self.assertIn("Die K-Linien der Anode erwartet bei ", preview)
        self.assertIn("Die Grenzwellenlänge erwartet bei 5,05°.", preview)

        # The rest of the page out of reach: axe finds nothing, the Tab key
        # goes round within the panel.
        b.js(AXE.read_text())
        findings = b.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const headings = [velmoraPage.layout, velmoraPage.station.layout].flatMap((l) => l.controls)
                .filter((row) => row.kind === 'Label' && row.colour === arguments[0]).map((row) => ['#' + row.name]);
            const serious = (r) => r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
                .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
            (async () => {
              const all = await axe.run(document, {rules: {'color-contrast': {enabled: false}}});
              const contrast = await axe.run({include: [document], exclude: headings}, {runOnly: ['color-contrast']});
              done([...serious(all), ...serious(contrast)]);
            })();
        """, HEADING_GREY)
        self.assertEqual(findings, [])
        b.js("document.getElementById('velmora-import-cancel').focus();")
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "velmora-import-anode", "from the last stop to the first")
        self.assertTrue(b.js("return document.getElementById('velmora-window').inert;"))
        self.assertTrue(b.js("return document.getElementById('ScanList').inert;"))
        # A click on the panel's text keeps the focus in the panel, and
        # Escape still closes it.
        self.click("velmora-import-lines")
        self.assertEqual(self.focused(), "velmora-import")

        self.press(Keys.ESCAPE)
        self.assertFalse(self.panel_open())
        self.assertEqual(self.focused(), "ImportButton", "back to the button that opened it")
        self.assertEqual(self.scans(), [], "nothing taken")
        self.assertFalse(b.js("return document.getElementById('ScanList').inert;"))

    def test_2_uebernehmen_makes_it_a_measured_scan_of_the_list(self):
        self.choose_files(SHARED_SET / "LiF.htm", SHARED_SET / "LiF.txt")
        self.click("velmora-import-take")
        self.assertFalse(self.panel_open())
        self.assertEqual(self.scans(), ["1  gemessen: Mo 35 kV, LiF.txt"])
        self.assertIn("Torzeit 5 s (aus der Datei)", self.text("ScanDetails"))
        self.assertEqual(self.focused(), "ImportButton")

    def test_3_a_file_without_settings_is_refused_until_the_gate_time_is_given_and_takes_the_cells_typed(self):
        self.drop(FIXTURES / "export.csv")
        self.assertEqual(self.cells(1), [("", "fehlt")] * 3)
        # What the panel says, step by step: the line of each refusal, and
        # what the cells show after it.
        steps = [
            (lambda: self.click("velmora-import-take"),
             "export.csv: Die Datei nennt keine Torzeit.", None),
            (lambda: self.type_into("velmora-import-cell-0-2", "zehn" + Keys.ENTER),
             "Torzeit (s): „zehn“ ist keine Zahl über 0.", None),
            (lambda: self.click("velmora-import-series-1"), "", None),
            (lambda: self.type_into("velmora-import-cell-1-2", "10" + Keys.ENTER), "",
             [("", "fehlt"), ("", "fehlt"), ("10", "angegeben")]),
            (lambda: self.click("velmora-import-take"), "export.csv: Anodenspannung unbekannt", None),
        ]
        for act, problem, cells in steps:
            act()
            with self.subTest(problem=problem):
                self.assertTrue(self.panel_open())
                shown = self.text("velmora-import-problem")
                if problem:
                    self.assertTrue(shown.startswith(problem), shown)
                else:
                    self.assertEqual(shown, "")
                if cells is not None:
                    self.assertEqual(self.cells(1), cells)
        # Typed and not yet handed over when "Übernehmen" is clicked: taken
        # all the same.
        self.type_into("velmora-import-cell-1-0", "35")
        self.type_into("velmora-import-cell-1-1", "1,5")
        self.click("velmora-import-take")
        self.assertFalse(self.panel_open())
        scans = self.scans()
        self.assertEqual(len(scans), 2)
        self.assertTrue(scans[1].startswith("2  gemessen: Mo 35 kV, export.csv"), scans[1])
        details = self.text("ScanDetails")
        for setting in ("Torzeit 10 s (angegeben)", "Röhrenstrom 1,5 mA (angegeben)"):
            self.assertIn(setting, details)

    def test_4_a_file_not_read_is_named_in_the_message_line_and_opens_no_panel(self):
        b = self.browser
        # A text of no layout, and a file beyond 20 MB (made in the page: a
        # table of ones, of which the page hands over no more than is needed
        # to refuse it).
        large = ("const transfer = new DataTransfer();"
                 "transfer.items.add(new File([new Uint8Array(64 << 20).fill(0x31)], 'gross.txt'));"
                 "document.getElementById('ChartBox').dispatchEvent("
                 "  new DragEvent('drop', {bubbles: true, cancelable: true, dataTransfer: transfer}));")
        cases = [
            (lambda: self.drop(support.ROOT / "COPYING"), "COPYING: Das Format der Datei ist unbekannt"),
            (lambda: b.js(large), "gross.txt: Die Datei ist größer als 20 MB"),
        ]
        for drop, refusal in cases:
            opened = b.js("return velmoraPage.importsOpened || 0;")
            drop()
            b.wait_for(f"velmoraPage.importsOpened === {opened + 1}")
            with self.subTest(refusal=refusal):
                self.assertFalse(self.panel_open())
                message = self.text("StationMessage")
                self.assertTrue(message.startswith(refusal), message)
        self.assertEqual(len(self.scans()), 2)


    def test_5_an_xrys_two_halves_joined_with_an_absorber_make_one_scan(self):
        b = self.browser
        self.drop(FIXTURES / "halves.xry")
        heading = "return document.querySelectorAll('#velmora-import-series thead th')[1].textContent;"
        # A voltage scan's first cell is the crystal's fixed angle.
        for x, title in (("Anodenspannung U (Kristall fest)", "Kristallwinkel (°)"),
                         ("Kristallwinkel β, wie erkannt", "Anodenspannung (kV)")):
            Select(b.element("velmora-import-x")).select_by_visible_text(x)
            self.assertEqual(b.js(heading), title)
        Select(b.element("velmora-import-join")).select_by_visible_text("Reihe 2, 4 Zeilen")
        Select(b.element("velmora-import-absorber")).select_by_visible_text("Zn (Z = 30)")
        self.assertFalse(b.js("return document.getElementById('velmora-import-edge').disabled;"))
        self.click("velmora-import-take")
        self.assertFalse(self.panel_open(), self.text("velmora-import-problem"))
        scans = self.scans()
        self.assertEqual(len(scans), 3)
        details = self.text("ScanDetails")
        self.assertTrue(details.startswith("Messung 3, 8 Messpunkte"), details)
        self.assertIn("Absorber Zn (K-Kante)", details)


class EnglishImportTest(ImportTestCase):
    lang = "en-US"

    def test_1_the_panel_and_the_measured_scan_in_english(self):
        self.choose_files(SHARED_SET / "LiF.htm", SHARED_SET / "LiF.txt")
        self.assertEqual(self.text("velmora-import-title"), "Import measurement: LiF.txt")
        self.assertEqual(self.cells(), [("35", "from the file"), ("1", "from the file"), ("5", "from the file")])
        self.assertEqual(self.text("velmora-import-take"), "Accept")
        self.type_into("velmora-import-cell-0-2", "2.5" + Keys.ENTER)
        self.assertEqual(self.cells()[2], ("2.5", "given"))
        self.click("velmora-import-take")
        self.assertEqual(self.scans(), ["1  measured: Mo 35 kV, LiF.txt"])
        self.assertIn("gate time 2.5 s (given instead of 5 s from the file)", self.text("ScanDetails").lower())


if __name__ == "__main__":
    unittest.main()
