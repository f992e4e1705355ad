"""The digest page in headless Chromium, after its script has run: sections, the map, sorting,
filtering, paging, the changes, the charts; no network request, no console error, and hostile
names that run nothing."""

import json
import os
import unittest

from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import digest_browser
import digest_pages

PROGRAM, SOURCE = digest_pages.arguments()


class DigestInChromium(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = digest_pages.temporary_folder()
        cls.series = digest_pages.make_digest(PROGRAM, SOURCE, digest_pages.SERIES, cls.folder.name)
        cls.hostile = digest_pages.make_digest(PROGRAM, SOURCE, digest_pages.HOSTILE_SERIES,
                                               cls.folder.name)
        cls.long = digest_pages.make_digest(PROGRAM, SOURCE, [cls.long_report(cls.folder.name)],
                                            cls.folder.name)
        cls.browser = digest_browser.Browser()
        cls.driver = cls.browser.driver

    @staticmethod
    def long_report(folder):
        """A turn of 250 systems, S000 to S249 but for #7 "A&B<c>", a table of three pages."""
        lines = ['                 Blind Nebrix game "Long" Report for Quor, Turn 3', "",
                 "                 Status of Players", "", "N          D      W      S      C",
                 "Quor    1.50   1.00   1.25   1.00", "", "                 Your Systems", "",
                 "N         #      X      Y       S       P       I     R Prod      COL   CAP   MAT"]
        for i in range(250):
            name = "A&B<c>" if i == 7 else "S%03d" % i
            lines.append("%s %d %.2f %.2f 500.00 %.2f 10.00 1.00 Drive 0.00 0.00 0.00"
                         % (name, i, i % 50 * 2.0, i // 50 * 2.0, (i * 37) % 251))
        lines += ["", "End of report.", ""]
        path = os.path.join(folder, "long.txt")
        with open(path, "w", encoding="utf-8") as report:
            report.write("\n".join(lines))
        return path

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.folder.cleanup()

    def open(self, path):
        self.driver.get_log("browser")  # drop what earlier pages logged
        self.driver.get_log("performance")
        self.browser.open(path)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def column(self, table, index):
        return self.js("return Array.from(document.querySelectorAll('#' + arguments[0] + "
                       "' tbody tr')).map(r => r.cells[arguments[1]].textContent)", table, index)

    def assert_details(self, heading):
        """The details of the map show the system of `heading`, once the address's change has
        reached the page's script (a hashchange comes after the click that made it)."""
        WebDriverWait(self.driver, 10).until(lambda driver: driver.execute_script(
            "var h = document.querySelector('#map-details h3'); return h && h.textContent")
            == heading)

    def assert_quiet(self):
        """No console message above info, and no request but the page itself."""
        errors = [e for e in self.driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(errors, [])
        page = self.driver.current_url
        requests = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] != "Network.requestWillBeSent":
                continue
            params = message["params"]
            # What the page asked for (the browser's own pages load in the log too).
            if params.get("documentURL") == page and params["request"]["url"] != page:
                requests.append(params["request"]["url"])
        self.assertEqual(requests, [])
        self.assertEqual(self.js("return performance.getEntriesByType('resource').length"), 0)

    def test_series_page(self):
        self.open(self.series)
        ids = self.js("return Array.from(document.querySelectorAll('section')).map(s => s.id)")
        self.assertEqual(ids, ["summary", "map", "changes", "history", "empires", "systems",
                               "shiptypes", "groups", "text"])
        # The script ran: the controls it shows are visible.
        self.assertTrue(self.driver.find_element(By.CSS_SELECTOR, "#systems .filter").is_displayed())
        self.assertEqual(self.js("return document.querySelectorAll('#map g.system').length"), 27)

        # Sorting: numbers as numbers, a second click reverses, aria-sort says which.
        header = self.driver.find_element(By.XPATH, "//section[@id='systems']//th[7]/button")
        header.click()
        cells = self.column("systems", 6)
        population = [float(v) for v in cells if v]
        self.assertEqual(population, sorted(population))
        self.assertEqual(population[-1], 1000.0)
        # Empty cells (what an unknown or uninhabited system's table does not give) come last.
        self.assertEqual(cells[len(population):], [""] * (len(cells) - len(population)))
        self.assertEqual(header.find_element(By.XPATH, "..").get_attribute("aria-sort"), "ascending")
        header.click()
        cells = self.column("systems", 6)
        population = [float(v) for v in cells if v]
        self.assertEqual(population, sorted(population, reverse=True))
        self.assertEqual(cells[len(population):], [""] * (len(cells) - len(population)))
        self.assertEqual(header.find_element(By.XPATH, "..").get_attribute("aria-sort"), "descending")
        name = self.driver.find_element(By.XPATH, "//section[@id='empires']//th[1]/button")
        name.click()
        self.assertEqual(self.column("empires", 0), ["Drusk", "Ixion", "Korvath", "Selmari",
                                                     "Velquon"])
        # Names that are numbers sort by their value, within other names too.
        self.driver.find_element(By.XPATH, "//section[@id='systems']//th[1]/button").click()
        names = self.column("systems", 0)
        numbers = [int(n) for n in names if n.isdigit()]
        self.assertEqual(numbers, sorted(numbers))
        self.assertLess(names.index("5"), names.index("19"))

        # Filtering, ignoring case, in any cell.
        box = self.driver.find_element(By.CSS_SELECTOR, "#systems .filter")
        box.send_keys("KORV")
        # Korvath's systems, still by name.
        self.assertEqual(self.column("systems", 0), ["Caldera", "Dunmere", "Hask", "Korvane"])
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#systems .status").text,
                         "4 of 27 rows match")

        # The changes for a player: owner changes first, each system a link to the map.
        changes = self.js("return Array.from(document.querySelectorAll('#changes li'))"
                          ".map(li => li.textContent)")
        self.assertEqual(changes[0], "#126 Frost: Uninhabited \u2192 Ixion")
        self.assertIn("#57 Caldera: Ixion \u2192 Korvath", changes)
        self.assertLess(changes.index("#126 Frost: Uninhabited \u2192 Ixion"),
                        changes.index("#57 Caldera: Ixion \u2192 Korvath"))
        self.assertIn("Empire Korvath: DriveTech 2.60 \u2192 2.85", changes)
        self.assertIn("Empire Orenthal gone", changes)
        self.assertLess(changes.index("Empire Orenthal gone"),
                        changes.index("Empire Korvath: DriveTech 2.60 \u2192 2.85"))
        self.driver.find_element(By.XPATH, "//section[@id='changes']//a[.='#57 Caldera']").click()
        self.assert_details("Caldera #57")

        # The charts: seven, a line per race (Orenthal's ends at turn 12).
        self.assertEqual(self.js("return document.querySelectorAll('#history figure.chart').length"), 7)
        self.assertEqual(self.js("return document.querySelectorAll('#history polyline.line').length"),
                         7 * 6)
        self.assertEqual(self.js("return document.querySelector('#chart-Planets g.race[data-race=Orenthal]"
                                 " polyline').getAttribute('points').split(' ').length"), 2)

        # A click on a system shows its figures and the groups there.
        self.js("document.querySelector('#map g.system[data-number=\"23\"] circle')"
                ".dispatchEvent(new MouseEvent('click', {bubbles: true}))")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#map-details h3").text,
                         "Ixhome #23")
        self.assertEqual(self.js("return document.querySelectorAll('#map-details table')[1]"
                                 ".tBodies[0].rows.length"), 3)
        owners = self.js("return Array.from(document.querySelectorAll('#map-details table')[1]"
                         ".tBodies[0].rows).map(r => r.cells[7].textContent)")
        self.assertEqual(owners, ["Ixion", "Ixion", "Ixion"])
        # Find system: a name, ignoring case, or a number, and Enter.
        find = self.driver.find_element(By.CSS_SELECTOR, "#map .find-system")
        find.send_keys("caldera", Keys.ENTER)
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#map-details h3").text,
                         "Caldera #57")
        find.clear()
        find.send_keys("5", Keys.ENTER)
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#map-details h3").text, "#5")
        # The wheel zooms in.
        before = self.js("return document.querySelector('#map svg').viewBox.baseVal.width")
        self.js("document.querySelector('#map svg').dispatchEvent(new WheelEvent('wheel', "
                "{deltaY: -100, clientX: 300, clientY: 300, bubbles: true, cancelable: true}))")
        after = self.js("return document.querySelector('#map svg').viewBox.baseVal.width")
        self.assertAlmostEqual(after, before * 0.8, places=3)
        self.assert_quiet()

    def test_long_table_pages_sorts_and_filters(self):
        self.open(self.long)
        status = self.driver.find_element(By.CSS_SELECTOR, "#systems .status")
        where = self.driver.find_element(By.CSS_SELECTOR, "#systems .pager span")
        pager = {name: self.driver.find_element(By.XPATH, "//section[@id='systems']//div[@class="
                                                "'pager']/button[%d]" % (i + 1))
                 for i, name in enumerate(("first", "previous", "next", "last"))}
        self.assertEqual(status.text, "250 rows")
        self.assertEqual(where.text, "Rows 1\u2013100 of 250")
        self.assertEqual(self.column("systems", 0)[:9], ["S%03d" % i for i in range(7)]
                         + ["A&B<c>", "S008"])
        self.assertTrue(pager["previous"].get_attribute("disabled"))
        # Print shows every row.
        rows = "return document.querySelector('#systems tbody').rows.length"
        self.js("window.dispatchEvent(new Event('beforeprint'))")
        self.assertEqual(self.js(rows), 250)
        self.assertEqual(self.column("systems", 0)[249], "S249")
        self.js("window.dispatchEvent(new Event('afterprint'))")
        self.assertEqual(self.js(rows), 100)
        pager["next"].click()
        self.assertEqual(self.column("systems", 0), ["S%03d" % i for i in range(100, 200)])
        pager["last"].click()
        self.assertEqual(where.text, "Rows 201\u2013250 of 250")
        self.assertEqual(self.column("systems", 1), ["%d" % i for i in range(200, 250)])
        self.assertTrue(pager["next"].get_attribute("disabled"))
        self.assertFalse(pager["first"].get_attribute("disabled"))

        # A sort goes back to the first page; a second click reverses.
        number = self.driver.find_element(By.XPATH, "//section[@id='systems']//th[2]/button")
        number.click()
        number.click()
        self.assertEqual(where.text, "Rows 1\u2013100 of 250")
        self.assertEqual(self.column("systems", 1), ["%d" % i for i in range(249, 149, -1)])
        population = self.driver.find_element(By.XPATH, "//section[@id='systems']//th[7]/button")
        population.click()
        pager["last"].click()
        self.assertEqual([float(v) for v in self.column("systems", 6)],
                         sorted((i * 37) % 251 for i in range(250))[200:])

        # The filter looks through every page, ignoring case, and keeps the order.
        box = self.driver.find_element(By.CSS_SELECTOR, "#systems .filter")
        box.send_keys("s1")
        self.assertEqual(status.text, "100 of 250 rows match")
        self.assertEqual(where.text, "Rows 1\u2013100 of 100")
        self.assertEqual(self.column("systems", 0),
                         ["S%03d" % i for i in sorted(range(100, 200), key=lambda i: (i * 37) % 251)])
        self.assertTrue(pager["next"].get_attribute("disabled"))
        box.send_keys(Keys.BACKSPACE, Keys.BACKSPACE, "a&b<C")
        self.assertEqual(status.text, "1 of 250 rows match")
        self.assertEqual(self.column("systems", 0), ["A&B<c>"])
        box.send_keys("x")
        self.assertEqual(status.text, "0 of 250 rows match")
        self.assertEqual(where.text, "No rows")

        # The system's figures on the map come from the same rows.
        self.js("document.querySelector('#map g.system[data-number=\"7\"] circle')"
                ".dispatchEvent(new MouseEvent('click', {bubbles: true}))")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#map-details h3").text,
                         "A&B<c> #7")
        self.assertEqual(self.js("return Array.from(document.querySelectorAll('#map-details "
                                 "table')[0].tBodies[0].rows[0].cells).map(c => c.textContent)"
                                 ".slice(0, 3)"), ["A&B<c>", "7", "Quor"])
        self.assert_quiet()

    def test_an_address_of_a_system_selects_it(self):
        self.open(self.series + "#system-57")
        self.assert_details("Caldera #57")
        self.js("location.hash = '#system-23'")
        self.assert_details("Ixhome #23")
        # A link to a line of the report opens its text there.
        self.assertFalse(self.js("return document.getElementById('report-text').open"))
        self.driver.find_element(By.XPATH, "//section[@id='text']//a[.='Korvath Groups']").click()
        WebDriverWait(self.driver, 10).until(
            lambda driver: driver.execute_script("return document.getElementById('report-text').open"))
        self.assert_quiet()

    def test_hostile_names_run_nothing(self):
        self.open(self.hostile)
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assertEqual(self.js("return document.images.length"), 0)
        self.assertEqual(self.js("return document.scripts.length"), 1)
        self.assertTrue(self.driver.find_element(By.CSS_SELECTOR, "#empires .filter").is_displayed())
        names = self.column("empires", 0)
        self.assertIn("<img/src=x/onerror=alert(1)>", names)
        self.assertIn("</script><script>alert(2)</script>", names)
        self.js("document.querySelector('#map g.system[data-number=\"20\"] circle')"
                ".dispatchEvent(new MouseEvent('click', {bubbles: true}))")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#map-details h3").text,
                         "<svg/onload=alert(3)> #20")
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assert_quiet()


if __name__ == "__main__":
    unittest.main()
