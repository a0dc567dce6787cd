#!/usr/bin/env python3
"""The measuring station of velmora.html in headless Chromium (Selenium), by
real pointer clicks and keys: opened with Ctrl+M and from the diagram's
menu, beside the main window where the browser's window is wide enough and
below it where not; an angle scan at "sofort" and one at "100×", stopped,
with the marks over the diagram and the chart compared with the core's
pixels (velmora-station-reference); a refusal typed in; the transmission and
the colours of the list; a record downloaded (the same bytes as
velmora-export measures with the same seed), opened again through the file
picker, and the session kept in the browser over a reload; the evaluation
of five angle scans at five voltages (Duane and Hunt), its result line as
velmora-export --evaluate prints it for the same records, a range dragged in
its chart and restored, both charts against the core's pixels; the
evaluation of records of three anodes opened through the file picker
(Moseley's law from their K lines), its lines as velmora-export --evaluate
prints them and its chart against the core's pixels.

Run one group:  station_test.py StationRunTest
"""

import json
import os
import pathlib
import re
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser_support as support

CHART_WIDTH, CHART_HEIGHT = 560, 400


def reference_tool():
    return pathlib.Path(os.environ.get("VELMORA_STATION_REFERENCE",
                                       support.ROOT / "build" / "velmora-station-reference")).resolve()


def evaluation_reference(scans, row=None, flank=None, moseley_lines=False):
    """The evaluation's result chart (row None) or the range chart of a row
    of Duane and Hunt's table (or Moseley's from the K lines), RGB bytes;
    scans: state texts with their seeds."""
    with tempfile.TemporaryDirectory() as folder:
        chart = pathlib.Path(folder) / "chart.rgb"
        args = [str(reference_tool()), "--state", ""]
        for text in scans:
            args += ["--scan", text]
        if moseley_lines:
            args.append("--moseley-lines")
        if row is None:
            args += ["--result-chart", str(chart)]
        else:
            args += ["--row", str(row), "--range-chart", str(chart)]
            if flank is not None:
                args += ["--range", f"{flank[0]}:{flank[1]}"]
        subprocess.run(args, check=True)
        return chart.read_bytes()


def reference(state, scans, transmission=False):
    """The diagram with the marks and the chart as the core draws them, RGB
    bytes; scans: [(state text with the scan and its seed, rows or None)]."""
    with tempfile.TemporaryDirectory() as folder:
        diagram = pathlib.Path(folder) / "diagram.rgb"
        chart = pathlib.Path(folder) / "chart.rgb"
        args = [str(reference_tool()), "--state", state]
        for text, rows in scans:
            args += ["--scan", text]
            if rows is not None:
                args += ["--rows", str(rows)]
        if transmission:
            args.append("--transmission")
        args += ["--diagram", str(diagram), "--chart", str(chart)]
        subprocess.run(args, check=True)
        return diagram.read_bytes(), chart.read_bytes()


