"""The digest page of a large turn in headless Chromium: the time to its first paint, and a
sort of the systems table by a header click (the click's work and the layout after it); the
best of three page loads. Usage: digest_browser_bench.py PAGE"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "cli",
                                "browser"))

import digest_browser  # noqa: E402

SORT = """
var button = document.querySelector('#systems th:nth-child(7) button');
var start = performance.now();
button.click();
document.body.offsetHeight;
return performance.now() - start;
"""


def main():
    page = sys.argv[1]
    paints, sorts = [], []
    with digest_browser.Browser() as browser:
        driver = browser.driver
        driver.set_page_load_timeout(120)
        for _ in range(3):
            browser.open(page)
            paint = driver.execute_script(
                "var p = performance.getEntriesByType('paint');"
                "return p.length ? p[0].startTime : null")
            paints.append(paint)
            sorts.append(driver.execute_script(SORT))
            sorts.append(driver.execute_script(SORT))  # and back
    print("digest first paint:           %.0f ms (target <= 2000)" % min(paints))
    print("digest sort of 80,000 systems: %.0f ms (target <= 300)" % min(sorts))
    print("  (all first paints: %s ms; all sorts: %s ms)"
          % (", ".join("%.0f" % p for p in paints), ", ".join("%.0f" % s for s in sorts)))


if __name__ == "__main__":
    main()
