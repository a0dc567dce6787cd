"""What the browser tests, the page benchmark and the screenshots share:
Debian's Chromium driven headless by Selenium, the page's state read back,
and the native diagram of a state from velmora-export."""

import base64
import contextlib
import io
import http.server
import os
import pathlib
import shutil
import socket
import subprocess
import tempfile
import threading
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = pathlib.Path(__file__).resolve().parents[2]
DIAGRAM_WIDTH, DIAGRAM_HEIGHT = 720, 520


def page_path() -> pathlib.Path:
    return pathlib.Path(os.environ.get("VELMORA_PAGE", ROOT / "build" / "web" / "velmora.html")).resolve()


def export_tool() -> pathlib.Path:
    return pathlib.Path(os.environ.get("VELMORA_EXPORT", ROOT / "build" / "velmora-export")).resolve()


# A canvas as shown (the one named by arguments[0]), as a PNG data URL;
# for every engine. PNG keeps every pixel, and a PNG of the diagram is some
# 30 KB where the raw pixels in base64 would be 1.5 MB to carry through
# WebDriver. Read through a copy, so that the page's own canvas is never
# read back (which Chromium would advise against in the console).
CANVAS_PNG_JS = """
const c = document.getElementById(arguments[0]);
const copy = document.createElement('canvas');
copy.width = c.width;
copy.height = c.height;
copy.getContext('2d').drawImage(c, 0, 0);
return copy.toDataURL('image/png');
"""


def canvas_rgb(js, name="PaintBox1", size=None) -> bytes:
    """The canvas `name` as shown, RGB bytes, read by the engine's script
    runner `js`; the paint box's 720 x 520 unless `size` says otherwise."""
    url = js(CANVAS_PNG_JS, name)
    prefix = "data:image/png;base64,"
    assert url.startswith(prefix), f"not a PNG data URL: {url[:40]}"
    return decode_png_rgb(base64.b64decode(url[len(prefix):]), size)


# How many pixels an edit box's text reaches beyond the box's inner width
# (0 or less: it shows whole), the text measured in the box's font and
# letter spacing; for every engine.
TEXT_OVERFLOW_JS = """
const box = document.getElementById(arguments[0]);
const style = getComputedStyle(box);
const probe = document.createElement('span');
probe.textContent = box.value;
probe.style.font = style.font;
probe.style.letterSpacing = style.letterSpacing;
probe.style.whiteSpace = 'pre';
probe.style.position = 'absolute';
document.body.appendChild(probe);
const width = probe.getBoundingClientRect().width;
probe.remove();
return width + parseFloat(style.paddingLeft) + parseFloat(style.paddingRight) - box.clientWidth;
"""


class Browser:
    """One headless Chromium with its own empty profile."""

    def __init__(self, lang="de-DE", width=1100, height=800, download_dir=None, flags=()):
        self.profile = tempfile.mkdtemp(prefix="velmora-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--force-device-scale-factor=1", "--hide-scrollbars",
                     f"--lang={lang}", f"--window-size={width},{height}", f"--user-data-dir={self.profile}", *flags):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": lang})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(service=service, options=options)
        if download_dir is not None:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": str(download_dir)})

    def close(self):
        with contextlib.suppress(Exception):
            self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- The page ---

    def open(self, url=None, timeout=20):
        self.driver.get(url or page_path().as_uri())
        self.wait_for("window.velmoraPage && velmoraPage.ready && velmoraPage.firstDiagramAt !== null", timeout)

    def wait_for(self, expression, timeout=10):
        end = time.monotonic() + timeout
        while True:
            if self.driver.execute_script(f"return !!({expression});"):
                return
            if time.monotonic() > end:
                raise TimeoutError(f"not true within {timeout} s: {expression}")
            time.sleep(0.02)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, name):
        return self.driver.find_element("id", name)

    def presentations(self):
        return self.js("return velmoraPage.presentations;")

    def canvas_rgb(self, name="PaintBox1", size=None) -> bytes:
        """The canvas as shown, RGB bytes (see canvas_rgb)."""
        return canvas_rgb(self.js, name, size)

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] in ("SEVERE", "WARNING")]

    def checked(self, name) -> bool:
        return self.element(name).get_attribute("aria-checked") == "true"

    def position(self, name) -> int:
        return int(self.element(name).get_attribute("aria-valuenow"))

    def shown(self, name) -> bool:
        return self.js("const e = document.getElementById(arguments[0]); return e.offsetParent !== null || "
                       "getComputedStyle(e).display !== 'none' && e.getClientRects().length > 0;", name)


# --- The native reference ---

