"""Saves the digest page as headless Chromium shows it: the map with a system's details in the
light scheme and the charts in the dark one at 1280 x 900, and the map on a phone (390 x 844);
and, of a page with allies' reports, its map with a system known only through an ally.
Usage: digest_screenshots.py PAGE LIGHT.png DARK.png PHONE.png [ALLIES_PAGE ALLIES.png]"""

import sys
import time

import digest_browser


def find(driver, name):
    driver.execute_script("var f = document.querySelector('#map .find-system'); f.value = "
                          "arguments[0]; f.dispatchEvent(new KeyboardEvent('keydown', "
                          "{key: 'Enter'}))", name)


def main():
    page, light, dark, phone = sys.argv[1:5]
    with digest_browser.Browser(1280, 900) as browser:
        driver = browser.driver
        browser.color_scheme("light")
        browser.open(page)
        find(driver, "Caldera")
        driver.execute_script("document.getElementById('map').scrollIntoView()")
        time.sleep(0.3)
        driver.save_screenshot(light)
        browser.color_scheme("dark")
        browser.open(page)
        driver.execute_script("document.getElementById('history').scrollIntoView()")
        time.sleep(0.3)
        driver.save_screenshot(dark)
        browser.viewport(390, 844)
        browser.open(page)
        driver.execute_script("document.getElementById('map').scrollIntoView()")
        time.sleep(0.3)
        driver.save_screenshot(phone)
        if len(sys.argv) > 6:
            browser.viewport(1280, 900)
            browser.color_scheme("light")
            browser.open(sys.argv[5])
            find(driver, "Farreach")
            driver.execute_script("document.getElementById('map').scrollIntoView()")
            time.sleep(0.3)
            driver.save_screenshot(sys.argv[6])


if __name__ == "__main__":
    main()