class StationTestCase(unittest.TestCase):
    width, height = 1900, 1000
    lang = "de-DE"

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory(prefix="velmora-downloads-")
        cls.browser = support.Browser(lang=cls.lang, width=cls.width, height=cls.height,
                                      download_dir=cls.downloads.name)
        cls.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                           {"width": cls.width, "height": cls.height, "deviceScaleFactor": 1,
                                            "mobile": False})
        cls.browser.open()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.downloads.cleanup()

    def tearDown(self):
        self.assertEqual(self.browser.console_errors(), [], "errors or warnings in the browser console")

    # --- Doing as a user does ---

    def click(self, name):
        element = self.browser.element(name)
        self.browser.driver.execute_script("arguments[0].scrollIntoView({block: 'nearest'});", element)
        ActionChains(self.browser.driver).move_to_element(element).click().perform()

    def type_into(self, name, text):
        self.click(name)
        ActionChains(self.browser.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
            .send_keys(text).perform()

    def ctrl_m(self):
        ActionChains(self.browser.driver).key_down(Keys.CONTROL).send_keys("m").key_up(Keys.CONTROL).perform()
        self.browser.wait_for("velmoraPage.stationShown === true")

    def open_empty_station(self):
        """The page opened afresh with no stored session, the station by Ctrl+M."""
        b = self.browser
        b.js("localStorage.clear();")
        b.driver.get("about:blank")
        b.open()
        self.ctrl_m()

    def text(self, name):
        return self.browser.js("return document.getElementById(arguments[0]).textContent;", name)

    def lines(self):
        return self.browser.js("return [...document.querySelectorAll('#ScanList .line .text')]"
                               ".map(e => e.textContent);")

    def canvas_rgb(self, name):
        """The diagram or one of the station's charts as shown, RGB bytes."""
        return self.browser.canvas_rgb(name, None if name == "PaintBox1" else (CHART_WIDTH, CHART_HEIGHT))

    def seed(self):
        return self.browser.element("SeedEdit").get_attribute("value")

    def start(self, speed):
        """Start at a speed; the scan's state text with its seed."""
        self.click(speed)
        seed = self.seed()
        before = len(self.lines())
        self.click("StartButton")
        self.browser.wait_for(f"document.querySelectorAll('#ScanList .line').length === {before + 1}")
        return seed

    def assert_shows(self, state, scans, transmission=False):
        diagram, chart = reference(state, scans, transmission)
        self.assertEqual(support.differing_pixels(self.canvas_rgb("PaintBox1"), diagram), 0,
                         "the marks over the main diagram")
        self.assertEqual(len(chart), CHART_WIDTH * CHART_HEIGHT * 3)
        self.assertEqual(support.differing_pixels(self.canvas_rgb("ChartBox"), chart), 0, "the chart")

    def wait_for_download(self, name, timeout=10):
        path = pathlib.Path(self.downloads.name) / name
        end = time.monotonic() + timeout
        while not path.exists() or path.with_name(name + ".crdownload").exists():
            if time.monotonic() > end:
                raise TimeoutError(f"no download {name}")
            time.sleep(0.05)
        time.sleep(0.1)
        return path


ANGLE_SCAN = "scan=angle&from=3&to=22&step=0.2&gate=5&seed={}"


class StationRunTest(StationTestCase):
    def test_1_ctrl_m_opens_it_beside_and_closing_leaves_the_main_diagram_as_it_was(self):
        b = self.browser
        before = self.canvas_rgb("PaintBox1")
        self.ctrl_m()
        place = b.js("const r = document.getElementById('velmora-station').getBoundingClientRect();"
                     "return [r.left, r.top, r.width, r.height];")
        self.assertEqual(place, [1009 + 8, 0, 848, 717], "beside the main window, at full size")
        self.assertEqual(self.text("ScanSummary"), "96 Punkte, Messzeit 8 min 0 s; bei 10×: 48 s")
        # The settings' numbers, written while the station was hidden, keep
        # their usual spacing once it shows.
        for name in ("FromEdit", "ToEdit", "StepEdit", "GateEdit"):
            self.assertEqual(b.js("return getComputedStyle(document.getElementById(arguments[0])).letterSpacing;",
                                  name), "normal", name)
        self.click("CloseStationButton")
        b.wait_for("velmoraPage.stationShown === false")
        self.assertEqual(self.canvas_rgb("PaintBox1"), before)
        # From the diagram's menu.
        ActionChains(b.driver).move_to_element_with_offset(b.element("PaintBox1"), 0, -60).context_click().perform()
        b.wait_for("document.getElementById('velmora-menu') !== null")
        self.assertEqual(b.js("return [...document.getElementById('velmora-menu').children]"
                              ".map(e => e.textContent).slice(-1)[0];"), "Messplatz …")
        ActionChains(b.driver).move_to_element(
            b.driver.find_element(By.CSS_SELECTOR, "[data-command=openStation]")).click().perform()
        b.wait_for("velmoraPage.stationShown === true")

    def test_2_scans_at_sofort_and_at_100_times_stopped_show_the_cores_pixels(self):
        b = self.browser
        if not b.js("return velmoraPage.stationShown === true;"):
            self.ctrl_m()
        first = self.start("SpeedInstant")
        self.assertEqual(self.text("StationMessage"), "Messung 1 fertig: 96 Punkte.")
        self.assert_shows("", [(ANGLE_SCAN.format(first), None)])
        second = self.start("Speed100")
        b.wait_for("Number(document.getElementById('RunProgress').getAttribute('aria-valuenow')) >= 80")
        self.click("StopButton")
        b.wait_for("document.getElementById('StationMessage').textContent.includes('gestoppt')")
        stopped = re.match(r"Messung 2 gestoppt: (\d+) von 96 Punkten gemessen\.", self.text("StationMessage"))
        self.assertIsNotNone(stopped, self.text("StationMessage"))
        rows = int(stopped.group(1))
        self.assertTrue(8 <= rows < 96)
        self.assert_shows("", [(ANGLE_SCAN.format(first), None), (ANGLE_SCAN.format(second), rows)])

    def test_3_a_refusal_typed_in_is_shown_and_start_measures_nothing(self):
        b = self.browser
        if not b.js("return velmoraPage.stationShown === true;"):
            self.ctrl_m()
        count = len(self.lines())
        self.type_into("FromEdit", "3,05")
        self.assertEqual(self.text("StationMessage"), "Von 3,05° bis 22,00° sind es keine ganzen Schritte von "
                                                      "0,20°: das Ende muss auf einem Schritt liegen.")
        self.click("StartButton")
        time.sleep(0.2)
        self.assertEqual(len(self.lines()), count)
        self.type_into("FromEdit", "3")
        self.assertEqual(self.text("StationMessage"), "")


class StationSessionTest(StationTestCase):
    width, height = 1100, 900

    def test_1_below_the_main_window_the_transmission_in_its_colours(self):
        b = self.browser
        b.js("localStorage.clear();")
        self.ctrl_m()
        place = b.js("const r = document.getElementById('velmora-station').getBoundingClientRect();"
                     "return [r.left, r.top + window.scrollY];")
        self.assertEqual(place, [0, 717 + 8], "below the main window where both do not fit beside")
        first = self.start("SpeedInstant")
        self.click("CheckBox1")
        b.wait_for("document.getElementById('CheckBox1').getAttribute('aria-checked') === 'true'")
        second = self.start("SpeedInstant")
        self.click("TransmissionButton")
        b.wait_for("document.querySelectorAll('#ScanList .line').length === 3")
        self.assertEqual(self.lines()[2], "3  T Al 0,05 mm (2/1)")
        self.assert_shows("filter=on", [(ANGLE_SCAN.format(first), None),
                                        ("filter=on&" + ANGLE_SCAN.format(second), None)], transmission=True)
        swatches = b.js("return [...document.querySelectorAll('#ScanList .line')].map("
                        "l => l.querySelector('.swatch') ? l.querySelector('.swatch').src : '');")
        self.assertEqual(len(set(swatches)), 3, "each scan in its own colour and shape")

    def test_2_a_record_is_downloaded_as_the_export_tool_measures_it_and_opens_again(self):
        b = self.browser
        b.driver.get("about:blank")
        b.open()
        self.ctrl_m()
        self.assertEqual(len(self.lines()), 3, "the session kept over the reload")
        self.click("ScanList")
        ActionChains(b.driver).send_keys(Keys.HOME).perform()
        b.wait_for("document.querySelector('#ScanList .line.selected') === document.querySelector('#ScanList .line')")
        self.click("SaveRecordButton")
        path = self.wait_for_download("velmora-messung-1-Mo-35kV.csv")
        record = path.read_bytes()
        seed = re.search(rb"Startwert;(\d+)", record).group(1).decode()
        date = re.search(rb"Datum;([^\r\n]*)", record).group(1).decode()
        exported = subprocess.run([str(support.export_tool()), "--scan", "angle:3:22:0.2", "--gate", "5",
                                   "--seed", seed, "--date", date, "--csv-format", "de", "--csv", "-"],
                                  check=True, capture_output=True).stdout
        self.assertEqual(record, exported, "the same seed, the same counts, the same file")
        # Opened again through the file picker.
        self.click("OpenRecordButton")
        picker = b.driver.find_element(By.ID, "velmora-record-picker")
        picker.send_keys(str(path))
        b.wait_for("document.querySelectorAll('#ScanList .line').length === 4")
        self.assertEqual(self.text("StationMessage"), "velmora-messung-1-Mo-35kV.csv geöffnet: Messung 4.")
        # "Alle löschen": nothing kept over the next reload.
        self.click("DeleteAllButton")
        b.wait_for("document.querySelectorAll('#ScanList .line').length === 0")
        b.driver.get("about:blank")
        b.open()
        self.ctrl_m()
        self.assertEqual(self.lines(), [])


DUANE_HUNT = "voltage={}&current=50&scan=angle&from=4&to=12&step=0.1&gate=2&seed={}"


# Angle scans over the K lines of three anodes at 35 kV, which excites them
# all (Mo's K edge lies at 20 kV): Fe's Kβ and Kα near 25.9° and 28.7°, Cu's
# near 20.2° and 22.5°, Mo's near 9.0° and 10.1° (LiF, 2d = 4.027 Å).
MOSELEY_LINES = [("Fe", 25, 30), ("Cu", 19, 24), ("Mo", 8, 11)]
MOSELEY_SCAN = "anode={}&voltage=35&scan=angle&from={}&to={}&step=0.1&gate=1&seed={}"


class StationEvaluationTest(StationTestCase):
    def test_1_five_scans_at_five_voltages_give_h_a_range_is_dragged_and_restored(self):
        b = self.browser
        self.open_empty_station()
        scans = []
        for k, kilovolts in enumerate([20, 23, 26, 29, 32]):
            scan = DUANE_HUNT.format(kilovolts, k + 1)
            b.js("location.hash = arguments[0];", scan)
            # Every setting of the link shown before the scan starts.
            b.wait_for(f"document.getElementById('SeedEdit').value === '{k + 1}'"
                       " && document.getElementById('FromEdit').value === '4,00'"
                       " && document.getElementById('StepEdit').value === '0,10'"
                       " && document.getElementById('GateEdit').value === '2,0'"
                       f" && document.getElementById('ScrollBar1').getAttribute('aria-valuenow') === '{kilovolts * 10}'"
                       " && document.getElementById('ScrollBar2').getAttribute('aria-valuenow') === '50'")
            self.start("SpeedInstant")
            b.wait_for(f"document.getElementById('StationMessage').textContent === 'Messung {k + 1} fertig: 81 Punkte.'")
            scans.append(scan)

        self.click("EvaluationButton")
        b.wait_for("!document.getElementById('EvaluationPanel').hidden"
                   " && getComputedStyle(document.getElementById('EvaluationPanel')).display !== 'none'")
        # The export tool evaluates the same five records.
        with tempfile.TemporaryDirectory() as folder:
            files = []
            for k, kilovolts in enumerate([20, 23, 26, 29, 32]):
                path = pathlib.Path(folder) / f"dh-{kilovolts}.csv"
                subprocess.run([str(support.export_tool()), "--voltage", str(kilovolts), "--current", "50",
                                "--scan", "angle:4:12:0.1", "--gate", "2", "--seed", str(k + 1),
                                "--csv-format", "de", "--csv", str(path)], check=True)
                files.append(str(path))
            printed = subprocess.run([str(support.export_tool()), "--evaluate", "duane-hunt", *files],
                                     check=True, capture_output=True, text=True).stdout
        result = printed.split("\n\n", 1)[1].rstrip("\n")
        self.assertTrue(result.startswith("h = (6,"), result)
        table = b.js("return [...document.querySelectorAll('#EvaluationTable .line .text')].map(e => e.textContent);")
        # The page's table of the five scans tells which differs, should one.
        self.assertEqual(self.text("EvaluationResult"), result, "\n".join(["the page's table:", *table]))
        self.assertEqual(len(table), 5)
        self.assertTrue(table[0].startswith("Messung 1 · U = 20 kV · "), table[0])
        self.assertEqual(support.differing_pixels(self.canvas_rgb("EvaluationChart"), evaluation_reference(scans)), 0,
                         "the result chart")

        # The first row: its scan and its flank in the chart.
        ActionChains(b.driver).move_to_element(
            b.driver.find_element(By.CSS_SELECTOR, "#EvaluationTable .line .text")).click().perform()
        b.wait_for("document.getElementById('ShowRangeChart').getAttribute('aria-checked') === 'true'")
        self.assertEqual(support.differing_pixels(self.canvas_rgb("EvaluationChart"),
                                                  evaluation_reference(scans, 0)), 0, "the range chart")
        low = float(b.element("RangeFromEdit").get_attribute("value").replace(",", "."))
        high = float(b.element("RangeToEdit").get_attribute("value").replace(",", "."))
        # The frame's columns 64 to 545 span 3.84 to 12.16 degrees; the
        # upper end dragged half a degree (28.9 pixels) to the right.
        column = 64 + (high - 3.84) * 481 / 8.32
        chart = b.element("EvaluationChart")
        ActionChains(b.driver).move_to_element_with_offset(chart, round(column) - CHART_WIDTH // 2, 0) \
            .click_and_hold().move_by_offset(10, 0).move_by_offset(19, 0).release().perform()
        b.wait_for("document.querySelector('#EvaluationTable .line .text').textContent.includes('geändert')")
        self.assertEqual(b.element("RangeToEdit").get_attribute("value"), f"{high + 0.5:.2f}".replace(".", ","))
        self.assertNotEqual(self.text("EvaluationResult"), result)
        self.assertEqual(support.differing_pixels(self.canvas_rgb("EvaluationChart"),
                                                  evaluation_reference(scans, 0, (low, round(high + 0.5, 2)))), 0,
                         "the range dragged")

        self.click("ProposalButton")
        b.wait_for(f"document.getElementById('EvaluationResult').textContent === {json.dumps(result)}")
        self.assertEqual(b.element("RangeToEdit").get_attribute("value"), f"{high:.2f}".replace(".", ","))

    def test_2_opened_records_of_three_anodes_give_moseleys_law_from_their_k_lines(self):
        b = self.browser
        self.open_empty_station()
        scans = []
        with tempfile.TemporaryDirectory() as folder:
            files = []
            for k, (anode, start, end) in enumerate(MOSELEY_LINES):
                path = pathlib.Path(folder) / f"moseley-{anode}.csv"
                subprocess.run([str(support.export_tool()), "--anode", anode, "--voltage", "35",
                                "--scan", f"angle:{start}:{end}:0.1", "--gate", "1", "--seed", str(k + 1),
                                "--date", "2026-01-01", "--csv-format", "de", "--csv", str(path)], check=True)
                files.append(str(path))
                scans.append(MOSELEY_SCAN.format(anode, start, end, k + 1))
            printed = subprocess.run([str(support.export_tool()), "--evaluate", "moseley-lines", *files],
                                     check=True, capture_output=True, text=True).stdout
            self.click("OpenRecordButton")
            b.driver.find_element(By.ID, "velmora-record-picker").send_keys("\n".join(files))
            b.wait_for(f"document.querySelectorAll('#ScanList .line').length === {len(files)}")
        self.click("EvaluationButton")
        b.wait_for("!document.getElementById('EvaluationPanel').hidden"
                   " && getComputedStyle(document.getElementById('EvaluationPanel')).display !== 'none'")
        self.click("EvaluateMoseleyLines")
        b.wait_for("document.getElementById('EvaluateMoseleyLines').getAttribute('aria-checked') === 'true'")
        # A line for each peak, "FILE: Fe Kα, n = 1: ϑ = ...", and the result
        # lines; the table's rows name the scan and the range instead.
        lines, result = printed.rstrip("\n").split("\n\n", 1)
        self.assertTrue(result.startswith("Kα: R = ("), result)
        self.assertEqual(self.text("EvaluationResult"), result)
        table = b.js("return [...document.querySelectorAll('#EvaluationTable .line .text')].map(e => e.textContent);")
        peaks = [re.fullmatch(r".*/moseley-(\w+)\.csv: (.*): (ϑ = .*)", line) for line in lines.split("\n")]
        self.assertTrue(all(peaks), lines)
        self.assertEqual(len(table), 6, "Kα and Kβ of each anode")
        self.assertEqual(len(peaks), len(table))
        numbers = {anode: k + 1 for k, (anode, _, _) in enumerate(MOSELEY_LINES)}
        for row, peak in zip(table, peaks):
            self.assertTrue(row.startswith(f"Messung {numbers[peak.group(1)]} · {peak.group(2)} · "), row)
            self.assertTrue(row.endswith(f" · {peak.group(3)}"), row)
        self.assertEqual(support.differing_pixels(self.canvas_rgb("EvaluationChart"),
                                                  evaluation_reference(scans, moseley_lines=True)), 0,
                         "the result chart")


# The shared set of real measurements: a lab course's full LiF scan.
SHARED_SET = pathlib.Path(__file__).resolve().parents[1] / "lab" / "realdata" / "heidelberg-2016"


class StationMeasuredTest(StationTestCase):
    def test_1_a_measured_scans_record_opens_stands_measured_and_is_kept_over_a_reload(self):
        b = self.browser
        self.open_empty_station()
        record = pathlib.Path(self.downloads.name) / "LiF-gemessen.csv"
        subprocess.run([str(support.export_tool()), "--import", str(SHARED_SET / "LiF.htm"),
                        str(SHARED_SET / "LiF.txt"), "--anode", "Mo", "--crystal", "LiF", "--csv", str(record)],
                       check=True, capture_output=True)
        self.click("OpenRecordButton")
        b.driver.find_element(By.ID, "velmora-record-picker").send_keys(str(record))
        b.wait_for("document.querySelectorAll('#ScanList .line').length === 1")
        self.assertEqual(self.text("StationMessage"), "LiF-gemessen.csv geöffnet: Messung 1.")
        self.assertEqual(self.lines(), ["1  gemessen: Mo 35 kV, LiF.txt"])
        details = self.text("ScanDetails")
        self.assertTrue(details.startswith("Messung 1, 96 Messpunkte"), details)
        self.assertIn("Torzeit 5 s (aus der Datei)", details)
        # The hollow swatch: another picture than the filled one of its place.
        hollow = b.js("return document.querySelector('#ScanList .line .swatch').src;")
        self.start("SpeedInstant")
        swatches = b.js("return [...document.querySelectorAll('#ScanList .line .swatch')].map(e => e.src);")
        self.assertEqual(swatches[0], hollow)
        self.assertNotEqual(swatches[0], swatches[1])

        b.driver.get("about:blank")
        b.open()
        self.ctrl_m()
        self.assertEqual(self.lines(), ["1  gemessen: Mo 35 kV, LiF.txt", "2  Mo 35 kV, β 3,00–22,00°"],
                         "both kept over the reload")


    def test_2_the_model_is_compared_with_it_over_a_range_typed_and_dragged(self):
        b = self.browser
        self.open_empty_station()
        self.assertFalse(b.shown("CompareBox"), "nothing to compare yet")
        self.assertTrue(b.shown("CompareNote"))
        record = pathlib.Path(self.downloads.name) / "LiF-vergleich.csv"
        subprocess.run([str(support.export_tool()), "--import", str(SHARED_SET / "LiF.htm"),
                        str(SHARED_SET / "LiF.txt"), "--anode", "Mo", "--crystal", "LiF", "--csv", str(record)],
                       check=True, capture_output=True)
        self.click("OpenRecordButton")
        b.driver.find_element(By.ID, "velmora-record-picker").send_keys(str(record))
        b.wait_for("document.querySelectorAll('#ScanList .line').length === 1")
        self.assertTrue(b.shown("CompareBox"))
        self.assertFalse(b.shown("CompareNote"))

        def chart(compare_range=None):
            with tempfile.TemporaryDirectory() as folder:
                out = pathlib.Path(folder) / "chart.rgb"
                args = [str(reference_tool()), "--state", "", "--record", str(record), "--compare", "--chart", str(out)]
                if compare_range:
                    args += ["--compare-range", f"{compare_range[0]}:{compare_range[1]}"]
                subprocess.run(args, check=True)
                return out.read_bytes()

        self.click("CompareBox")
        b.wait_for("document.getElementById('CompareBox').getAttribute('aria-checked') === 'true'"
                   " && document.getElementById('ScanDetails').textContent.includes('χ²/ndf')")
        self.assertEqual(support.differing_pixels(self.canvas_rgb("ChartBox"), chart()), 0,
                         "the model beside the scan, its proposed range shaded")
        self.screenshot("comparison-de.png")

        self.type_into("CompareFromEdit", "8")
        self.type_into("CompareToEdit", "11,4")
        b.wait_for("document.getElementById('ScanDetails').textContent.includes('β 8,00–11,40°')")
        self.assertEqual(support.differing_pixels(self.canvas_rgb("ChartBox"), chart((8, 11.4))), 0, "typed")

        # The scan's 3 to 22 degrees span the frame's 481 columns from 64 with
        # 2 % to spare either side; the lower end taken at 8 degrees and
        # dragged to 9.4.
        def column(beta):
            return 64 + (beta - 2.62) * 481 / 19.76
        box = b.element("ChartBox")
        ActionChains(b.driver).move_to_element_with_offset(box, round(column(8)) - CHART_WIDTH // 2, 0) \
            .click_and_hold().move_by_offset(10, 0).move_by_offset(round(column(9.4) - column(8)) - 10, 0) \
            .release().perform()
        b.wait_for("document.getElementById('CompareFromEdit').value === '9,40'")
        self.assertEqual(self.text("StationMessage"), "", "no refusal")
        self.assertEqual(support.differing_pixels(self.canvas_rgb("ChartBox"), chart((9.4, 11.4))), 0, "dragged")

    def screenshot(self, name):
        """The page saved where VELMORA_SCREENSHOTS names a folder, to be looked at."""
        folder = os.environ.get("VELMORA_SCREENSHOTS")
        if folder:
            self.browser.driver.save_screenshot(str(pathlib.Path(folder) / name))


class StationEnglishTest(StationTestCase):
    """The station of an English page: its headings, lines and numbers in
    English, with the decimal point, from the module's catalogue."""
    lang = "en-US"

    def test_1_the_station_speaks_english(self):
        self.ctrl_m()
        self.assertEqual(self.text("ScanHeading"), " Scan settings ")
        self.assertEqual(self.text("GateLabel"), "Gate time Δt")
        self.assertEqual(self.browser.element("FromEdit").get_attribute("value"), "3.00")
        self.assertEqual(self.text("ScanSummary"), "96 points, measuring time 8 min 0 s; at 10×: 48 s")
        self.type_into("FromEdit", "3.05")
        self.assertEqual(self.text("StationMessage"), "From 3.05° to 22.00° is no whole number of steps of 0.20°: "
                                                      "the end must lie on a step.")
        self.type_into("FromEdit", "3")
        self.start("SpeedInstant")
        self.assertEqual(self.text("StationMessage"), "Scan 1 finished: 96 points.")
        self.assertEqual(self.lines(), ["1  Mo 35 kV, β 3.00–22.00°"])


if __name__ == "__main__":
    unittest.main()
