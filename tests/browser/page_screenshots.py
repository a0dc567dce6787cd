#!/usr/bin/env python3
"""Screenshots of the page in headless Chromium, for looking at it next to
the desktop window: the start state, the filter on with a foil and
"Filterkurve und Spektrum", and the info overlay open; and a phone held
upright (390 x 844 CSS px at ratio 2) in the compact arrangement, its window
and its station after a scan side by side (page-phone.png, which
docs/phone.png is). Run by hand:
  tests/browser/page_screenshots.py [FOLDER]   (default /tmp)
"""

import base64
import io
import pathlib
import sys
import time

from PIL import Image

from selenium.webdriver.common.action_chains import ActionChains

import browser_support as support


def main() -> int:
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/tmp")
    with support.Browser() as browser:
        browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": 1009, "height": 717, "deviceScaleFactor": 1, "mobile": False})
        browser.open()
        browser.driver.save_screenshot(str(folder / "page-start.png"))
        for name in ("Label12", "RadioButton11", "RadioButton16"):
            ActionChains(browser.driver).click(browser.element(name)).perform()
        ActionChains(browser.driver).move_by_offset(0, 0).perform()
        browser.driver.save_screenshot(str(folder / "page-filter.png"))
        ActionChains(browser.driver).click(browser.element("Button3")).perform()
        browser.driver.save_screenshot(str(folder / "page-info.png"))
    phone(folder)
    return 0


def phone(folder: pathlib.Path):
    """The phone's two screens: the window's top and the station's."""
    with support.Browser(width=390, height=844) as browser:
        driver = browser.driver
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        browser.open()

        def screen():
            data = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
            return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

        window = screen()
        browser.js("document.dispatchEvent(new KeyboardEvent('keydown', {key: 'm', ctrlKey: true}));")
        browser.wait_for("velmoraPage.compact.screen === 'station'")
        browser.js("document.getElementById('SpeedInstant').click(); document.getElementById('StartButton').click();"
                   "window.scrollTo(0, 0);")
        time.sleep(0.3)
        station = screen()
    gap = 24
    both = Image.new("RGB", (window.width + gap + station.width, window.height), "#ffffff")
    both.paste(window, (0, 0))
    both.paste(station, (window.width + gap, 0))
    both = both.resize((both.width // 2, both.height // 2), Image.LANCZOS)
    both.save(folder / "page-phone.png", optimize=True)


if __name__ == "__main__":
    sys.exit(main())
