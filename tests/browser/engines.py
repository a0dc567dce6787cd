"""Firefox and WebKit behind one small interface for engine_test.py, so that
one walk runs in both:

- Firefox: Debian's firefox-esr, headless, through WebDriver BiDi by npm's
  puppeteer-core (firefox_bridge.mjs, a node process this module talks to);
- WebKit: Debian's WebKitGTK (webkit2gtk-driver's WebKitWebDriver starting
  its MiniBrowser) through Selenium, on the X server in DISPLAY (the test
  command's Xvfb). WebKitGTK takes the page's language from the C library's
  locale (LANG); the locales it is given are compiled for it with localedef
  into a folder of its own (LOCPATH), so the machine's locales stay as they
  are.

Both give real pointer input: the pointer is moved onto an element or a
pixel of the page, pressed and released there; and real keys, named as the
DOM names them ("Tab", "Enter", "Escape", "ArrowDown", "Control", " ", "m")."""

import contextlib
import json
import os
import shutil
import subprocess
import tempfile
import time
import warnings

import browser_support as support

# Debian's Selenium 4.8 warns about its own WebKitGTK driver's arguments.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="selenium")

FIREFOX = "/usr/bin/firefox-esr"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

# The page's console, watched from inside the page where the engine's driver
# does not report it (WebKitWebDriver has no log): errors and warnings, and
# what was thrown and not caught.
CONSOLE_WATCH_JS = """
if (!window.velmoraConsole) {
  window.velmoraConsole = [];
  for (const kind of ['error', 'warn']) {
    const original = console[kind];
    console[kind] = function (...parts) {
      velmoraConsole.push(kind + ': ' + parts.join(' '));
      return original.apply(console, parts);
    };
  }
  window.addEventListener('error', (event) => velmoraConsole.push('uncaught: ' + event.message));
  window.addEventListener('unhandledrejection', (event) => velmoraConsole.push('unhandled: ' + event.reason));
}
"""


class _Attribute:
    """An element's attributes read through the engine (what the tests ask
    of an element)."""

    def __init__(self, engine, name):
        self.engine, self.name = engine, name

    def get_attribute(self, attribute):
        return self.engine.js("return document.getElementById(arguments[0]).getAttribute(arguments[1]);",
                              self.name, attribute)


class Engine:
    """What the tests ask of a browser; each engine fills in the rest."""

    name = ""

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def open(self, url=None, timeout=30):
        self.navigate(url or support.page_path().as_uri())
        # Ready with the first diagram, or the notice that it could not start.
        self.wait_for("window.velmoraPage && velmoraPage.ready && velmoraPage.firstDiagramAt !== null || "
                      "document.querySelector('p.velmora-noscript')", timeout)
        notice = self.js("const n = document.querySelector('p.velmora-noscript'); return n ? n.textContent : '';")
        if notice:
            raise AssertionError(f"{self.name}: {notice}")

    def wait_for(self, expression, timeout=10):
        end = time.monotonic() + timeout
        while not self.js(f"return !!({expression});"):
            if time.monotonic() > end:
                raise TimeoutError(f"{self.name}: not true within {timeout} s: {expression}")
            time.sleep(0.02)

    def click_name(self, name):
        self.click(f"#{name}")

    def canvas_rgb(self) -> bytes:
        return support.canvas_rgb(self.js)

    def presentations(self):
        return self.js("return velmoraPage.presentations;")

    def value(self, name):
        return self.js("return document.getElementById(arguments[0]).value;", name)

    def checked(self, name) -> bool:
        return self.element(name).get_attribute("aria-checked") == "true"

    def position(self, name) -> int:
        return int(self.element(name).get_attribute("aria-valuenow"))

    def shown(self, name) -> bool:
        return self.js("return document.getElementById(arguments[0]).getClientRects().length > 0;", name)

    def element(self, name):
        return _Attribute(self, name)

    def focused(self):
        return self.js("const e = document.activeElement; return e && e.id ? e.id : (e ? e.tagName : '');")


