"""The digest page in headless Chromium, after its script has run: sections, the map, sorting,
filtering, paging, the changes, the charts; no network request, no console error, and hostile
names that run nothing."""

import json
import os
import unittest

from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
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
        cls.galaxy = digest_pages.make_digest(
            PROGRAM, SOURCE, [digest_pages.galaxy_report(cls.folder.name, 2500)], cls.folder.name)
        cls.changing = digest_pages.make_digest(PROGRAM, SOURCE, cls.growing_turns(cls.folder.name),
                                                cls.folder.name)
        cls.browser = digest_browser.Browser()
        cls.driver = cls.browser.driver

    @staticmethod
    def growing_turns(folder):
        """Two turns of a galaxy of 300 systems where every system but Home grows by one of
        population: 299 changes, 30 of them Pelt's systems."""
        first = digest_pages.galaxy_report(folder, 300, "grow-9.txt")
        with open(first, encoding="utf-8") as report:
            text = report.read()
        second = os.path.join(folder, "grow-10.txt")
        with open(second, "w", encoding="utf-8") as report:
            report.write(text.replace("Turn 9", "Turn 10")
                         .replace(" 10.00 10.00 1.00 Drive", " 11.00 10.00 1.00 Drive"))
        return [first, second]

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
        self.assertEqual(ids, ["summary", "threats", "map", "changes", "notes", "history",
                               "empires", "systems", "shiptypes", "groups", "text"])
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
        owners = self.js("var t = document.querySelectorAll('#map-details table')[1]; "
                         "var c = Array.from(t.tHead.rows[0].cells).findIndex("
                         "h => h.textContent === 'Owner'); "
                         "return Array.from(t.tBodies[0].rows).map(r => r.cells[c].textContent)")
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

    # Each table's rows as the script built them and as the page carries them for readers
    # without script: per row its classes and per cell its text, link target and link class.
    ROWS = """
        const cells = row => Array.from(row.cells, cell => {
          const link = cell.querySelector('a');
          return [cell.textContent, link && link.getAttribute('href'), link && link.className];
        });
        const shape = row => [row.className, cells(row)];
        const tables = {};
        for (const id of ['empires', 'systems', 'shiptypes', 'groups']) {
          const section = document.getElementById(id);
          const markup = new DOMParser().parseFromString(
            section.querySelector('noscript').textContent, 'text/html');
          tables[id] = {
            static: Array.from(markup.querySelectorAll('tbody tr'), shape),
            built: Array.from(section.querySelectorAll(':scope .scroller > table tbody tr'), shape)
          };
        }
        return tables;"""

    def test_changes_page_filter_and_only_yours(self):
        self.open(self.changing)
        items = "return Array.from(document.querySelectorAll('#changes li')).map(li => li.textContent)"
        status = "return document.querySelector('#changes .status').textContent"
        where = "return document.querySelector('#changes .pager .where').textContent"
        # A page of 100 items is all the page holds; the list without script is text.
        self.assertEqual(len(self.js(items)), 100)
        self.assertEqual(self.js("return document.querySelector('#changes noscript')"
                                 ".childElementCount"), 0)
        self.assertEqual(self.js(status), "299 changes")
        self.assertEqual(self.js(where), "Changes 1\u2013100 of 299")
        self.assertEqual(self.js("return document.querySelector('#changes h3').textContent"),
                         "Other changes")
        first = self.js(items)[0]
        self.assertEqual(first, "System #1 S0001: Population 10.00 \u2192 11.00")
        self.driver.find_element(By.CSS_SELECTOR, "#changes .pager [data-page=last]").click()
        self.assertEqual(self.js(where), "Changes 201\u2013299 of 299")
        self.assertEqual(len(self.js(items)), 99)
        # A page that starts inside a heading's list repeats the heading.
        self.assertEqual(self.js("return document.querySelector('#changes h3').textContent"),
                         "Other changes")
        self.driver.find_element(By.CSS_SELECTOR, "#changes .pager [data-page=first]").click()
        self.assertEqual(self.js(items)[0], first)

        # Only yours: the own systems' changes, without Pelt's (every tenth from #3).
        self.driver.find_element(By.CSS_SELECTOR, "#changes .only-yours").click()
        self.assertEqual(self.js(status), "269 of 299 changes shown")
        shown = self.js(items)
        self.assertEqual(len(shown), 100)
        self.assertNotIn("System #3 S0003: Population 10.00 \u2192 11.00", shown)
        self.assertTrue(self.js("return Array.from(document.querySelectorAll('#changes li'))"
                                ".every(li => li.className === 'yours')"))
        self.driver.find_element(By.CSS_SELECTOR, "#changes .only-yours").click()
        self.assertEqual(self.js(status), "299 changes")

        # The filter, in any case, a hostile name as text; each system a link to the map.
        box = self.driver.find_element(By.CSS_SELECTOR, "#changes .filter")
        box.send_keys("ONLOAD")
        self.assertEqual(self.js(items),
                         ["System #8 <svg/onload=alert(3)>: Population 10.00 \u2192 11.00"])
        self.assertEqual(self.js(status), "1 of 299 changes shown")
        self.assertTrue(self.js("return document.querySelector('#changes .pager').hidden === false"))
        self.driver.find_element(By.CSS_SELECTOR, "#changes li a").click()
        self.assert_details("<svg/onload=alert(3)> #8")
        box.clear()
        box.send_keys("S0013")
        self.driver.find_element(By.CSS_SELECTOR, "#changes .only-yours").click()
        self.assertEqual(self.js(items), [])
        self.assertEqual(self.js(status), "0 of 299 changes shown")
        self.assertEqual(self.js("return document.querySelector('#changes p').textContent"),
                         "No change matches.")
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assert_quiet()

    def test_script_rows_are_the_static_rows(self):
        """Every row the script builds (every page, as printed) holds the cells, links and own
        mark of the page's row for readers without script."""
        for name in ("series", "hostile", "long"):
            with self.subTest(name):
                self.open(getattr(self, name))
                self.js("window.dispatchEvent(new Event('beforeprint'))")
                tables = self.js(self.ROWS)
                self.js("window.dispatchEvent(new Event('afterprint'))")
                marks = set()
                self.assertGreater(len(tables["systems"]["static"]), 0)
                for table, rows in tables.items():
                    self.assertEqual(rows["built"], rows["static"], table)
                    marks.update(row[0] for row in rows["static"])
                    links = [cell for row in rows["static"] for cell in row[1] if cell[1]]
                    if table == "systems":
                        self.assertGreater(len(links), 0)
                # Not a vacuous match: the own race's rows are marked.
                self.assertIn("own", marks)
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
        # The system's figures: a row per field, its value beside its name.
        self.assertEqual(self.js("return Array.from(document.querySelectorAll('#map-details "
                                 "table')[0].tBodies[0].rows).slice(0, 3).map(r => "
                                 "[r.cells[0].textContent, r.cells[1].textContent])"),
                         [["Name", "A&B<c>"], ["Number", "7"], ["Owner", "Quor"]])
        self.assert_quiet()

    def test_tables_read_at_once(self):
        """The races table fits a window 1280 px wide, sorted or not; a group's location is
        found by its system's name or number; the columns read by their header words sort as
        numbers."""
        self.open(self.series)
        out_of_view = ("var s = document.querySelector('#empires .scroller'), r = "
                       "s.getBoundingClientRect(); return [s.scrollWidth - s.clientWidth, "
                       "Array.from(document.querySelectorAll('#empires th')).filter(h => "
                       "h.getBoundingClientRect().right > r.right + 0.5 || "
                       "h.getBoundingClientRect().left < r.left - 0.5).map(h => h.textContent)]")
        self.assertEqual(self.js("return window.innerWidth"), 1280)
        self.assertEqual(self.js(out_of_view), [0, []])
        # Sorted, a heading carries its arrow: still in view.
        self.driver.find_element(By.XPATH, "//section[@id='empires']//th[15]/button").click()
        self.assertEqual(self.js(out_of_view), [0, []])
        # Votes as the report writes them, in the rows the script builds.
        self.assertIn("0.99", self.column("empires", 9))

        status = self.driver.find_element(By.CSS_SELECTOR, "#groups .status")
        box = self.driver.find_element(By.CSS_SELECTOR, "#groups .filter")
        for query in ("cinder", "(117)"):
            box.clear()
            box.send_keys(query)
            self.assertEqual(status.text, "1 of 17 rows match", query)
            self.assertEqual(self.column("groups", 11), ["Cinder (117)"])
            self.assertEqual(self.column("groups", 12), ["Korvath"])
        box.clear()
        box.send_keys(Keys.BACKSPACE)
        # Group sorts as a number (5 before 10), the other races' groups, without one, last.
        self.driver.find_element(By.XPATH, "//section[@id='groups']//th[1]/button").click()
        self.assertEqual(self.column("groups", 0)[:10],
                         ["1", "2", "3", "5", "6", "7", "9", "10", "11", "12"])
        self.assertEqual(set(self.column("groups", 0)[10:]), {""})
        self.driver.find_element(By.XPATH, "//section[@id='groups']//th[9]/button").click()
        speeds = [float(v) for v in self.column("groups", 8)]
        self.assertEqual(speeds, sorted(speeds))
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


    def view(self):
        """The map's view box, in the picture's units: x, y, width, height."""
        return [float(v) for v in self.js(
            "return document.querySelector('#map .map-frame').dataset.view").split()]

    def details_title(self):
        return self.driver.find_element(By.CSS_SELECTOR, "#map-details h3").text

    def test_map_reads_on_any_screen(self):
        cases = ((1280, 900, "light", True), (1280, 900, "dark", True), (390, 844, "light", False),
                 (390, 844, "dark", False))
        try:
            for width, height, scheme, beside in cases:
                with self.subTest(width=width, scheme=scheme):
                    self.browser.viewport(width, height)
                    self.browser.color_scheme(scheme)
                    self.open(self.series)
                    frame = self.driver.find_element(By.CSS_SELECTOR, "#map .map-frame")
                    section = self.driver.find_element(By.CSS_SELECTOR, "#map")
                    # The galaxy fills the width of its column: beside the details on a wide
                    # window, the whole section's width on a narrow one.
                    frame_box = frame.rect
                    self.assertGreaterEqual(frame_box["width"],
                                            section.rect["width"] * (0.6 if beside else 0.99))
                    # The names shown are at least 11 px high and overlap no other; the phone
                    # shows fewer of them than the wide window, the wide window nearly all.
                    boxes = self.js("return Array.from(document.querySelectorAll("
                                    "'#map g.system text')).filter(t => getComputedStyle(t)"
                                    ".display !== 'none').map(t => {"
                                    "var r = t.getBoundingClientRect();"
                                    "return [r.left, r.top, r.right, r.bottom];})")
                    total = self.js("return document.querySelectorAll('#map g.system text')"
                                    ".length")
                    self.assertGreaterEqual(min(b[3] - b[1] for b in boxes), 11)
                    for k, a in enumerate(boxes):
                        for b in boxes[k + 1:]:
                            overlap = min(a[2], b[2]) - max(a[0], b[0]), \
                                min(a[3], b[3]) - max(a[1], b[1])
                            self.assertFalse(overlap[0] > 1 and overlap[1] > 1, (a, b))
                    if beside:
                        self.assertGreaterEqual(len(boxes), total - 3)
                    else:
                        self.assertLess(len(boxes), total)
                    # No white slab in the dark: the map's background is the page's.
                    backgrounds = self.js("return [getComputedStyle(document.body).backgroundColor,"
                                          " getComputedStyle(document.querySelector("
                                          "'#map .map-frame')).backgroundColor]")
                    self.assertEqual(backgrounds[0], backgrounds[1])
                    self.assertEqual(backgrounds[0], "rgb(22, 24, 27)" if scheme == "dark"
                                     else "rgb(255, 255, 255)")
                    # A click on a system: its details beside the map or under it, in view.
                    find = self.driver.find_element(By.CSS_SELECTOR, "#map .find-system")
                    find.send_keys("Caldera", Keys.ENTER)
                    self.assertEqual(self.details_title(), "Caldera #57")
                    self.js("window.scrollTo(0, 0)")
                    self.js("document.querySelector('#map g.system[data-number=\"23\"] circle')"
                            ".dispatchEvent(new MouseEvent('click', {bubbles: true}))")
                    self.assertEqual(self.details_title(), "Ixhome #23")
                    details = self.driver.find_element(By.CSS_SELECTOR, "#map-details").rect
                    frame_box = frame.rect
                    if beside:
                        self.assertGreaterEqual(details["x"], frame_box["x"] + frame_box["width"])
                    else:
                        self.assertGreaterEqual(details["y"], frame_box["y"] + frame_box["height"])
                    top = self.js("return document.querySelector('#map-details h3')"
                                  ".getBoundingClientRect().top")
                    self.assertGreaterEqual(top, 0)
                    self.assertLess(top, height)
                    # The charts: two side by side on the wide window, one a row on the narrow.
                    tops = self.js("return Array.from(document.querySelectorAll('#history "
                                   "figure.chart')).slice(0, 2).map(f => f.getBoundingClientRect()"
                                   ".top)")
                    self.assertEqual(tops[0] == tops[1], beside)
                    self.assert_quiet()
        finally:
            self.browser.viewport(1280, 900)
            self.browser.color_scheme("light")

    def shown_names(self):
        return set(self.js("return Array.from(document.querySelectorAll('#map g.system text'))"
                           ".filter(t => getComputedStyle(t).display !== 'none')"
                           ".map(t => t.textContent)"))

    def test_map_names_what_matters_and_keeps_its_axes(self):
        try:
            for width, height in ((1280, 900), (390, 844)):
                with self.subTest(width=width):
                    self.browser.viewport(width, height)
                    self.open(self.series)
                    # The home world, Frost just gained and Caldera just lost are named on a
                    # phone's whole map too; a laptop names Cinder and Ashwell as well.
                    shown = self.shown_names()
                    self.assertLessEqual({"Ixhome", "Frost", "Caldera"}, shown)
                    if width > 1000:
                        self.assertLessEqual({"Cinder", "Ashwell"}, shown)
                    # Every name and every axis label stands whole within the frame.
                    frame = self.driver.find_element(By.CSS_SELECTOR, "#map .map-frame").rect
                    boxes = self.js("return Array.from(document.querySelectorAll('#map g.axes "
                                    "text, #map g.system text')).filter(t => getComputedStyle(t)"
                                    ".display !== 'none').map(t => {var r = t.getBoundingClientRect"
                                    "(); return [t.textContent, r.left + scrollX, r.top + scrollY,"
                                    " r.right + scrollX, r.bottom + scrollY];})")
                    for text, left, top, right, bottom in boxes:
                        self.assertGreaterEqual(left, frame["x"], text)
                        self.assertGreaterEqual(top, frame["y"], text)
                        self.assertLessEqual(right, frame["x"] + frame["width"], text)
                        self.assertLessEqual(bottom, frame["y"] + frame["height"], text)
                    self.assertIn("180", [box[0] for box in boxes])
                    self.assert_quiet()
        finally:
            self.browser.viewport(1280, 900)

    def test_map_shows_every_race_yours_and_at_war_or_yours(self):
        self.open(self.series)
        faded = ("return Array.from(new Set(Array.from(document.querySelectorAll("
                 "'#map g.system.faded')).map(g => g.dataset.owner))).sort()")
        self.assertEqual(self.js(faded), [])
        choices = self.driver.find_elements(By.CSS_SELECTOR, "#map .map-show input")
        self.assertEqual([c.get_attribute("value") for c in choices], ["every", "war", "own"])
        # Korvath and Drusk are at war with Ixion; Selmari at peace.
        for value, expected in (("war", ["Selmari", "Uninhabited", "Unknown"]),
                                ("own", ["Drusk", "Korvath", "Selmari", "Uninhabited",
                                         "Unknown"]),
                                ("every", [])):
            with self.subTest(value):
                self.driver.find_element(
                    By.CSS_SELECTOR, "#map .map-show input[value='%s']" % value).click()
                self.assertEqual(self.js(faded), expected)
                legend = self.js("return Array.from(document.querySelectorAll('#map "
                                 "li.faded')).map(li => li.dataset.owner).sort()")
                self.assertEqual(legend, expected)
                # The faded systems' names give way to the others'.
                if value == "own":
                    shown = self.shown_names()
                    self.assertNotIn("Korvane", shown)
                    self.assertLessEqual({"Ixhome", "Frost", "Vesper"}, shown)
        self.assert_quiet()

    def test_find_system_lists_the_matches_of_part_of_a_name(self):
        self.open(self.series)
        find = self.driver.find_element(By.CSS_SELECTOR, "#map .find-system")
        status = self.driver.find_element(By.CSS_SELECTOR, "#map .find-status")
        matches = "return Array.from(document.querySelectorAll('#find-matches button'))" \
            ".map(b => b.textContent)"
        # Part of a name in any case: its one match, which Enter selects.
        find.send_keys("ixh")
        self.assertEqual(self.js(matches), ["Ixhome (23)"])
        self.assertIn("1 system matches", status.text)
        find.send_keys(Keys.ENTER)
        self.assertEqual(self.details_title(), "Ixhome #23")
        self.assertFalse(self.driver.find_element(By.ID, "find-matches").is_displayed())
        # Several matches to choose from: Enter selects none of them, a click one.
        find.clear()
        find.send_keys("ER")
        found = self.js(matches)
        self.assertEqual(sorted(found), ["Caldera (57)", "Cinder (117)", "Dunmere (62)",
                                         "Vesper (104)"])
        self.assertIn("4 systems match", status.text)
        find.send_keys(Keys.ENTER)
        self.assertEqual(self.details_title(), "Ixhome #23")
        self.driver.find_element(By.XPATH, "//ul[@id='find-matches']//button[.='Cinder (117)']"
                                 ).click()
        self.assertEqual(self.details_title(), "Cinder #117")
        # No match says so.
        find.clear()
        find.send_keys("zzq", Keys.ENTER)
        self.assertEqual(self.js(matches), [])
        self.assertEqual(status.text, 'No system\'s name or number matches "zzq".')
        self.assertEqual(self.details_title(), "Cinder #117")
        # A number, and a whole name among names that hold it.
        find.clear()
        find.send_keys("212", Keys.ENTER)
        self.assertEqual(self.details_title(), "#212")
        self.assert_quiet()

    def test_marker_tooltips_name_the_races_and_their_groups(self):
        self.open(self.series)
        titles = self.js("return Array.from(document.querySelectorAll('#map path.group.other "
                         "title')).map(t => t.textContent)")
        self.assertIn("Korvath, 1 group, 3 ships: 3 Drone", titles)
        self.assertFalse([t for t in titles if "other races" in t])
        # The details of Cinder list its groups with the owner first, within the panel.
        self.driver.find_element(By.CSS_SELECTOR, "#map .find-system").send_keys(
            "Cinder", Keys.ENTER)
        heads = self.js("return Array.from(document.querySelectorAll('#map-details table')[1]"
                        ".tHead.rows[0].cells).map(c => c.textContent)")
        self.assertEqual(heads[0], "Owner")
        widths = self.js("var t = document.querySelectorAll('#map-details table')[1]; return "
                         "[t.getBoundingClientRect().width, document.getElementById("
                         "'map-details').clientWidth]")
        self.assertLessEqual(widths[0], widths[1])
        self.assert_quiet()

    def test_map_clicks_pans_and_keys(self):
        self.open(self.series)
        frame = self.driver.find_element(By.CSS_SELECTOR, "#map .map-frame")
        self.js("arguments[0].scrollIntoView({block: 'center'})", frame)
        home = self.view()
        # A click a few pixels beside a system's centre, off its circle, selects it; one far
        # from every system selects nothing.
        point = self.js("var c = document.querySelector('#map g.system[data-number=\"5\"] circle');"
                        "var r = c.getBoundingClientRect(); var f = arguments[0]"
                        ".getBoundingClientRect(); return [r.left + r.width / 2 - f.left, "
                        "r.top + r.height / 2 - f.top, f.width, f.height]", frame)
        x, y, width, height = point
        ActionChains(self.driver).move_to_element_with_offset(
            frame, int(x + 9 - width / 2), int(y - height / 2)).click().perform()
        self.assertEqual(self.details_title(), "#5")
        # Zoomed in, a drag pans without selecting text, and keeps part of the galaxy in view.
        self.driver.find_element(By.CSS_SELECTOR, "#map [data-zoom='in']").click()
        zoomed = self.view()
        ActionChains(self.driver).move_to_element(frame).click_and_hold().move_by_offset(
            -150, -60).release().perform()
        self.assertEqual(self.js("return window.getSelection().toString()"), "")
        moved = self.view()
        self.assertGreater(moved[0], zoomed[0])
        self.assertGreater(moved[1], zoomed[1])
        self.assertEqual(self.details_title(), "#5")  # a drag selects nothing
        for _ in range(10):
            ActionChains(self.driver).move_to_element(frame).click_and_hold().move_by_offset(
                250, 180).release().perform()
        view = self.view()
        middle = (view[0] + view[2] / 2, view[1] + view[3] / 2)
        self.assertTrue(home[0] <= middle[0] <= home[0] + home[2], (view, home))
        self.assertTrue(home[1] <= middle[1] <= home[1] + home[3], (view, home))
        # The keyboard: the map takes the focus, arrows pan, + and - zoom, 0 the whole map,
        # Enter selects the system nearest the middle.
        self.driver.find_element(By.CSS_SELECTOR, "#map [data-zoom='reset']").click()
        frame.send_keys("+")
        zoomed = self.view()
        self.assertAlmostEqual(zoomed[2], home[2] * 0.8, delta=home[2] * 0.01)
        frame.send_keys(Keys.ARROW_RIGHT)
        self.assertGreater(self.view()[0], zoomed[0])
        frame.send_keys(Keys.ARROW_DOWN)
        self.assertGreater(self.view()[1], zoomed[1])
        frame.send_keys("-")
        frame.send_keys("0")
        self.assertEqual(self.view(), home)
        frame.send_keys("+", "+", "+", Keys.ENTER)
        self.assertTrue(self.details_title())
        # Two fingers zoom; one finger leaves the vertical swipe to the page.
        self.assertEqual(self.js("return getComputedStyle(arguments[0]).touchAction", frame), "pan-y")
        frame.send_keys("0")
        self.js("""
            var f = arguments[0], r = f.getBoundingClientRect();
            var x = r.left + r.width / 2, y = r.top + r.height / 2;
            function touch(type, id, dx) {
              f.dispatchEvent(new PointerEvent(type, {pointerId: id, pointerType: 'touch',
                isPrimary: id === 1, clientX: x + dx, clientY: y, bubbles: true}));
            }
            touch('pointerdown', 1, -20); touch('pointerdown', 2, 20);
            touch('pointermove', 1, -80); touch('pointermove', 2, 80);
            touch('pointerup', 1, -80); touch('pointerup', 2, 80);""", frame)
        self.assertLess(self.view()[2], home[2] * 0.5)
        self.assert_quiet()

    def test_large_galaxy_is_drawn_from_the_pages_data(self):
        self.open(self.galaxy)
        self.assertEqual(self.js("return document.querySelectorAll('#map g.system').length"), 0)
        self.assertEqual(self.js("return document.querySelectorAll('#map canvas').length"), 1)
        self.assertLess(self.js("return document.getElementsByTagName('*').length"), 5000)
        self.assertEqual(self.js("return document.querySelector('#map-data').content"
                                 ".children.length"), 0)
        canvas = self.driver.find_element(By.CSS_SELECTOR, "#map canvas")
        self.assertTrue(canvas.get_attribute("aria-label"))
        home = self.view()
        # Find system centres the system; a click at the middle of the map selects it again.
        find = self.driver.find_element(By.CSS_SELECTOR, "#map .find-system")
        for name, title in (("s1234", "S1234 #1234"), ("8", "<svg/onload=alert(3)> #8")):
            find.clear()
            find.send_keys(name, Keys.ENTER)
            self.assertEqual(self.details_title(), title)
        # Find closes in on the system from the whole galaxy, and centres it; the address
        # selects and centres, keeping the zoom.
        view = self.view()
        self.assertAlmostEqual(view[2], home[2] / 16, delta=home[2] * 0.001)
        self.js("location.hash = '#system-1500'")
        self.assertEqual(self.details_title(), "S1500 #1500")
        self.assertEqual(self.view()[2:], view[2:])
        self.assertNotEqual(self.view()[:2], view[:2])
        self.driver.find_element(By.CSS_SELECTOR, "#map [data-zoom='in']").click()
        self.assertAlmostEqual(self.view()[2], home[2] / 32, delta=home[2] * 0.001)
        # A click at the middle of the map, where the system stands, selects it.
        self.js("location.hash = '#system-1501'")
        self.assertEqual(self.details_title(), "S1501 #1501")
        self.js("arguments[0].scrollIntoView({block: 'center'})", canvas)
        self.js("location.hash = ''")
        self.driver.find_element(By.CSS_SELECTOR, "#map .find-system").clear()
        find.send_keys("S1500", Keys.ENTER)
        self.js("arguments[0].scrollIntoView({block: 'center'})", canvas)
        ActionChains(self.driver).move_to_element(canvas).click().perform()
        self.assertEqual(self.details_title(), "S1500 #1500")
        ActionChains(self.driver).move_to_element_with_offset(canvas, 60, 60).click().perform()
        self.assertEqual(self.details_title(), "S1500 #1500")  # nothing within 12 px there
        # The groups there, from the page's rows, the owner first: a group of Quor's and one
        # of Pelt's at #70.
        self.js("location.hash = '#system-70'")
        owners = self.js("var t = document.querySelectorAll('#map-details table')[1]; "
                         "return t ? Array.from(t.tBodies[0].rows).map(r => r.firstChild"
                         ".textContent) : []")
        self.assertEqual(owners, ["Quor", "Pelt"])
        # The wheel zooms about the pointer.
        before = self.view()
        ActionChains(self.driver).scroll_from_origin(
            ScrollOrigin.from_element(canvas), 0, -200).perform()
        self.assertLess(self.view()[2], before[2])
        self.assert_quiet()

    def test_long_table_header_stays_and_pages_above_and_below(self):
        self.open(self.long)
        pagers = self.driver.find_elements(By.CSS_SELECTOR, "#systems .pager")
        self.assertEqual(len(pagers), 2)
        self.assertTrue(all(p.is_displayed() for p in pagers))
        table = self.driver.find_element(By.CSS_SELECTOR, "#systems table")
        self.assertLess(pagers[0].rect["y"], table.rect["y"])
        scroller = self.driver.find_element(By.CSS_SELECTOR, "#systems .scroller")
        self.assertGreater(pagers[1].rect["y"], scroller.rect["y"] + scroller.rect["height"] - 1)
        # The header row stays at the top of its scroller while the rows scroll under it.
        tops = self.js("""
            var s = document.querySelector('#systems .scroller');
            s.scrollIntoView();
            s.scrollTop = 600;
            var th = s.querySelector('thead th').getBoundingClientRect().top;
            var row = s.querySelector('tbody tr').getBoundingClientRect().top;
            return [th, s.getBoundingClientRect().top, row];""")
        self.assertAlmostEqual(tops[0], tops[1], delta=1)
        self.assertLess(tops[2], tops[1])
        # Printed: the header row repeats, no heading ends a page, every row is there.
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            styles = self.js("""
                return [getComputedStyle(document.querySelector('#systems thead')).display,
                        getComputedStyle(document.querySelector('#systems h2')).breakAfter,
                        getComputedStyle(document.querySelector('#systems .scroller')).overflowX,
                        getComputedStyle(document.querySelector('#systems td')).whiteSpace];""")
            self.assertEqual(styles, ["table-header-group", "avoid", "visible", "normal"])
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assert_quiet()


if __name__ == "__main__":
    unittest.main()
