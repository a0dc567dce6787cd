#!/usr/bin/env python3
"""Makes the one self-contained velmora.html from the page's sources.

page.html names what goes in with markers, each replaced here:
  {{style}}          page.css and compact.css (STYLES), whose {{font:FILE}} become data URLs of the
                     Liberation fonts (FILE under --fonts), cut down with
                     fontTools' subsetter (python3-fonttools) to the Latin-1
                     letters, the usual punctuation and the Greek letters,
                     which every caption, message and paper of the page
                     keeps to
  {{module}}         the WebAssembly module's JavaScript
  {{wasm}}           the WebAssembly module itself, gzip-compressed (to 38 %:
                     the browser reads every byte of the page as text before
                     it can start it) and in base64, the text of an inert
                     element that start.js unpacks and compiles
  {{script}}         the page's script: the files of SCRIPTS below, joined
                     in that order into one function in strict mode, and
                     made small by Debian's terser (its comments and
                     indentation out, its local names shortened: half the
                     bytes, which the browser parses before the page starts)
  {{qrEncoder}}      the QR code encoder qrcode-generator (npm, MIT licence,
                     its notice kept at its head, the rest made small by
                     terser as the page's script is), which scripts/setup.sh
                     installs into node_modules/ from package-lock.json
  {{gunzip}}         the compression library fflate (npm, MIT licence, its
                     notice put at its head), which unpacks the module in a
                     browser without DecompressionStream (before 2023)
  {{icon}}           the program's 32-pixel icon
  {{fontLicence}}    COPYING.fonts, the fonts' licence
Nothing of the result is fetched from anywhere: the page works opened from
disk as from any web server.
"""

import argparse
import base64
import gzip
import html
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

PAGE = pathlib.Path(__file__).resolve().parent
ROOT = PAGE.parent.parent

# The page's script, one job a file (each file's head says what it holds
# and what it takes from the others). Joined in this order into the one
# function whose scope they share: a classic script, without ES modules,
# as a page opened from disk runs it in every browser. Until start.js, the
# last, starts the page, the files only declare their constants and state
# (and address.js listens for releases of keys and pointers).
SCRIPTS = [
    "module_calls.js",   # the page object, the module's calls in and its functions
    "window.js",         # the whole window, its scale, the message line
    "controls.js",       # one element per control, and its input
    "control_state.js",  # the module's state shown in the controls, the contrast
    "diagram.js",        # the diagram and its readout, copied as a PNG
    "address.js",        # the state text in the address
    "menu.js",           # the diagram's context menu and its commands
    "qr_code.js",        # the link as a QR code
    "station.js",        # the measuring station, its lists
    "charts.js",         # the station's charts and the evaluation's
    "density.js",        # the diagram and charts drawn for the device pixel ratio
    "files.js",          # saving and opening files, the session's storage
    "import_panel.js",   # a measurement file of another program opened, its panel
    "print_view.js",     # the papers' print view over the page, and the page itself on paper
    "worksheet.js",      # the teacher's worksheet: its entries, storage and paper
    "reach.js",          # what the keyboard reaches: covers, the focus into panels and back, Escape
    "compact.js",        # the compact arrangement for phones and upright tablets, the station's drawer
    "start.js",          # starting the page
]


# The page's style: the window's, then the compact arrangement's, whose
# rules all hold under body.velmora-compact alone.
STYLES = ["page.css", "compact.css"]


def data_url(path: pathlib.Path, mime: str) -> str:
    return f"data:{mime};base64," + base64.b64encode(path.read_bytes()).decode("ascii")


# Latin-1 with the dashes, quotes, ellipsis, euro and minus signs, and the
# Greek letters of the info page's physics, the data table's lines and the
# papers' formulas and units (alpha, beta, lambda, mu, rho, vartheta, sigma,
# chi, Delta), the superscript and subscript digits and signs (10⁻³⁴), the
# root and "about equal".
FONT_CHARACTERS = ("U+0020-007E,U+00A0-00FF,U+0391-03A9,U+03B1-03C9,U+03D1,U+2010-2027,U+2070-209F,U+20AC,"
                   "U+2212,U+221A,U+2248")


def font_subsetter():
    """A Python with fontTools: this one, or Debian's."""
    for python in (sys.executable, "/usr/bin/python3"):
        if subprocess.run([python, "-c", "import fontTools.subset"], capture_output=True).returncode == 0:
            return [python, "-m", "fontTools.subset"]
    return None


def font_url(path: pathlib.Path) -> str:
    """The font as a data URL, subset where fontTools is there: the whole
    face is ten times the size and slows the page's first parse."""
    subsetter = font_subsetter()
    if subsetter is None:
        print(f"fontTools not found (python3-fonttools): {path.name} embedded whole", file=sys.stderr)
        return data_url(path, "font/ttf")
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder) / path.name
        # Without the TrueType hinting programs, half of the face's bytes:
        # browsers on today's screens set text by the outlines alone (as the
        # core's rasteriser does, cmake/FontSubset.cmake).
        result = subprocess.run([*subsetter, str(path), f"--unicodes={FONT_CHARACTERS}", "--layout-features=*",
                        "--name-IDs=*", "--notdef-outline", "--no-hinting", f"--output-file={out}"],
                                capture_output=True, text=True)
        if result.returncode != 0:
            print(result.stderr, file=sys.stderr)
            result.check_returncode()
        return data_url(out, "font/ttf")