class Firefox(Engine):
    """firefox-esr through puppeteer-core's WebDriver BiDi (firefox_bridge.mjs)."""

    name = "Firefox"

    def __init__(self, lang="de-DE", width=1100, height=800):
        node = shutil.which("node") or "/usr/bin/node"
        bridge = support.ROOT / "tests" / "browser" / "firefox_bridge.mjs"
        self.process = subprocess.Popen([node, str(bridge)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, env={**os.environ, "VELMORA_FIREFOX": FIREFOX})
        try:
            self.version = self._ask("launch", lang=lang, width=width, height=height)
        except Exception:
            self.close()
            raise

    def _ask(self, command, **arguments):
        self.process.stdin.write(json.dumps({"do": command, **arguments}) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the Firefox bridge ended (exit code {self.process.wait()})")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"Firefox: {command}: {answer['error']}")
        return answer["value"]

    def navigate(self, url):
        self._ask("goto", url=url)

    def js(self, script, *args):
        return self._ask("evaluate", script=script, args=list(args))

    def click(self, selector):
        self._ask("click", selector=selector)

    def pointer(self, steps):
        self._ask("pointer", steps=[list(step) for step in steps])

    def keys(self, *keys, held=()):
        # puppeteer names the space bar "Space".
        self._ask("keys", keys=["Space" if key == " " else key for key in keys], held=list(held))

    def console_errors(self):
        return self._ask("console")

    def close(self):
        if self.process.poll() is None:
            with contextlib.suppress(Exception):
                self._ask("close")
            # The end of its input ends the bridge: node keeps running while
            # standard input is open, and the wait below would otherwise
            # always last its full 20 s before the kill.
            with contextlib.suppress(Exception):
                self.process.stdin.close()
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def compiled_locales(folder, names):
    """The C library's locales `names` (e.g. de_DE.UTF-8) compiled into folder,
    for LOCPATH."""
    for locale in names:
        if locale.startswith("C."):
            continue
        language, charmap = locale.split(".")
        subprocess.run(["localedef", "--no-archive", "-i", language, "-f", charmap, os.path.join(folder, locale)],
                       check=True, capture_output=True)


class WebKit(Engine):
    """WebKitGTK's MiniBrowser through WebKitWebDriver and Selenium; the
    browser's language from the locale `locale`."""

    name = "WebKit"

    def __init__(self, locale="de_DE.UTF-8", width=1100, height=800):
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options

        self.driver = None
        self.locales = tempfile.mkdtemp(prefix="velmora-locales-")
        compiled_locales(self.locales, [locale])
        # MiniBrowser and its web process take the locale from the
        # environment that WebKitWebDriver hands down.
        saved = {key: os.environ.get(key) for key in ("LANG", "LC_ALL", "LANGUAGE", "LOCPATH")}
        os.environ.update({"LANG": locale, "LC_ALL": locale, "LOCPATH": self.locales})
        os.environ.pop("LANGUAGE", None)
        try:
            options = Options()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            self.driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
            self.version = self.driver.capabilities.get("browserVersion")
            # Taller and wider than the browser's chrome plus the page, so
            # that the viewport holds the window at its full size.
            self.driver.set_window_rect(0, 0, width + 100, height + 100)
        except Exception:
            self.close()
            raise
        finally:
            for key, value in saved.items():
                if value is None:
                    os.environ.pop(key, None)
                else:
                    os.environ[key] = value

    def navigate(self, url):
        self.driver.get(url)

    def open(self, url=None, timeout=30):
        super().open(url, timeout)
        self.js(CONSOLE_WATCH_JS)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def click(self, selector):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.by import By

        element = self.driver.find_element(By.CSS_SELECTOR, selector)
        ActionChains(self.driver).move_to_element(element).click().perform()

    def pointer(self, steps):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder

        actions = ActionBuilder(self.driver)
        for kind, *where in steps:
            if kind == "move":
                actions.pointer_action.move_to_location(*where)
            elif kind == "down":
                actions.pointer_action.pointer_down()
            elif kind == "up":
                actions.pointer_action.pointer_up()
            else:
                raise ValueError(f"unknown pointer step {kind}")
        actions.perform()

    def keys(self, *keys, held=()):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        named = {"Tab": Keys.TAB, "Enter": Keys.ENTER, "Escape": Keys.ESCAPE, "ArrowDown": Keys.ARROW_DOWN,
                 "ArrowUp": Keys.ARROW_UP, "ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT,
                 "Control": Keys.CONTROL, "Shift": Keys.SHIFT, " ": Keys.SPACE}
        chain = ActionChains(self.driver)
        for key in held:
            chain.key_down(named[key])
        for key in keys:
            chain.send_keys(named.get(key, key))
        for key in reversed(held):
            chain.key_up(named[key])
        chain.perform()

    def console_errors(self):
        return self.js("const seen = window.velmoraConsole || []; window.velmoraConsole = []; return seen;")

    def close(self):
        if self.driver is not None:
            with contextlib.suppress(Exception):
                self.driver.quit()
            self.driver = None
        shutil.rmtree(self.locales, ignore_errors=True)
