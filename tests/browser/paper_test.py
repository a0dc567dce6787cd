#!/usr/bin/env python3
"""The papers of velmora.html on paper, through headless Chromium's
print-to-PDF (the DevTools protocol's Page.printToPDF, which prints as the
browser's "Save as PDF" does, with the page's print style sheet and its
A4 page size): read back with pdftotext and counted with pdfinfo, the
worksheet's pages drawn at 150 dpi with pdftoppm and its QR codes read with
zbarimg (poppler-utils, zbar-tools); the print view and the dialogs before
it checked by axe-core for what a screen reader would miss.

Per language one page load, one Duane-Hunt series measured at "sofort" by
clicks, and in turn:
  - the page printed as it stands, station and evaluation open: one A4
    page at most two, every control within the printable width, every
    caption black, the window's, the station's and the evaluation's texts
    in the PDF;
  - the lab report from the evaluation's "Protokoll drucken …": names, class
    and date typed in the dialog, the report's PDF with them, every result
    line the evaluation shows, each scan's seed and voltage, the pages it
    takes; Escape closes the view, the focus back on the button; the
    measurements alone from the station's chart menu, the head offered as
    kept; the head in this browser's storage and never in the address,
    gone with "Alle löschen";
  - the worksheet of three states from the diagram's menu, the school
    page's address asked for with the first (the page is opened from disk)
    and refused without http://: one page per
    state with its title and task, each QR code read back to ADDRESS#STATE
    of its state; kept over a reload, emptied by "Alle löschen"; served
    from a web server (German only), the page asks for no address and links
    to itself.

Run one group:  paper_test.py PaperTest
"""

import base64
import json
import os
import pathlib
import re
import subprocess
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser_support as support

# The plain page's printable width (A4 less 12 mm each side) in CSS pixels.
PLAIN_PRINTABLE_PX = (210 - 2 * 12) * 96 / 25.4
DUANE_HUNT = "voltage={}&current=50&scan=angle&from=4&to=12&step=0.1&gate=2&seed={}"
VOLTAGES = [20, 25, 30]
SCHOOL = "https://schule.example/physik/velmora.html"
AXE = support.ROOT / "node_modules" / "axe-core" / "axe.min.js"


def pdf_text(path: pathlib.Path) -> str:
    return subprocess.run(["pdftotext", "-layout", str(path), "-"], check=True, capture_output=True,
                          text=True).stdout


