"""Saves the digest page as headless Chromium shows it, in the light and the dark scheme.
Usage: digest_screenshots.py PAGE LIGHT.png DARK.png"""

import sys

import digest_browser


def main():
    page, light, dark = sys.argv[1:4]
    with digest_browser.Browser(1280, 1000) as browser:
        browser.color_scheme("light")
        browser.open(page)
        browser.driver.save_screenshot(light)
        browser.color_scheme("dark")
        browser.driver.execute_script("document.getElementById('history').scrollIntoView()")
        browser.driver.save_screenshot(dark)


if __name__ == "__main__":
    main()
