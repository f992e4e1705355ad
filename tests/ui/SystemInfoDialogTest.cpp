/*
 * Checks the system dialog: its labels, its grid of groups and the two controls that are enabled
 * for an own planet. As the tests drive it, activation fills the selector and shows the selected
 * system, and a later pick shows another. Both read the shared report model, which is reset around
 * every test, so a report must be loaded before the dialog is activated. The last test separates
 * what the dialog keeps from the report it was filled from and what a pick looks up in the report
 * loaded last.
 */
#include "SystemInfoDialog.h"
#include "BrowseFixture.h"
#include "TextGrid.h"

#include <QHeaderView>
#include <QLabel>

using namespace browse;

namespace {

// The labels that show a system, in the order of its fields.
QStringList Figures(const TSystemInfoDlg& dlg)
{
    // Compared as a whole with kAtCreation and with the data rows, so all of them must keep this
    // order: owner and number first, then position, then the planet's figures.
    QStringList texts;
    for (const QLabel* label : {dlg.OwnerName, dlg.Identify, dlg.SystemX, dlg.SystemY, dlg.Size,
             dlg.Population, dlg.Industry, dlg.Resources, dlg.Colonists, dlg.Capital, dlg.Material})
        texts << label->text();
    return texts;
}

// The listed groups by their locations; with none, the header texts are an ordinary row.
void CheckGroups(const TextGrid& grid, const QStringList& locations)
{
    // Three groups make four rows with one fixed; no group makes one row with none fixed, because
    // a grid's fixed rows must be fewer than its rows. A failed comparison returns from this
    // helper alone, so the calling test runs on, although it is already marked as failed.
    QCOMPARE(Column(grid, 7), locations);
    QCOMPARE(grid.RowCount(), static_cast<int>(locations.size()) + 1);
    QCOMPARE(grid.FixedRows(), locations.isEmpty() ? 0 : 1);
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("Identity"));
    // No group table gives a group's number.
    QCOMPARE(Column(grid, 0), QStringList(locations.size(), QStringLiteral("   0.00")));
}

// The texts X and Y differ from the object names SystemX and SystemY, so this list cannot also be
// used to find the labels by name.
const QStringList kAtCreation{"OwnerName", "Identify", "X", "Y", "Size", "Population", "Industry",
    "Resources", "Colonists", "Capital", "Material"};

} // namespace

class SystemInfoDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { starfold::ResetReportModel(); }
    void cleanup() { starfold::ResetReportModel(); }

    void controlsAtCreation();
    void showsThePickedSystem_data();
    void showsThePickedSystem();
    void writesEveryGroupCellFormatted();
    void aReportWithoutOwnGroupsShowsNone();
    void anEmptySystemsListChangesNothing();
    void anEmptiedSelectorShowsTheDialogAsAtCreation();
    void fillsTheSelectorOncePerLoad();
    void aStoppedLoadShowsOneErrorReport();
    void showsTheReportItWasFilledFromUntilActivatedAgain();
};