def js_escape(letter: str) -> str:
    """A letter as JavaScript's \\u escapes (a surrogate pair beyond U+FFFF)."""
    code = ord(letter)
    if code < 0x10000:
        return f"\\u{code:04x}"
    code -= 0x10000
    return f"\\u{0xD800 + (code >> 10):04x}\\u{0xDC00 + (code & 0x3FF):04x}"


def inline_script(text: str) -> str:
    # Inside <script>, only "</script" would end the element early. Letters
    # beyond ASCII are written as escapes: a page of ASCII alone is read by
    # the browsers' fast path, and its scripts are kept one byte a letter.
    text = re.sub(r"</(script)", r"<\\/\1", text, flags=re.IGNORECASE)
    return re.sub(r"[^\x00-\x7f]", lambda m: js_escape(m.group(0)), text)


def page_script() -> str:
    """The files of SCRIPTS in one function; their lines are indented as
    its body."""
    unlisted = sorted({p.name for p in PAGE.glob("*.js")} - set(SCRIPTS))
    if unlisted:
        raise SystemExit(f"{', '.join(unlisted)} not in bundle.py's SCRIPTS")
    files = [(PAGE / name).read_text(encoding="utf-8") for name in SCRIPTS]
    return "'use strict';\n\n(function () {\n" + "\n".join(files) + "})();\n"


def minified(text: str) -> str:
    """The script made small by terser (Debian's package): comments and
    blanks out, local names shortened, the names the page and its tests use
    from outside (properties, globals) kept."""
    result = subprocess.run(["terser", "--compress", "--mangle", "--comments", "false"], input=text,
                            capture_output=True, text=True, env={**os.environ, "NODE_PATH": "/usr/share/nodejs"})
    if result.returncode != 0:
        print(result.stderr, file=sys.stderr)
        raise SystemExit("terser failed (install it: scripts/setup.sh)")
    return result.stdout


def head_comment(text: str) -> str:
    """The lines of // comments at the head of a script: a library's notice."""
    lines = []
    for line in text.splitlines(keepends=True):
        if not line.startswith("//"):
            break
        lines.append(line)
    return "".join(lines)


def library_with_notice(package: pathlib.Path) -> str:
    """An npm package's browser build with its name, version and licence text
    put at its head, as the licence asks of every copy."""
    meta = json.loads((package / "package.json").read_text(encoding="utf-8"))
    licence = (package / "LICENSE").read_text(encoding="utf-8").strip().replace("*/", "* /")
    notice = f"/* {meta['name']} {meta['version']} ({meta['license']})\n{licence}\n*/\n"
    return notice + (package / "umd" / "index.js").read_text(encoding="utf-8")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--module", required=True, type=pathlib.Path, help="velmora-web.js, the module's JavaScript")
    parser.add_argument("--wasm", required=True, type=pathlib.Path, help="velmora-web.wasm, the module")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--fonts", type=pathlib.Path, default=pathlib.Path("/usr/share/fonts/truetype/liberation2"))
    args = parser.parse_args()

    fonts_missing = [f for f in ("LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf") if not (args.fonts / f).is_file()]
    if fonts_missing:
        print(f"missing {', '.join(fonts_missing)} in {args.fonts}: install fonts-liberation2", file=sys.stderr)
        return 1

    css = "\n".join((PAGE / name).read_text(encoding="utf-8") for name in STYLES)
    css = re.sub(r"\{\{font:([\w.-]+)\}\}", lambda m: font_url(args.fonts / m.group(1)), css)
    script = page_script()
    module = args.module.read_text(encoding="utf-8")
    if re.search(r"data:application/octet-stream;base64,[A-Za-z0-9+/]{64}", module):
        print(f"{args.module} holds its WebAssembly: build it without -sSINGLE_FILE", file=sys.stderr)
        return 1
    licence = (ROOT / "COPYING.fonts").read_text(encoding="utf-8")
    qr_encoder = ROOT / "node_modules" / "qrcode-generator" / "dist" / "qrcode.js"
    fflate = ROOT / "node_modules" / "fflate"
    for needed in (qr_encoder, fflate / "umd" / "index.js"):
        if not needed.is_file():
            print(f"missing {needed}: run scripts/setup.sh (npm ci)", file=sys.stderr)
            return 1

    qr_text = qr_encoder.read_text(encoding="utf-8")
    page = (PAGE / "page.html").read_text(encoding="utf-8")
    parts = {
        "style": css,
        "icon": data_url(ROOT / "assets" / "icons" / "velmora-32.png", "image/png"),
        "module": inline_script(module),
        # mtime 0: the same module gives the same page.
        "wasm": base64.b64encode(gzip.compress(args.wasm.read_bytes(), compresslevel=9, mtime=0)).decode("ascii"),
        "gunzip": inline_script(library_with_notice(fflate)),
        "script": inline_script(minified(script)),
        "qrEncoder": inline_script(head_comment(qr_text) + minified(qr_text)),
        # Shown nowhere; kept in the file with the fonts it covers.
        "fontLicence": html.escape(licence),
    }
    for key, value in parts.items():
        marker = "{{" + key + "}}"
        if page.count(marker) != 1:
            print(f"page.html must hold {marker} once", file=sys.stderr)
            return 1
        page = page.replace(marker, value)
    leftover = re.search(r"\{\{[\w:.-]+\}\}", page)
    if leftover:
        print(f"unknown marker {leftover.group(0)}", file=sys.stderr)
        return 1
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_text(page, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
