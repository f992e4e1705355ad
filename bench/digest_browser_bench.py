"""The digest page of a large turn in headless Chromium: the time to its first paint, and a
sort of the systems table by a header click (the click's work and the layout after it), the
first after the load and the one after it; the best of three page loads.
Usage: digest_browser_bench.py PAGE"""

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
    paints, firsts, sorts = [], [], []
    with digest_browser.Browser() as browser:
        driver = browser.driver
        driver.set_page_load_timeout(120)
        for _ in range(3):
            browser.open(page)
            paint = driver.execute_script(
                "var p = performance.getEntriesByType('paint');"
                "return p.length ? p[0].startTime : null")
            paints.append(paint)
            firsts.append(driver.execute_script(SORT))
            sorts.append(driver.execute_script(SORT))  # and back
    print("digest first paint:           %.0f ms (target <= 2000)" % min(paints))
    print("digest first sort of 80,000 systems: %.0f ms (target <= 300)" % min(firsts))
    print("digest later sort of 80,000 systems: %.0f ms (target <= 300)" % min(sorts))
    print("  (all first paints: %s ms; all first sorts: %s ms; all later sorts: %s ms)"
          % tuple(", ".join("%.0f" % v for v in values) for values in (paints, firsts, sorts)))


if __name__ == "__main__":
    main()