void SystemInfoDialogTest::controlsAtCreation()
{
    TSystemInfoDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("System Information"));
    QCOMPARE(Figures(dlg), kAtCreation);
    // Found as plain widgets because the list mixes combo boxes, labels, a button and a grid.
    for (const char* name : {"SystemSelector", "Identify", "OwnerName", "SystemX", "SystemY",
             "Size", "Population", "Industry", "Resources", "Colonists", "Capital", "Material",
             "RenamePlanetBtn", "ProduceSelect", "GroupGrid"})
        QVERIFY2(dlg.findChild<QWidget*>(QString::fromLatin1(name)), name);
    QVERIFY(!dlg.SystemSelector->isEditable());
    QCOMPARE(dlg.RenamePlanetBtn->text(), QStringLiteral("Rename Planet"));
    QVERIFY(dlg.ProduceSelect->isEditable());
    // An editable combo box has a text of its own in its edit field, so it can show one while its
    // list is empty.
    QCOMPARE(dlg.ProduceSelect->currentText(), QStringLiteral("ProduceSelect"));
    QCOMPARE(dlg.ProduceSelect->count(), 0);
    QCOMPARE(dlg.GroupGrid->ColCount(), 8);
    // Cells takes the column first and the row second: this is column 4 of the header texts in row
    // 0.
    QCOMPARE(dlg.GroupGrid->Cells(4, 0), QStringLiteral("Weapon Tech"));
    QCOMPARE(dlg.GroupGrid->columnWidth(7), 64);
    // Its rows keep their height.
    QVERIFY(dlg.GroupGrid->verticalHeader()->isHidden());
    // Section 0 exists already, as a new grid has one ordinary row.
    QCOMPARE(dlg.GroupGrid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

void SystemInfoDialogTest::showsThePickedSystem_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QStringList>("groupLocations");
    QTest::addColumn<bool>("ownPlanet");

    // The form of a zero figure: two decimals, padded to seven characters like the others.
    const QString zero = QStringLiteral("   0.00");
    // The planet's number is padded to seven characters as well, but has no decimals: 23 is
    // written as five spaces and 23.
    QTest::newRow("own planet, own and other races' groups")
        << "Ixhome"
        << QStringList{"Ixion", "     23", "  84.12", " 131.40", "1000.00", "1000.00", "1000.00",
               "  10.00", "  14.52", zero, "  38.25"}
        << QStringList{"Ixhome", "Ixhome", "Ixhome"} << true;
    // Dunmere is planet 12, and a group may give its location by name or by number. The comparison
    // is one of texts: 12 matches, while 12.0 and 012 do not, though they have the same value.
    QTest::newRow("groups by number as written, not 12.0 or 012")
        << "Dunmere"
        << QStringList{"Korvath", "     12", " 133.07", "  96.44", " 705.25", " 498.60", " 310.00",
               "   1.12", zero, zero, "  12.75"}
        << QStringList{"12", "Dunmere"} << false;
    // The name alone cannot tell the two planets apart, so the later one supplies the figures and
    // also the number, 78, by which groups are matched besides the name.
    QTest::newRow("two planets of one name: the later one's figures and number")
        << "Twin"
        << QStringList{"Korvath", "     78", " 108.92", " 112.31", " 380.00", "  46.18", "  12.00",
               "   6.30", zero, zero, zero}
        << QStringList{"Twin", "78"} << false;
    QTest::newRow("no group at it")
        << "Korvane"
        << QStringList{"Korvath", "     41", " 121.30", " 104.85", "1000.00", "1000.00", "1000.00",
               "  10.00", "  22.10", zero, "  61.40"}
        << QStringList{} << false;
    // An uninhabited planet still has its size and resources, and the figures that need a
    // population are zero.
    QTest::newRow("uninhabited") << "Frost"
                                 << QStringList{"Uninhabited", "    126", "  62.17", " 131.05",
                                        " 402.60", zero, zero, "   6.85", zero, zero, zero}
                                 << QStringList{} << false;
    // This system is listed under its number. Its number and position are the figures known, and
    // the rest are written as zeros and not left blank.
    QTest::newRow("unknown") << "96"
                             << QStringList{"Unknown", "     96", " 128.70", " 141.16", zero, zero,
                                    zero, zero, zero, zero, zero}
                             << QStringList{} << false;
}

void SystemInfoDialogTest::showsThePickedSystem()
{
    QFETCH(QString, system);
    QFETCH(QStringList, figures);
    QFETCH(QStringList, groupLocations);
    QFETCH(bool, ownPlanet);

    TSystemInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    // Activation has already selected the first entry, so the pick is what brings up the system
    // under test.
    QVERIFY(Pick(*dlg.SystemSelector, system));
    QCOMPARE(Figures(dlg), figures);
    CheckGroups(*dlg.GroupGrid, groupLocations);
    // Both controls follow the ownership of the planet. Enabling ProduceSelect does not fill it,
    // so its list is expected to be empty in either case.
    QCOMPARE(dlg.RenamePlanetBtn->isEnabled(), ownPlanet);
    QCOMPARE(dlg.ProduceSelect->isEnabled(), ownPlanet);
    QCOMPARE(dlg.ProduceSelect->count(), 0);
}

void SystemInfoDialogTest::writesEveryGroupCellFormatted()
{
    TSystemInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    QVERIFY(Pick(*dlg.SystemSelector, QStringLiteral("Ixhome")));
    QStringList rows;
    // Row 0 holds the header texts, so the groups start at row 1.
    for (int row = 1; row < dlg.GroupGrid->RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < 8; ++col)
            cells << dlg.GroupGrid->Cells(col, row);
        rows << cells.join(QLatin1Char('|'));
    }
    // In the second row, 4.00 stands in column 1, Lancer in column 2, 1.80 under Weapon Tech in
    // column 4 and the location in column 7. Numbers, whole ones included, get two decimals and
    // padding; texts are written as they are.
    QCOMPARE(rows,
        (QStringList{"   0.00|   3.00|Drone|   2.35|   0.00|   0.00|   0.00|Ixhome",
            "   0.00|   4.00|Lancer|   2.35|   1.80|   1.65|   0.00|Ixhome",
            "   0.00|   4.00|Raider|   2.60|   2.10|   1.90|   0.00|Ixhome"}));
}

