"""The digest page audited by axe-core in headless Chromium, at a desktop's and a phone's size,
in the light and the dark scheme: no violation of WCAG 2.2 AA or of axe's best practices, on
the example series, on a long table and on a galaxy drawn by the script. axe-core comes from
scripts/install-axe (its path in STARFOLD_AXE); it is injected through the DevTools protocol,
which the page's Content-Security-Policy does not govern."""

import os
import unittest

import digest_browser
import digest_pages

PROGRAM, SOURCE = digest_pages.arguments()
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]

AUDIT = """
var done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}, resultTypes: ['violations']})
  .then(function (results) {
    done(results.violations.map(function (v) {
      return v.id + ': ' + v.help + ' at ' + v.nodes.slice(0, 5).map(function (n) {
        return n.target.join(' ') + ' (' + n.failureSummary.replace(/\\s+/g, ' ') + ')';
      }).join('; ');
    }));
  }, function (error) { done(['axe failed: ' + error]); });
"""


class DigestAccessibility(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        path = os.environ["STARFOLD_AXE"]
        if not os.path.exists(path):
            raise RuntimeError(f"axe-core is not installed at {path}: run scripts/install-axe "
                               "(scripts/test runs it)")
        with open(path, encoding="utf-8") as script:
            axe = script.read()
        cls.folder = digest_pages.temporary_folder()
        cls.pages = {
            "series": digest_pages.make_digest(PROGRAM, SOURCE, digest_pages.SERIES,
                                               cls.folder.name),
            "allies": digest_pages.make_digest(PROGRAM, SOURCE, digest_pages.ALLIES,
                                               cls.folder.name),
            "hostile series": digest_pages.make_digest(PROGRAM, SOURCE,
                                                       digest_pages.HOSTILE_SERIES,
                                                       cls.folder.name),
            "galaxy": digest_pages.make_digest(
                PROGRAM, SOURCE, [digest_pages.galaxy_report(cls.folder.name, 2500)],
                cls.folder.name),
        }
        cls.browser = digest_browser.Browser()
        cls.driver = cls.browser.driver
        cls.driver.set_script_timeout(120)
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": axe})

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.folder.cleanup()

    def test_no_violation_on_any_screen_in_either_scheme(self):
        for name, page in self.pages.items():
            for width, height in ((1280, 900), (390, 844)):
                for scheme in ("light", "dark"):
                    with self.subTest(page=name, width=width, scheme=scheme):
                        self.browser.viewport(width, height)
                        self.browser.color_scheme(scheme)
                        self.browser.open(page)
                        self.assertTrue(self.driver.execute_script(
                            "return document.documentElement.classList.contains('scripted') "
                            "&& typeof axe === 'object'"))
                        self.assertEqual(self.driver.execute_async_script(AUDIT, TAGS), [])


if __name__ == "__main__":
    unittest.main()
