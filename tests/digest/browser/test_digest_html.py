"""The digest page read by a strict HTML5 parser: valid markup, sections in order, the
Content-Security-Policy's hashes those of the page's own script and style, and report texts
that stay texts whatever they hold."""

import base64
import hashlib
import os
import re
import unittest

import html5lib

import digest_pages

PROGRAM, SOURCE = digest_pages.arguments()


def sha256(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode()


class DigestMarkup(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = digest_pages.temporary_folder()
        cls.pages = {}
        for name, files in (("series", digest_pages.SERIES), ("allies", digest_pages.ALLIES),
                            ("hostile", digest_pages.HOSTILE),
                            ("hostile series", digest_pages.HOSTILE_SERIES),
                            ("one", digest_pages.SERIES[-1:])):
            path = digest_pages.make_digest(PROGRAM, SOURCE, files, cls.folder.name)
            with open(path, "rb") as page:
                data = page.read()
            parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
            cls.pages[name] = (data, parser.parse(data))
        galaxy = digest_pages.galaxy_report(cls.folder.name, 2500)
        path = digest_pages.make_digest(PROGRAM, SOURCE, [galaxy], cls.folder.name)
        with open(path, "rb") as page:
            data = page.read()
        parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
        cls.pages["galaxy"] = (data, parser.parse(data))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def tree(self, name):
        return self.pages[name][1]

    def test_sections_in_order(self):
        cases = {
            "series": ["summary", "threats", "map", "changes", "notes", "history", "empires",
                       "systems", "shiptypes", "groups", "text"],
            "one": ["summary", "threats", "map", "notes", "empires", "systems", "shiptypes",
                    "groups", "text"],
        }
        for name, ids in cases.items():
            with self.subTest(name):
                sections = self.tree(name).findall(".//section")
                self.assertEqual([s.get("id") for s in sections], ids)
                for section in sections:
                    self.assertIsNotNone(section.find("h2"), section.get("id"))

    def test_title_and_first_heading(self):
        tree = self.tree("series")
        self.assertEqual(tree.find(".//title").text, "Tarn - Ixion - Turn 13")
        self.assertEqual(tree.find(".//h1").text, "Tarn - Ixion - Turn 13")

    def test_policy_allows_only_the_pages_own_script_and_style(self):
        for name in self.pages:
            with self.subTest(name):
                tree = self.tree(name)
                scripts = tree.findall(".//script")
                styles = tree.findall(".//style")
                self.assertEqual(len(scripts), 1)
                self.assertEqual(len(styles), 1)
                metas = [m for m in tree.findall(".//meta")
                         if m.get("http-equiv") == "Content-Security-Policy"]
                self.assertEqual(len(metas), 1)
                policy = [p.strip() for p in metas[0].get("content").split(";")]
                self.assertIn("default-src 'none'", policy)
                self.assertIn("script-src " + sha256(scripts[0].text), policy)
                style_src = [p for p in policy if p.startswith("style-src ")]
                self.assertEqual(len(style_src), 1)
                for style in styles:
                    self.assertIn(sha256(style.text), style_src[0].split()[1:])
                self.assertNotIn("unsafe-inline", metas[0].get("content"))

    def test_tables_have_captions_scoped_headers_and_one_row_per_record(self):
        counts = {"empires": 5, "systems": 27, "shiptypes": 19, "groups": 17}
        tree = self.tree("series")
        for section in tree.findall(".//section"):
            if section.get("id") not in counts:
                continue
            with self.subTest(section.get("id")):
                # The whole table, inside a noscript: the script reads it as text and builds
                # the rows shown and the header's buttons.
                table = section.find(".//noscript/table")
                self.assertIsNotNone(table.find("caption"))
                for th in table.findall(".//th"):
                    self.assertEqual(th.get("scope"), "col")
                    self.assertTrue(th.text)
                self.assertEqual(len(table.findall("./tbody/tr")), counts[section.get("id")])

    def section(self, name, id):
        return [s for s in self.tree(name).findall(".//section") if s.get("id") == id][0]

    def rows(self, name, id):
        """The cells' texts of each row of a section's table, and each row's class."""
        table = self.section(name, id).find(".//table")
        return [(["".join(td.itertext()) for td in tr.findall("td")], tr.get("class"))
                for tr in table.findall("./tbody/tr")]

    def test_empires_table_has_the_players_own_and_the_listed_figures(self):
        table = self.section("series", "empires")
        heads = ["".join(th.itertext()) for th in table.findall(".//thead//th")]
        self.assertEqual(heads, ["Name", "Drive", "Weapons", "Shields", "Cargo", "Population", "Industry", "Planets", "Relation", "Votes",
                                 "Planets seen", "Population seen", "Industry seen", "Size seen",
                                 "Ship types"])
        rows = self.rows("series", "empires")
        self.assertEqual(rows[0], (["Ixion", "2.35", "1.95", "1.65", "1.20", "2210.40", "1571.93",
                                    "7", "-", "2.21", "7", "1593.95", "1141.90", "4331.48", "8"],
                                   "own"))
        # Velquon's own row says 5 planets; the report lists none of them.
        velquon = [cells for cells, _ in rows if cells[0] == "Velquon"][0]
        self.assertEqual(velquon[5:11], ["991.40", "545.10", "5", "Peace", "0.99", "0"])
        # Races only: the owners "Uninhabited" and "Unknown" are no rows.
        self.assertEqual([cells[0] for cells, _ in rows],
                         ["Ixion", "Korvath", "Selmari", "Drusk", "Velquon"])
        self.assertEqual([cls for _, cls in rows], ["own", None, None, None, None])

    def test_numbers_as_people_read_them(self):
        systems = {cells[1]: (cells, cls) for cells, cls in self.rows("series", "systems")}
        # Identities without decimals; what an unknown system's table does not give is empty.
        self.assertEqual(systems["23"][0][:4], ["Ixhome", "23", "Ixion", "84.12"])
        self.assertEqual(systems["23"][1], "own")
        self.assertEqual(systems["5"][0][2:], ["Unknown", "12.44", "20.10", "", "", "", "", "", "",
                                              "", ""])
        frost = [cells for cells, _ in self.rows("one", "systems") if cells[0] == "Frost"][0]
        self.assertEqual(frost[2], "Ixion")
        types = {(cells[1], cells[0]): cells for cells, _ in self.rows("series", "shiptypes")}
        self.assertEqual(types[("Ixion", "Drone")][7:], ["1.00", "47.00", "0.00", "15", "9"])
        # Another race's table gives its types' Mass, as written; nothing of the rest.
        self.assertEqual(types[("Korvath", "Raider")][7:], ["24.00", "", "", "", ""])
        self.assertEqual(types[("Drusk", "Maul")][7:], ["78.00", "", "", "", ""])
        # Groups: the own groups' numbers as the report gives them (the model's Number is no
        # column), the columns read by their header words, the owner last.
        heads = ["".join(th.itertext()) for th in self.section("series", "groups")
                 .findall(".//thead//th")]
        self.assertEqual(heads, ["Group", "Ships", "ShipType", "DriveTech", "WeaponsTech",
                                 "ShieldsTech", "CargoTech", "Mass", "Speed", "Fleet", "Status",
                                 "Location", "Owner"])
        groups = self.rows("series", "groups")
        self.assertEqual(groups[0], (["1", "3", "Drone", "2.35", "0.00", "0.00", "0.00", "3.00",
                                      "47.00", "-", "Orbit", "Ixhome (23)", "Ixion"], "own"))
        self.assertEqual([cells[0] for cells, cls in groups if cls == "own"],
                         ["1", "2", "3", "5", "6", "7", "9", "10", "11", "12"])
        self.assertIn((["", "3", "Raider", "2.85", "2.10", "1.90", "0.00", "72.00", "23.75", "",
                        "Orbit", "Caldera (57)", "Korvath"], None), groups)
        # A location given by number names its system too; one known by number only stays so.
        self.assertIn((["", "3", "Drone", "2.85", "0.00", "0.00", "0.00", "3.00", "57.00", "",
                        "Orbit", "Cinder (117)", "Korvath"], None), groups)
        self.assertIn("212", [cells[11] for cells, _ in groups])

    def test_allies_reports_make_one_view_that_says_whose_reports_list_what(self):
        systems = {cells[1]: cells for cells, _ in self.rows("allies", "systems")}
        heads = ["".join(th.itertext()) for th in self.section("allies", "systems")
                 .findall(".//thead//th")]
        self.assertEqual(heads[-1], "Seen by")
        # One row a number. 5 is unknown to Ixion, Selmari's own system to Selmari; Frost is
        # Ixion's own, which Selmari's report gives as Ixion's; Quorra is Velquon's alone.
        self.assertEqual(len(systems), len(set(systems)))
        self.assertEqual(systems["5"][0], "Farreach")
        self.assertEqual(systems["5"][2], "Selmari")
        self.assertEqual(systems["5"][-1], "Ixion, Selmari")
        self.assertEqual(systems["126"][2], "Ixion")
        self.assertEqual(systems["126"][-1], "Ixion, Selmari")
        self.assertEqual(systems["70"][2:3] + systems["70"][-1:], ["Velquon", "Ixion, Velquon"])
        self.assertEqual(systems["117"][:3], ["Cinder", "117", "Uninhabited"])
        # Korvath's Drones at 117, which both Ixion and Selmari see, are one group.
        groups = [cells for cells, _ in self.rows("allies", "groups")]
        drones = [g for g in groups if g[1:3] == ["3", "Drone"] and g[-2] == "Korvath"]
        self.assertEqual(len(drones), 1)
        self.assertEqual(drones[0][-1], "Ixion, Selmari")
        # An ally's own groups carry its numbers, its ship types every field.
        self.assertIn("Veil", [g[9] for g in groups if g[-2] == "Selmari"])
        types = {(cells[1], cells[0]): cells for cells, _ in self.rows("allies", "shiptypes")}
        self.assertNotEqual(types[("Selmari", "Spindle")][8], "")
        summary = "".join(self.section("allies", "summary").itertext())
        self.assertIn("tests/data/ally-selmari-13.txt (Selmari): added", summary)
        self.assertIn("known only through an ally", summary)
        # The changes and the charts stay the own reports'.
        changes = "".join(self.section("allies", "changes").itertext())
        self.assertEqual(changes, "".join(self.section("series", "changes").itertext()))
        history = "".join(self.section("allies", "history").itertext())
        self.assertEqual(history, "".join(self.section("series", "history").itertext()))

    def test_the_report_itself_with_links_to_its_tables(self):
        section = self.section("series", "text")
        links = {"".join(a.itertext()): a.get("href") for a in section.findall(".//nav//a")}
        self.assertEqual(links["Status of Players"], "#line-48")
        self.assertIn("Korvath Groups", links)
        details = section.find(".//details")
        self.assertIsNone(details.get("open"))
        text = "".join(details.find("pre").itertext())
        with open(os.path.join(SOURCE, "examples/turn13.txt"), encoding="latin-1") as report:
            self.assertEqual(text, report.read())
        anchor = [s for s in details.iter("span") if s.get("id") == "line-48"][0]
        self.assertIn("Status of Players", "".join(anchor.itertext()))

    def test_hostile_names_stay_texts_in_every_context(self):
        for name in ("hostile", "hostile series"):
            with self.subTest(name):
                self.hostile_names_stay_texts(name)
        # The charts name every race in their points' titles, as text.
        tree = self.tree("hostile series")
        titles = ["".join(t.itertext()) for t in tree.iter()
                  if isinstance(t.tag, str) and t.tag.endswith("}title")]
        self.assertIn("<img/src=x/onerror=alert(1)>, turn 8: 2.00", titles)
        self.assertIn("</script><script>alert(2)</script>, turn 7: 1.20", titles)
        # A no-break space of a report (byte 0xA0) stays one in the changes.
        changes = "".join(self.section("hostile series", "changes").itertext())
        self.assertIn("A\u00a0B", changes)

    def test_a_large_galaxy_is_data_in_a_template_of_text(self):
        tree = self.tree("galaxy")
        frame = [d for d in tree.iter("div") if d.get("class") == "map-frame"][0]
        self.assertEqual(frame.get("data-systems"), "2500")
        self.assertEqual(frame.findall(".//svg"), [])
        template = frame.find("template")
        self.assertEqual(template.get("id"), "map-data")
        self.assertEqual(list(template), [])  # text only
        lines = template.text.split("\n")
        owners = int(lines[1])
        self.assertEqual(lines[2:2 + owners], ["#d62728 o Quor", lines[3].split()[0] + " - Pelt"])
        systems = [line for line in lines[2 + owners:] if line]
        self.assertEqual(len(systems), 2500)
        self.assertEqual(len([s for s in systems if s.endswith(" 7 A&B<c>")]), 1)
        self.assertEqual(len([s for s in systems if s.endswith(" 8 <svg/onload=alert(3)>")]), 1)
        self.assertIsNotNone(frame.find("noscript/p"))
        # The page's own script, and not one element of the report's.
        self.assertEqual(len(tree.findall(".//script")), 1)
        names = {e.tag for e in tree.iter() if isinstance(e.tag, str)}
        self.assertNotIn("svg/onload=alert(3)", names)

    def test_the_markup_that_the_script_reads_is_declared_once(self):
        # The script's own statement of the markup, its first part.
        script = self.tree("one").find(".//script").text
        declared = dict(re.findall(r"^  (\w+): '([^']*)',$", script, re.M))
        self.assertIn("mapSystemClass", declared)
        rest = script[script.index("\n});\n"):]
        # The rest of the script names each by `markup`, never by a literal of its own.
        for name, value in declared.items():
            if len(value) > 1:
                with self.subTest(name):
                    self.assertIsNone(re.search(r"'(\.|#|g\.)?%s'" % re.escape(value), rest))
        # Each name is one that the writers write, in the page or its map.
        elements = [e for page in ("series", "allies", "galaxy") for e in self.tree(page).iter()
                    if isinstance(e.tag, str)]
        classes = {c for e in elements for c in (e.get("class") or "").split()}
        ids = {e.get("id") for e in elements if e.get("id")}
        attributes = {a for e in elements for a in e.keys()}
        for name, value in declared.items():
            with self.subTest(name):
                if name.endswith("Class"):
                    self.assertIn(value, classes)
                elif name.endswith(("Id", "Table", "Section", "Data")):
                    self.assertIn(value, ids)
                elif name.endswith("Attribute"):
                    self.assertIn(value, attributes)
                elif name.endswith("IdPrefix"):
                    self.assertTrue([i for i in ids if i.startswith(value)])
                elif name == "rowsElement":
                    self.assertTrue([e for e in elements if e.tag.split("}")[-1] == value])
        zooms = {e.get(declared["zoomAttribute"]) for e in elements
                 if e.get(declared["zoomAttribute"])}
        self.assertEqual(zooms, {declared["zoomIn"], declared["zoomOut"], declared["zoomWhole"]})

    def hostile_names_stay_texts(self, name):
        data, tree = self.pages[name]
        self.assertEqual(tree.findall(".//img"), [])
        self.assertEqual(tree.findall(".//b"), [])
        self.assertEqual(len(tree.findall(".//script")), 1)
        self.assertEqual(tree.findall(".//textarea"), [])
        # Inline SVG elements named by a report would come through as elements.
        names = {e.tag.split("}")[-1] for e in tree.iter() if isinstance(e.tag, str)}
        self.assertNotIn("svg/onload=alert(3)", names)
        cells = ["".join(td.itertext()) for td in tree.findall(".//td")]
        for text in ("<img/src=x/onerror=alert(1)>", "</script><script>alert(2)</script>",
                     "\"Q'&amp;", "<svg/onload=alert(3)>", "A&B\"C'D", "</textarea>",
                     "<b>bold</b>", "K\u00e6l\u00f8\ufffd", "\u00c6gir\ufffd", "x\ufffdy"):
            self.assertIn(text, cells)
        # Attributes: the map's data-owner and the charts' data-race keep the name whole.
        owners = {e.get("data-owner") for e in tree.iter() if e.get("data-owner")}
        self.assertIn("<img/src=x/onerror=alert(1)>", owners)
        self.assertIn("\"Q'&amp;", owners)
        self.assertEqual(tree.find(".//title").text, "\"G&'<x>\" - Quor - Turn 8")
        # Not one C0 or C1 control character in the page; the one script holds no report text.
        text = data.decode("utf-8")
        self.assertFalse([c for c in text if ord(c) < 0x20 and c not in "\n\t"
                          or 0x7F <= ord(c) < 0xA0])
        self.assertNotIn("alert", tree.find(".//script").text)


if __name__ == "__main__":
    unittest.main()