void SystemInfoDialogTest::aReportWithoutOwnGroupsShowsNone()
{
    TSystemInfoDlg dlg;
    // Pell's group at Oruhome was read, but the report has no own groups section.
    QCOMPARE(LoadFile("browse-vale.txt"), QString());
    // The last index is 0 although a group was read, so the grid must not take that group for a
    // listed one.
    QCOMPARE(starfold::LastGroup, 0);
    QVERIFY(Activate(dlg));
    // Nothing was picked: activation selected this system and showed it, including its empty grid.
    QCOMPARE(dlg.SystemSelector->currentText(), QStringLiteral("Oruhome"));
    CheckGroups(*dlg.GroupGrid, {});
    // The button depends on whose planet it is and not on whether groups are there.
    QVERIFY(dlg.RenamePlanetBtn->isEnabled());
}

void SystemInfoDialogTest::anEmptySystemsListChangesNothing()
{
    TSystemInfoDlg dlg;
    // A title line alone is a complete report: it loads without an error and yields no systems.
    QCOMPARE(LoadText(Report({"Blind Nebrix game Vale Report for Oru, Turn 1"})), QString());
    QVERIFY(Activate(dlg));
    QCOMPARE(dlg.SystemSelector->count(), 0);
    QCOMPARE(Figures(dlg), kAtCreation);
    QVERIFY(!dlg.RenamePlanetBtn->isEnabled());
    QVERIFY(!dlg.ProduceSelect->isEnabled());
}

void SystemInfoDialogTest::anEmptiedSelectorShowsTheDialogAsAtCreation()
{
    QWidget mainWindow;
    TSystemInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    QVERIFY(Pick(*dlg.SystemSelector, QStringLiteral("Ixhome")));
    QVERIFY(dlg.RenamePlanetBtn->isEnabled() && dlg.ProduceSelect->isEnabled());
    // The header row and the three groups at Ixhome, so that there is something for the next
    // report to clear.
    QCOMPARE(dlg.GroupGrid->RowCount(), 4);

    QVERIFY(Activate(mainWindow));
    // Emptying the selector leaves no entry whose display could replace the old one, so the
    // labels, the grid and both controls have to be put back explicitly.
    QCOMPARE(LoadText(Report({"Blind Nebrix game Vale Report for Oru, Turn 1"})), QString());
    QVERIFY(Activate(dlg));
    QCOMPARE(dlg.SystemSelector->count(), 0);
    QCOMPARE(Figures(dlg), kAtCreation);
    CheckGroups(*dlg.GroupGrid, {});
    // The header texts live in row 0, which stays when the group rows are dropped.
    QCOMPARE(dlg.GroupGrid->Cells(7, 0), QStringLiteral("Location"));
    QVERIFY(!dlg.RenamePlanetBtn->isEnabled());
    QVERIFY(!dlg.ProduceSelect->isEnabled());
}

void SystemInfoDialogTest::fillsTheSelectorOncePerLoad()
{
    QWidget mainWindow;
    TSystemInfoDlg dlg;
    QCOMPARE(LoadText(Report({"Blind Nebrix game Vale Report for Oru, Turn 1", "Your Systems", "",
                 "", "Solo 1 2 3 4 5 6 7 Drive 8 9 10"})),
        QString());
    QVERIFY(Activate(dlg));
    QVERIFY(Activate(mainWindow));
    // Activated again without a new load, the dialog must not add the names a second time.
    QVERIFY(Activate(dlg));
    QCOMPARE(Entries(*dlg.SystemSelector), QStringList{"Solo"});

    // A new report's names; the first one selected when the old name is gone.
    QVERIFY(Activate(mainWindow));
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    // The names stand in text order, with 96 ahead of the letters, and both planets named Twin get
    // an entry. Solo is not among them, so the selection falls to the first.
    QCOMPARE(Entries(*dlg.SystemSelector),
        (QStringList{"96", "Dunmere", "Frost", "Ixhome", "Korvane", "Lowgate", "Twin", "Twin"}));
    QCOMPARE(dlg.SystemSelector->currentText(), QStringLiteral("96"));
    // The owner label shows that selecting an entry during activation also displays it, with no
    // pick needed.
    QCOMPARE(dlg.OwnerName->text(), QStringLiteral("Unknown"));

    // The selected name kept when the new report has it.
    QVERIFY(Pick(*dlg.SystemSelector, QStringLiteral("Twin")));
    QVERIFY(Activate(mainWindow));
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    // Eight entries and not sixteen: the names of the new report replace the old ones even when
    // they are the same.
    QCOMPARE(dlg.SystemSelector->count(), 8);
    QCOMPARE(dlg.SystemSelector->currentText(), QStringLiteral("Twin"));
}

