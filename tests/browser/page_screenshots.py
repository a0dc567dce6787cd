#!/usr/bin/env python3
"""Screenshots of the page in headless Chromium, for looking at it next to
the desktop window: the start state, the filter on with a foil and
"Filterkurve und Spektrum", and the info overlay open. Run by hand:
  tests/browser/page_screenshots.py [FOLDER]   (default /tmp)
"""

import pathlib
import sys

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
    return 0


if __name__ == "__main__":
    sys.exit(main())