# The export tool's names of the page's choices, by control.
ANODES = {"RadioButton1": "Fe", "RadioButton2": "Cu", "RadioButton3": "Mo", "RadioButton4": "Rh",
          "RadioButton5": "Ag", "RadioButton20": "W"}
CRYSTALS = {"RadioButton6": "LiF", "RadioButton7": "NaCl", "RadioButton8": "KBr"}
AXES = {"RadioButton19": "angle", "RadioButton18": "wavelength", "RadioButton24": "energy"}
CURVES = {"RadioButton14": "spectrum", "RadioButton15": "filter", "RadioButton16": "both", "RadioButton17": "compare"}
MATERIALS = {"RadioButton25": "Be", "RadioButton9": "Al", "RadioButton11": "Ni", "RadioButton22": "Cu",
             "RadioButton10": "Zr", "RadioButton13": "Mo", "RadioButton21": "Rh", "RadioButton12": "Pd",
             "RadioButton26": "Gd"}


def export_arguments(browser: Browser, thickness_mm=None):
    """velmora-export's options for the state the page shows, read from the
    controls' ARIA attributes in one script (one round trip to the browser,
    not one per control)."""
    names = [*ANODES, *CRYSTALS, *AXES, *CURVES, *MATERIALS, "CheckBox1", "CheckBox2"]
    checked = browser.js("return arguments[0].map((n) => document.getElementById(n).getAttribute('aria-checked') "
                         "=== 'true');", names)
    checked = dict(zip(names, checked))
    voltage, current, scale = browser.js(
        "return ['ScrollBar1', 'ScrollBar2', 'UpDown1'].map((n) => "
        "document.getElementById(n).getAttribute('aria-valuenow'));")

    def chosen(group):
        picked = [name for name in group if checked[name]]
        assert len(picked) == 1, f"one of {list(group)} checked, not {picked}"
        return group[picked[0]]

    voltage = int(voltage)
    args = ["--anode", chosen(ANODES), "--crystal", chosen(CRYSTALS), "--axis", chosen(AXES),
            "--voltage", f"{voltage // 10}.{voltage % 10}", "--current", str(int(current)),
            "--filter", "on" if checked["CheckBox1"] else "off",
            "--material", chosen(MATERIALS), "--curves", chosen(CURVES)]
    if checked["CheckBox2"]:
        args.append("--alu2")
    if thickness_mm is not None:
        args += ["--thickness", thickness_mm]
    if chosen(AXES) == "energy":
        args += ["--scale", scale]
    return args


def page_language_arguments(browser) -> list:
    """velmora-export's --lang for the page's language, whose axis titles the
    diagram carries."""
    return ["--lang", browser.js("return document.documentElement.lang;")]


def native_rgb(args) -> bytes:
    """The composed diagram of velmora-export for these options, RGB bytes."""
    out = subprocess.run([str(export_tool()), *args, "--png", "-"], check=True, capture_output=True).stdout
    return decode_png_rgb(out)


def decode_png_rgb(data: bytes, size=None) -> bytes:
    """An 8-bit RGB or RGBA PNG of `size` (width, height; a diagram's by
    default) as RGB bytes (alpha dropped)."""
    size = size or (DIAGRAM_WIDTH, DIAGRAM_HEIGHT)
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    with Image.open(io.BytesIO(data)) as image:
        assert image.mode in ("RGB", "RGBA"), f"only 8-bit RGB(A), not {image.mode}"
        assert image.size == size, f"picture of {image.size[0]} x {image.size[1]}, not {size[0]} x {size[1]}"
        return image.convert("RGB").tobytes()


def differing_pixels(a: bytes, b: bytes) -> int:
    """How many RGB pixels differ; rows that agree are compared whole."""
    row = DIAGRAM_WIDTH * 3
    count = abs(len(a) - len(b)) // 3
    for start in range(0, min(len(a), len(b)), row):
        if a[start:start + row] != b[start:start + row]:
            end = min(start + row, len(a), len(b))
            count += sum(1 for i in range(start, end, 3) if a[i:i + 3] != b[i:i + 3])
    return count


# --- A static web server for the page's folder ---

@contextlib.contextmanager
def static_server(folder: pathlib.Path):
    """python3 -m http.server on a free port of 127.0.0.1; yields the base URL."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    process = subprocess.Popen(["python3", "-m", "http.server", str(port), "--bind", "127.0.0.1",
                                "--directory", str(folder)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        end = time.monotonic() + 10
        while True:
            with contextlib.suppress(OSError), socket.create_connection(("127.0.0.1", port), timeout=0.2):
                break
            if time.monotonic() > end:
                raise TimeoutError("the static server did not start")
            time.sleep(0.05)
        yield f"http://127.0.0.1:{port}"
    finally:
        process.terminate()
        process.wait(timeout=10)