void SystemInfoDialogTest::aStoppedLoadShowsOneErrorReport()
{
    QWidget mainWindow;
    TSystemInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    ErrorReports reports;

    // The own systems table stops at its first row; LastSystem still counts eight.
    QVERIFY(Activate(mainWindow));
    // Ixhome and 23 are read before x stops the load. The last index still says 7, so filling
    // lists Ixhome at index 0 and fails at the next index. The failure appears as one error report
    // and not one for each missing system.
    QCOMPARE(LoadText(Report({"Blind Nebrix game Tarn Report for Ixion, Turn 13", "Your Systems",
                 "", "", "Ixhome 23 x"})),
        QStringLiteral("'x' is not a valid floating point value"));
    QCOMPARE(starfold::LastSystem, 7);

    ActivateThroughErrorReport(dlg, reports);
    QCOMPARE(reports.Texts, QStringList{"List index out of bounds."});
    QCOMPARE(Entries(*dlg.SystemSelector), QStringList{"Ixhome"});
}

void SystemInfoDialogTest::showsTheReportItWasFilledFromUntilActivatedAgain()
{
    // The selector and the grid read the loaded report where it is: a new load must leave
    // them showing the old one, painted and picked from, until the next activation.
    QWidget mainWindow;
    TSystemInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    QVERIFY(Pick(*dlg.SystemSelector, QStringLiteral("Ixhome")));
    // Taken before the next load, as the state that must outlive it.
    const QStringList entries = Entries(*dlg.SystemSelector);
    const QStringList figures = Figures(dlg);
    const QStringList types = Column(*dlg.GroupGrid, 2);
    // Compared with known names first, so that the comparisons below cannot pass on two empty
    // lists.
    QCOMPARE(types, (QStringList{"Drone", "Lancer", "Raider"}));

    QVERIFY(Activate(mainWindow));
    // The dialog is not activated after this load, so it must go on showing the report before it.
    QCOMPARE(LoadFile("browse-vale.txt"), QString());
    QCOMPARE(Entries(*dlg.SystemSelector), entries);
    QCOMPARE(Column(*dlg.GroupGrid, 2), types);
    // Rendering the dialog makes its views read their rows for painting, while the report they
    // came from is no longer the loaded one.
    QVERIFY(!dlg.grab().isNull());
    // Even an emptied model must not take the shown rows away: the dialog needs a hold of its own
    // on the report it was filled from.
    starfold::ResetReportModel();
    QCOMPARE(Entries(*dlg.SystemSelector), entries);
    QCOMPARE(Column(*dlg.GroupGrid, 2), types);

    // A pick reads the report loaded last: Twin is no system of it.
    QCOMPARE(LoadFile("browse-vale.txt"), QString());
    // The old selector still offers Twin, but the lookup finds no such system in the new report.
    // The labels therefore keep Ixhome's figures, while the grid is cleared to its header texts.
    QVERIFY(Pick(*dlg.SystemSelector, QStringLiteral("Twin")));
    QCOMPARE(Figures(dlg), figures);
    CheckGroups(*dlg.GroupGrid, {});

    // Now the selector is filled from the new report. Twin is not in it, so the first system is
    // selected and its figures replace Ixhome's.
    QVERIFY(Activate(dlg));
    QCOMPARE(dlg.SystemSelector->currentText(), QStringLiteral("Oruhome"));
    QVERIFY(Figures(dlg) != figures);
}

QTEST_MAIN(SystemInfoDialogTest)
#include "SystemInfoDialogTest.moc"