def pdf_pages(path: pathlib.Path) -> int:
    info = subprocess.run(["pdfinfo", str(path)], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def qr_codes(path: pathlib.Path, folder: pathlib.Path):
    """The QR codes' texts of every page drawn at 150 dpi, page by page."""
    subprocess.run(["pdftoppm", "-r", "150", "-gray", "-png", str(path), str(folder / "page")], check=True)
    codes = []
    for page in sorted(folder.glob("page-*.png")):
        read = subprocess.run(["zbarimg", "--quiet", "--raw", "-Sdisable", "-Sqrcode.enable", str(page)],
                              capture_output=True, text=True)
        codes.append(read.stdout.splitlines())
    return codes


def words(text: str) -> str:
    """The text with its runs of white space as one space: pdftotext breaks
    and spaces lines as the paper sets them."""
    return " ".join(text.split())


class PaperTestCase(unittest.TestCase):
    lang = "de-DE"
    # What the page's language names on screen, for finding its texts.
    finished = "Messung {} fertig: 81 Punkte."
    texts = {"plain": ["Anodenmaterial", "Messungen", "Auswertung"],
             "head": {"names": "Anna Beispiel, Ben Müller", "group": "10b", "date": "4. Januar 2027"},
             "seed": "Messung {0}: simuliert mit dem Startwert {0}",
             "appendixHeader": "Bragg-Winkel β (°) N Δt (s) R (1/s) σ (1/s)",
             "worksheet": [("Kupfer bei 30 kV", "Lies die Wellenlängen der K-Linien ab."),
                           ("Wolfram mit Filter", "Welche Linien schluckt der Filter?"),
                           ("Eisen auf der Energieachse", "Wo liegt die Grenzenergie?")]}

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="velmora-paper-")
        cls.browser = support.Browser(lang=cls.lang, width=1900, height=1000)
        cls.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": 1900, "height": 1000, "deviceScaleFactor": 1, "mobile": False})
        cls.browser.open()
        cls.browser.js("localStorage.clear();")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.folder.cleanup()

    def tearDown(self):
        self.assertEqual(self.browser.console_errors(), [], "errors or warnings in the browser console")

    # --- Doing as a user does ---

    def click(self, name):
        element = self.browser.element(name)
        self.browser.driver.execute_script("arguments[0].scrollIntoView({block: 'nearest'});", element)
        ActionChains(self.browser.driver).move_to_element(element).click().perform()

    def type_into(self, name, text):
        element = self.browser.element(name)
        element.clear()
        element.send_keys(text)

    def press(self, key):
        ActionChains(self.browser.driver).send_keys(key).perform()

    def menu(self, command):
        """The diagram's context menu by a right click, and one of its entries."""
        ActionChains(self.browser.driver).context_click(self.browser.element("PaintBox1")).perform()
        self.browser.wait_for(f"document.querySelector('#velmora-menu [data-command={command}]')")
        self.browser.element("velmora-menu").find_element("css selector", f"[data-command={command}]").click()

    def print_pdf(self, name) -> pathlib.Path:
        """The page as the browser's "Save as PDF" prints it, at the page
        size its style sheet asks for (A4)."""
        printed = self.browser.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True,
                                                                          "printBackground": False})
        path = pathlib.Path(self.folder.name) / name
        path.write_bytes(base64.b64decode(printed["data"]))
        return path

    def axe_findings(self, selector):
        """What axe-core (node_modules/axe-core) finds serious or critical in
        the element: a print view or a dialog over the page."""
        self.browser.js(AXE.read_text())
        return self.browser.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run({include: [[arguments[0]]]}).then((r) => done(r.violations
                .filter((v) => v.impact === 'serious' || v.impact === 'critical')
                .map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))));
        """, selector)

    def text(self, name):
        return self.browser.js("return document.getElementById(arguments[0]).textContent;", name)

    def go_to(self, state):
        """A state from the address, applied once its anode shows."""
        self.browser.js("location.hash = arguments[0];", state)
        self.browser.wait_for("velmoraPage.module.ccall('velmora_state_text', 'string', [], [])"
                              f".startsWith({json.dumps(state.split('&')[0])})")

    # --- In turn ---

    def test_1_the_page_as_it_stands_prints_whole_and_dark_on_a4(self):
        b = self.browser
        ActionChains(b.driver).key_down(Keys.CONTROL).send_keys("m").key_up(Keys.CONTROL).perform()
        b.wait_for("velmoraPage.stationShown === true")
        for k, kilovolts in enumerate(VOLTAGES):
            b.js("location.hash = arguments[0];", DUANE_HUNT.format(kilovolts, k + 1))
            b.wait_for(f"document.getElementById('SeedEdit').value === '{k + 1}'"
                       f" && document.getElementById('ScrollBar1').getAttribute('aria-valuenow') === '{kilovolts * 10}'")
            self.click("SpeedInstant")
            self.click("StartButton")
            b.wait_for(f"document.getElementById('StationMessage').textContent === '{self.finished.format(k + 1)}'")
        self.click("EvaluationButton")
        b.wait_for("getComputedStyle(document.getElementById('EvaluationPanel')).display !== 'none'")
        b.wait_for("document.getElementById('EvaluationResult').textContent !== ''")

        # Laid out for paper: every control inside the printable width, every
        # text black on white.
        b.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            reach, light = b.js("""
                const shown = [...document.querySelectorAll('#velmora-frame .c')].filter((e) =>
                  e.getClientRects().length > 0);
                const frame = document.getElementById('velmora-frame').getBoundingClientRect();
                const reach = Math.max(...shown.map((e) => e.getBoundingClientRect().right - frame.left));
                const light = shown.filter((e) => e.textContent.trim() !== '' &&
                  getComputedStyle(e).color !== 'rgb(0, 0, 0)').map((e) => e.id);
                return [reach, light];""")
        finally:
            b.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertLessEqual(reach, PLAIN_PRINTABLE_PX + 1, "a control beyond the paper's printable width")
        self.assertEqual(light, [], "captions printed in another colour than black")

        path = self.print_pdf("page.pdf")
        self.assertLessEqual(pdf_pages(path), 2)
        printed = words(pdf_text(path))
        for text in self.texts["plain"]:
            self.assertIn(text, printed)
        # The evaluation's result, as its panel shows it, on paper too.
        result = words(self.text("EvaluationResult"))
        self.assertIn(result.split(" ")[0], printed)

    def test_2_the_lab_report_prints_the_names_every_result_line_and_each_scans_settings(self):
        b = self.browser
        result_lines = [words(line) for line in self.text("EvaluationResult").split("\n") if line.strip()]
        self.click("PrintReportButton")
        b.wait_for("document.activeElement && document.activeElement.id === 'velmora-report-head-names'")
        # Today's date is offered; what is typed replaces it.
        self.assertNotEqual(b.element("velmora-report-head-date").get_attribute("value"), "")
        head = self.texts["head"]
        for name, value in head.items():
            self.type_into(f"velmora-report-head-{name}", value)
        self.assertEqual(self.axe_findings("#velmora-report-head"), [])
        self.click("velmora-report-head-ok")
        b.wait_for("document.getElementById('velmora-paper')")
        self.assertEqual(b.js("return document.activeElement.id;"), "velmora-paper-print")
        self.assertEqual(self.axe_findings("#velmora-paper"), [])
        # On paper nothing of the sheet reaches beyond its printable width.
        b.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            beyond = b.js("""
                const sheet = document.querySelector('.velmora-paper-sheet').getBoundingClientRect();
                return [...document.querySelectorAll('.velmora-paper-sheet *')]
                  .filter((e) => e.getBoundingClientRect().right > sheet.right + 0.5)
                  .map((e) => e.tagName + ': ' + e.textContent.slice(0, 40));""")
        finally:
            b.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertEqual(beyond, [])

        path = self.print_pdf("report.pdf")
        printed = words(pdf_text(path))
        for value in head.values():
            self.assertIn(value, printed)
        for line in result_lines:
            self.assertIn(line, printed)
        for k, kilovolts in enumerate(VOLTAGES):
            self.assertRegex(printed, rf"Mo LiF {kilovolts}[,.]0 ")
            self.assertIn(self.texts["seed"].format(k + 1), printed)
        # The head, the apparatus, two charts, the table and the result
        # before the appendix of 3 x 81 rows, whose header repeats on every
        # page it continues on.
        pages = pdf_pages(path)
        self.assertGreaterEqual(pages, 5)
        self.assertLessEqual(pages, 10)
        self.assertGreaterEqual(printed.count(self.texts["appendixHeader"]), pages - 2)

        # Escape closes the view, the focus back on the button.
        self.press(Keys.ESCAPE)
        b.wait_for("!document.getElementById('velmora-paper')")
        self.assertEqual(b.js("return document.activeElement.id;"), "PrintReportButton")

        # The head is kept in this browser, in no address; "Alle löschen"
        # takes it with the scans.
        kept = b.js("return localStorage.getItem('velmora.protokollkopf');")
        self.assertIn(head["names"], kept)
        self.assertNotIn(head["names"].split(" ")[0], b.js("return decodeURIComponent(location.href);"))
        self.click("CloseEvaluationButton")
        b.wait_for("getComputedStyle(document.getElementById('EvaluationPanel')).display === 'none'")

        # The station's chart prints the measurements alone, the head as kept.
        ActionChains(b.driver).context_click(b.element("ChartBox")).perform()
        b.wait_for("document.querySelector('#velmora-menu [data-command=printReport]')")
        b.element("velmora-menu").find_element("css selector", "[data-command=printReport]").click()
        b.wait_for("document.getElementById('velmora-report-head')")
        self.assertEqual([b.element(f"velmora-report-head-{name}").get_attribute("value") for name in head],
                         list(head.values()))
        self.click("velmora-report-head-ok")
        b.wait_for("document.getElementById('velmora-paper')")
        printed = words(pdf_text(self.print_pdf("measurements.pdf")))
        for k, kilovolts in enumerate(VOLTAGES):
            self.assertIn(self.texts["seed"].format(k + 1), printed)
        self.assertIn(head["names"], printed)
        self.assertNotIn(result_lines[0], printed)
        self.click("velmora-paper-close")
        b.wait_for("!document.getElementById('velmora-paper')")

        self.click("DeleteAllButton")
        b.wait_for("document.querySelectorAll('#ScanList .line').length === 0")
        self.assertIsNone(b.js("return localStorage.getItem('velmora.protokollkopf');"))

    def test_3_the_worksheet_of_three_states_prints_their_links_as_qr_codes(self):
        b = self.browser
        # The teacher's projector in high contrast: the students' tablets
        # choose their own.
        states = ["anode=Cu&voltage=30&contrast=high", "anode=W&filter=on&material=Zr",
                  "anode=Fe&axis=energy&voltage=20"]
        for k, (state, (title, task)) in enumerate(zip(states, self.texts["worksheet"])):
            self.go_to(state)
            self.menu("addToWorksheet")
            b.wait_for("document.activeElement && document.activeElement.id === 'velmora-worksheet-add-title'")
            b.element("velmora-worksheet-add-title").send_keys(title)
            b.element("velmora-worksheet-add-task").send_keys(task)
            # Opened from disk, the page asks for the school page's address
            # with the first state, and no more.
            asked = b.js("return !!document.getElementById('velmora-worksheet-add-address');")
            self.assertEqual(asked, k == 0)
            if asked:
                self.assertEqual(self.axe_findings("#velmora-worksheet-add"), [])
                self.type_into("velmora-worksheet-add-address", "schule.example")
                self.click("velmora-worksheet-add-ok")
                self.assertNotEqual(self.text("velmora-worksheet-add-note"), "",
                                    "an address without http:// is refused")
                self.type_into("velmora-worksheet-add-address", SCHOOL)
            self.click("velmora-worksheet-add-ok")
            b.wait_for("!document.getElementById('velmora-worksheet-add')")
        # What the page keeps is the core's text, with each entry's state.
        kept = b.js("return localStorage.getItem(velmoraPage.module.ccall('velmora_worksheet_storage_key', "
                    "'string', [], []));")
        self.assertEqual(kept.count("\nstate "), 3, kept)
        self.assertNotIn("contrast", kept)

        # Kept over a reload, as the page is opened afresh.
        b.driver.get("about:blank")
        b.open()
        self.menu("worksheet")
        b.wait_for("document.querySelectorAll('#velmora-worksheet-entries li').length === 3")
        # The address as given, to be changed here.
        self.assertEqual(b.element("velmora-worksheet-address").get_attribute("value"), SCHOOL)
        self.assertEqual(self.axe_findings("#velmora-worksheet"), [])
        self.click("velmora-worksheet-print")
        b.wait_for("document.getElementById('velmora-paper')")
        self.assertEqual(b.js("return document.activeElement.id;"), "velmora-paper-print")

        path = self.print_pdf("worksheet.pdf")
        self.assertEqual(pdf_pages(path), 3, "one page per state")
        printed = words(pdf_text(path))
        for title, task in self.texts["worksheet"]:
            self.assertIn(title, printed)
            self.assertIn(task, printed)
        folder = pathlib.Path(self.folder.name) / "worksheet"
        folder.mkdir()
        codes = qr_codes(path, folder)
        entries = kept.split("\nstate ")[1:]
        expected = [[f"{SCHOOL}#{entry.split(chr(10))[0]}"] for entry in entries]
        self.assertEqual(codes, expected)

        # Escape closes the view, the focus back on the diagram.
        self.press(Keys.ESCAPE)
        b.wait_for("!document.getElementById('velmora-paper')")
        self.assertEqual(b.js("return document.activeElement.id;"), "PaintBox1")

        # "Alle löschen" empties the worksheet; the address stays.
        self.menu("worksheet")
        b.wait_for("document.getElementById('velmora-worksheet-address')")
        self.click("velmora-worksheet-clear")
        b.driver.switch_to.alert.accept()
        b.wait_for("document.querySelectorAll('#velmora-worksheet-entries li').length === 0")
        self.press(Keys.ESCAPE)
        b.wait_for("!document.getElementById('velmora-worksheet')")
        kept = b.js("return localStorage.getItem(velmoraPage.module.ccall('velmora_worksheet_storage_key', "
                    "'string', [], []));")
        self.assertNotIn("\nstate ", kept)
        self.assertIn(SCHOOL, kept)


class EnglishPaperTest(PaperTestCase):
    lang = "en-GB"
    finished = "Scan {} finished: 81 points."
    texts = {"plain": ["Anode material", "Scans", "Evaluation"],
             "head": {"names": "Amy Example, Ben Miller", "group": "Year 10", "date": "4 January 2027"},
             "seed": "Scan {0}: simulated with the seed {0}",
             "appendixHeader": "Bragg angle β (°) N Δt (s) R (1/s) σ (1/s)",
             "worksheet": [("Copper at 30 kV", "Read off the wavelengths of the K lines."),
                           ("Tungsten with a filter", "Which lines does the filter absorb?"),
                           ("Iron on the energy axis", "Where is the limit energy?")]}


class PaperTest(PaperTestCase):
    def test_4_served_from_a_web_server_the_worksheet_links_to_the_pages_own_address(self):
        b = self.browser
        with support.static_server(support.page_path().parent) as base:
            page = f"{base}/{support.page_path().name}"
            b.open(page + "#anode=Ag&voltage=30")
            self.menu("addToWorksheet")
            b.wait_for("document.activeElement && document.activeElement.id === 'velmora-worksheet-add-title'")
            self.click("velmora-worksheet-add-ok")
            b.wait_for("!document.getElementById('velmora-worksheet-add')")
            self.menu("worksheet")
            b.wait_for("document.querySelectorAll('#velmora-worksheet-entries li').length === 1")
            self.assertIsNone(b.js("return document.getElementById('velmora-worksheet-address');"),
                              "a served page asks for no address")
            self.click("velmora-worksheet-print")
            b.wait_for("document.getElementById('velmora-paper')")
            path = self.print_pdf("served.pdf")
            folder = pathlib.Path(self.folder.name) / "served"
            folder.mkdir()
            self.assertEqual(qr_codes(path, folder), [[f"{page}#anode=Ag&voltage=30"]])


del PaperTestCase

if __name__ == "__main__":
    unittest.main()
