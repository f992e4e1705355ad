"""What a player plans a turn from, in headless Chromium: "This turn", the threats' table and
its radius, the notes outside the collapsed report text; hostile names in them run nothing."""

import unittest

from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.by import By

import digest_browser
import digest_pages

PROGRAM, SOURCE = digest_pages.arguments()


class PlanningInChromium(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = digest_pages.temporary_folder()
        cls.series = digest_pages.make_digest(PROGRAM, SOURCE, digest_pages.SERIES, cls.folder.name)
        cls.allies = digest_pages.make_digest(PROGRAM, SOURCE, digest_pages.ALLIES,
                                              cls.folder.name)
        cls.hostile = digest_pages.make_digest(
            PROGRAM, SOURCE, ["tests/data/digest-hostile-threats.txt"], cls.folder.name)
        cls.browser = digest_browser.Browser()
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.folder.cleanup()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def threat_rows(self):
        return self.js("return Array.from(document.querySelectorAll('#threats tbody tr'))"
                       ".map(r => Array.from(r.cells).map(c => c.textContent))")

    def marked_systems(self):
        # The names of the map's systems marked as threatened, once the map has read the
        # threats' list anew.
        return sorted(self.js(
            "return Array.from(document.querySelectorAll('#map g.system.threatened text'))"
            ".map(t => t.textContent)"))

    def set_radius(self, value):
        self.js("const box = document.querySelector('#threats .radius'); box.value = arguments[0];"
                "box.dispatchEvent(new Event('input'))", value)

    def test_what_decides_the_turn_stands_outside_the_report_text(self):
        self.driver.get_log("browser")
        self.browser.open(self.series)
        # The words a player looks for, in what the page shows with the report's text closed.
        self.assertFalse(self.js("return document.getElementById('report-text').open"))
        shown = self.js("return document.querySelector('main').innerText")
        for word in ["Battle at Caldera", "From Korvath", "From Selmari",
                     "Orders for turn 14 are due", "Production forecast for turn 14", "Spear",
                     "Systems you gained: Frost (126)", "Systems you lost: Caldera (57)",
                     "2nd of 5 by industry"]:
            self.assertIn(word, shown)
        # "This turn" links each part of the notes by its title.
        self.driver.find_element(By.XPATH, "//ul[@class='this-turn']//a[.='Battles']").click()
        self.assertEqual(self.js("return location.hash"), "#note-4")
        link = self.driver.find_element(By.XPATH, "//section[@id='notes']//pre//a[.='Caldera']")
        self.assertEqual(link.get_attribute("href").split("#")[1], "system-57")
        errors = [e for e in self.driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(errors, [])

    def test_the_radius_box_keeps_the_rows_within_it(self):
        self.browser.open(self.series)
        section = self.driver.find_element(By.ID, "threats")
        self.assertTrue(section.find_element(By.CSS_SELECTOR, ".radius").is_displayed())
        # By default the largest speed among the other races' groups, Korvath's Drones' 57.00:
        # every foreign group of turn 13, those at war first, then by distance.
        self.assertEqual(section.find_element(By.CSS_SELECTOR, ".radius").get_attribute("value"),
                         "57.0")
        rows = self.threat_rows()
        self.assertEqual([(r[0], r[1], r[3], r[8], r[9], r[10], r[11]) for r in rows],
                         [("Korvath", "War", "Drone", "57.00", "Cinder (117)", "Vesper (104)", "9.24"),
                          ("Korvath", "War", "Raider", "23.75", "Caldera (57)", "Vesper (104)", "12.98"),
                          ("Korvath", "War", "Warden", "18.39", "Korvane (41)", "Vesper (104)", "30.06"),
                          ("Korvath", "War", "Reaver", "22.17", "Korvane (41)", "Vesper (104)", "30.06"),
                          ("Drusk", "War", "Cleaver", "15.43", "Ghorre (201)", "Orrin (172)", "36.35"),
                          ("Drusk", "War", "Maul", "16.15", "Brakka (183)", "Orrin (172)", "40.33"),
                          ("Korvath", "War", "Freighter", "14.34", "Dunmere (62)", "Vesper (104)",
                           "44.25")])
        self.assertEqual(section.get_attribute("data-threatened"), "2 5")
        # The map marks those own systems (Vesper and Orrin), and no other.
        self.assertEqual(self.marked_systems(), ["Orrin", "Vesper"])
        heard = self.js("window.heard = 0; document.getElementById('threats')"
                        ".addEventListener('threatschange', () => window.heard++); return 0")
        self.set_radius("41")
        rows = self.threat_rows()
        self.assertEqual([r[9] for r in rows], ["Cinder (117)", "Caldera (57)", "Korvane (41)",
                                                "Korvane (41)", "Ghorre (201)", "Brakka (183)"])
        self.assertEqual(section.get_attribute("data-threatened"), "2 5")
        self.assertFalse(section.find_element(By.CSS_SELECTOR, ".threats-empty").is_displayed())
        self.set_radius("5")
        self.assertEqual(self.threat_rows(), [])
        empty = section.find_element(By.CSS_SELECTOR, ".threats-empty")
        self.assertTrue(empty.is_displayed())
        self.assertEqual(empty.text, "No other race's group within 5 of your systems.")
        self.assertEqual(section.get_attribute("data-threatened"), "")
        self.assertEqual(self.js("return window.heard"), 2 + heard)
        self.assertEqual(self.marked_systems(), [])

    def test_with_allies_the_threats_and_the_map_guard_their_systems_too(self):
        self.driver.get_log("browser")
        self.browser.open(self.allies)
        rows = self.threat_rows()
        # Korvath's raiders at Selmari's Ashwell and Sallow come first, at distance 0; the
        # nearest system says whose it is; no ally's group is a threat.
        self.assertEqual([(r[0], r[3], r[9], r[10], r[11]) for r in rows[:2]],
                         [("Korvath", "Raider", "Ashwell (33)", "Ashwell (33), Selmari's", "0.00"),
                          ("Korvath", "Raider", "Sallow (44)", "Sallow (44), Selmari's", "0.00")])
        self.assertFalse({"Selmari", "Velquon", "Ixion"} & {r[0] for r in rows})
        self.assertIn("Ashwell", self.marked_systems())
        # The systems known only through an ally are marked on the map, and the legend says so.
        marked = sorted(self.js(
            "return Array.from(document.querySelectorAll('#map g.system.ally-only text'))"
            ".map(t => t.textContent)"))
        self.assertIn("Farreach", marked)
        self.assertIn("Quorra", marked)
        self.assertNotIn("Lumenor", marked)
        self.assertNotIn("Ixhome", marked)
        legend = self.driver.find_element(By.CSS_SELECTOR, "#map .legend.allies").text
        self.assertEqual(legend, "systems known only through an ally's report")
        # A system's figures name whose reports list it.
        self.browser.open(self.allies + "#system-5")
        details = self.driver.find_element(By.ID, "map-details").text
        self.assertIn("Ixion, Selmari", details)
        errors = [e for e in self.driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(errors, [])

    def test_hostile_names_in_threats_and_notes_run_nothing(self):
        self.driver.get_log("browser")
        self.browser.open(self.hostile)
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assertEqual(self.js("return document.images.length"), 0)
        self.assertEqual(self.js("return document.scripts.length"), 1)
        rows = self.threat_rows()
        self.assertEqual(rows[0][0], "<img/src=x/onerror=alert(1)>")
        self.assertEqual(rows[0][3], "<b>bold</b>")
        self.assertEqual(rows[0][9], "<svg/onload=alert(3)> (20)")
        self.assertEqual(rows[1][1], "<b>Peace</b>")
        notes = self.driver.find_element(By.ID, "notes").text
        self.assertIn('"</pre><script>alert(4)</script>"', notes)
        self.assertIn("</pre><h1>Not a title</h1>", notes)
        self.assertEqual(self.js("return document.querySelectorAll('h1').length"), 1)
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text


if __name__ == "__main__":
    unittest.main()
