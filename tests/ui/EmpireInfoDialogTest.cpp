/*
 * Drives the empire dialog through report loads, activations and picks in its selector, and
 * compares the entries, technology figures and grid rows it then shows. A test builds the dialog
 * first, because a load hands its result only to the browse dialogs that exist at that moment.
 * Activating the dialog then fills the selector and shows a race, and a user's pick shows another.
 * The report model is shared by the whole program, so it is reset around each test. A plain second
 * window takes the activation away where a test needs the dialog to be activated again.
 */
#include "EmpireInfoDialog.h"
#include "BrowseFixture.h"
#include "OtherProgram.h"
#include "TextGrid.h"

#include <QHeaderView>
#include <QLabel>

using namespace browse;

namespace {

// The grid's header texts stand in row 0; with no data row below it, they are an ordinary
// row.
void CheckRows(const TextGrid& grid, const QStringList& names)
{
    // A failed check returns from this helper only: the test is marked as failed, but its caller
    // goes on.
    QCOMPARE(Column(grid, 0), names);
    QCOMPARE(grid.RowCount(), static_cast<int>(names.size()) + 1);
    // Two names give 3 rows, one of them fixed; no names give 1 row and none fixed.
    QCOMPARE(grid.FixedRows(), names.isEmpty() ? 0 : 1);
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("Name"));
}

// The order is drive, weapons, shields, cargo, and the expected lists of the tests follow it.
QStringList Technology(const TEmpireInfoDlg& dlg)
{
    return {dlg.DriveTech->text(), dlg.WeaponTech->text(), dlg.ShieldTech->text(),
        dlg.CargoTech->text()};
}

} // namespace

class EmpireInfoDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row too, so the lists and counters that one load leaves, even a
    // stopped one, do not reach the next.
    void init() { starfold::ResetReportModel(); }
    void cleanup() { starfold::ResetReportModel(); }

    void controlsAtCreation_data();
    void controlsAtCreation();
    void showsThePickedRace_data();
    void showsThePickedRace();
    void writesEveryCellFormatted();
    void aReportWithoutOwnShipTypesShowsNone();
    void onlyTheUsersPickRunsTheChange();
    void refillsTheSelectorAfterEachLoad();
    void aStoppedLoadShowsOneErrorReportPerActivation();
};

void EmpireInfoDialogTest::controlsAtCreation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Each pair is a control's object name and its text before any report is shown. The object
    // name also serves as the name of the data row.
    const char* const rows[][2] = {{"RenameEmpireBtn", "Rename Empire"}, {"DriveTech", "Drive"},
        {"WeaponTech", "Weap"}, {"ShieldTech", "Shield"}, {"CargoTech", "Cargo"},
        {"Label12", "Label12"}, {"Label13", "Label13"}, {"Label14", "Label14"},
        {"Label23", "Label23"}, {"Label24", "Label24"}, {"Label18", "Label18"},
        {"Label19", "Label19"}, {"Label20", "Label20"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void EmpireInfoDialogTest::controlsAtCreation()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    TEmpireInfoDlg dlg;
    auto* control = dlg.findChild<QWidget*>(name);
    QVERIFY(control);
    // The controls are found as plain QWidgets, which have no text(), so the text is read as a
    // property. A control without that property would give an empty string and fail, since no
    // expected text is empty.
    const QVariant shown = control->property("text");
    QCOMPARE(shown.toString(), text);

    QCOMPARE(dlg.windowTitle(), QStringLiteral("Empire Information"));
    auto* selector = dlg.findChild<QComboBox*>(QStringLiteral("EmpireSelector"));
    // Nothing fills the selector before a report is loaded and the dialog activated.
    QVERIFY(selector && !selector->isEditable() && selector->count() == 0);
    auto* planets = dlg.findChild<TextGrid*>(QStringLiteral("PlanetGrid"));
    auto* types = dlg.findChild<TextGrid*>(QStringLiteral("ShipTypeGrid"));
    QVERIFY(planets && types);
    QCOMPARE(planets->ColCount(), 9);
    QCOMPARE(planets->Cells(8, 0), QStringLiteral("MAT"));
    QCOMPARE(types->ColCount(), 11);
    QCOMPARE(types->Cells(8, 0), QStringLiteral("Eff. Shield"));
    // The planet grid alone lets the user resize its rows.
    QVERIFY(!planets->verticalHeader()->isHidden());
    QCOMPARE(planets->verticalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QVERIFY(types->verticalHeader()->isHidden());
    QCOMPARE(types->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

void EmpireInfoDialogTest::showsThePickedRace_data()
{
    QTest::addColumn<QString>("race");
    QTest::addColumn<QStringList>("technology");
    QTest::addColumn<QStringList>("planets");
    QTest::addColumn<QStringList>("shipTypes");
    QTest::addColumn<bool>("renameEnabled");

    // Figures have two decimals and are padded on the left to 7 characters, so 0 becomes three
    // spaces and 0.00. A longer figure is not cut: 1234567.50 in the Pell row takes 10 characters.
    const QStringList zero(4, QStringLiteral("   0.00"));
    QTest::newRow("own race") << "Ixion" << QStringList{"   2.35", "   1.80", "   1.65", "   1.20"}
                              << QStringList{"Ixhome", "Twin"} << QStringList{"Drone", "Lancer"}
                              << true;
    // Twin and Drone are expected for Ixion as well as for Korvath, so a row has to be chosen by
    // its owner and not by its own name.
    QTest::newRow("other race, a case variant's planet left out")
        << "Korvath" << QStringList{"   2.60", "   2.10", "   1.90", "   1.00"}
        << QStringList{"Korvane", "Dunmere", "Twin"} << QStringList{"Raider", "Drone"} << false;
    QTest::newRow("case variant") << "korvath" << QStringList(4, QStringLiteral("   9.00"))
                                  << QStringList{"Lowgate"} << QStringList{} << false;
    // Pick selects the first of the two Pell entries, yet the figures expected are those of the
    // later record: the technology is looked up by name, not by the entry's position.
    QTest::newRow("two races of one name, no planets: the later one's technology")
        << "Pell" << QStringList{"   2.13", "  -0.50", "  -0.00", "1234567.50"} << QStringList{}
        << QStringList{} << false;
    QTest::newRow("Uninhabited") << "Uninhabited" << zero << QStringList{"Frost"} << QStringList{}
                                 << false;
    QTest::newRow("Unknown") << "Unknown" << zero << QStringList{"96"} << QStringList{} << false;
}

void EmpireInfoDialogTest::showsThePickedRace()
{
    QFETCH(QString, race);
    QFETCH(QStringList, technology);
    QFETCH(QStringList, planets);
    QFETCH(QStringList, shipTypes);
    QFETCH(bool, renameEnabled);

    // Must stand before LoadFile, which hands the report to the dialogs that exist when the load
    // ends.
    TEmpireInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    QVERIFY(Pick(*dlg.EmpireSelector, race));
    QCOMPARE(Technology(dlg), technology);
    CheckRows(*dlg.PlanetGrid, planets);
    CheckRows(*dlg.ShipTypeGrid, shipTypes);
    QCOMPARE(dlg.RenameEmpireBtn->isEnabled(), renameEnabled);
    // This label keeps its creation text even after a race has been shown.
    QCOMPARE(dlg.Label12->text(), QStringLiteral("Label12"));
}

void EmpireInfoDialogTest::writesEveryCellFormatted()
{
    TEmpireInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    // No pick is needed: the first activation selects the first entry and shows its race.
    QCOMPARE(dlg.EmpireSelector->currentText(), QStringLiteral("Ixion"));

    QStringList planet;
    for (int col = 0; col < 9; ++col)
        planet << dlg.PlanetGrid->Cells(col, 1);
    QCOMPARE(planet,
        (QStringList{"Ixhome", "1000.00", "  10.00", "1000.00", "1000.00", "Lancer", "  14.52",
            "   0.00", "  38.25"}));
    // Row 2 is Lancer, since Ixion's types are listed as Drone, then Lancer.
    QStringList type;
    for (int col = 0; col < 11; ++col)
        type << dlg.ShipTypeGrid->Cells(col, 2);
    // Column 8, Eff. Shield, can be checked by hand: 8.00 in column 4 times Ixion's shield
    // technology of 1.65 is 13.20.
    QCOMPARE(type,
        (QStringList{"Lancer", "  12.00", "   1.00", "  10.00", "   8.00", "   0.00", "  30.00",
            "  18.80", "  13.20", "  11.00", "   8.00"}));
}

void EmpireInfoDialogTest::aReportWithoutOwnShipTypesShowsNone()
{
    TEmpireInfoDlg dlg;
    // Pell's ship types were read, but the report has no own ship types section.
    QCOMPARE(LoadFile("browse-vale.txt"), QString());
    QCOMPARE(starfold::OwnShipTypesLine, 3);
    QVERIFY(Activate(dlg));
    QVERIFY(Pick(*dlg.EmpireSelector, QStringLiteral("Pell")));
    // A filled planet grid shows that the pick took effect, so the empty type grid below is not
    // just the result of a pick that failed.
    CheckRows(*dlg.PlanetGrid, {"Pellmarch"});
    CheckRows(*dlg.ShipTypeGrid, {});
}

void EmpireInfoDialogTest::onlyTheUsersPickRunsTheChange()
{
    TEmpireInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    QCOMPARE(dlg.DriveTech->text(), QStringLiteral("   2.35"));

    // setCurrentIndex moves the selection without emitting activated, so the figures stay those of
    // Ixion although the box shows Korvath.
    dlg.EmpireSelector->setCurrentIndex(1); // Korvath, set by the program
    QCOMPARE(dlg.DriveTech->text(), QStringLiteral("   2.35"));
    // The Down key has to start from Ixion: from index 1 it would move on to korvath, whose drive
    // figure is 9.00.
    dlg.EmpireSelector->setCurrentIndex(0);
    dlg.EmpireSelector->setFocus();
    QTest::keyClick(dlg.EmpireSelector, Qt::Key_Down); // Korvath, picked by the user
    QCOMPARE(dlg.EmpireSelector->currentText(), QStringLiteral("Korvath"));
    QCOMPARE(dlg.DriveTech->text(), QStringLiteral("   2.60"));
}

void EmpireInfoDialogTest::refillsTheSelectorAfterEachLoad()
{
    // Activating a window that is already active changes nothing, so this one takes the activation
    // in between.
    QWidget mainWindow;
    TEmpireInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    // One entry for each race record, with case variants and repeated names kept apart, then the
    // two fixed names.
    const QStringList tarn{"Ixion", "Korvath", "korvath", "Pell", "Pell", "Uninhabited", "Unknown"};
    QCOMPARE(Entries(*dlg.EmpireSelector), tarn);

    // Back from the main window without a load: the same entries, the same race.
    QVERIFY(Pick(*dlg.EmpireSelector, QStringLiteral("Korvath")));
    QVERIFY(Activate(mainWindow));
    QVERIFY(Activate(dlg));
    QCOMPARE(Entries(*dlg.EmpireSelector), tarn);
    QCOMPARE(dlg.EmpireSelector->currentText(), QStringLiteral("Korvath"));

    // A report without Korvath: its names, the first one selected and shown.
    QVERIFY(Activate(mainWindow));
    QCOMPARE(LoadFile("browse-vale.txt"), QString());
    QVERIFY(Activate(dlg));
    QCOMPARE(Entries(*dlg.EmpireSelector), (QStringList{"Oru", "Pell", "Uninhabited", "Unknown"}));
    QCOMPARE(dlg.EmpireSelector->currentText(), QStringLiteral("Oru"));
    QCOMPARE(Technology(dlg), (QStringList{"   1.10", "   1.20", "   1.30", "   1.40"}));
    QVERIFY(dlg.RenameEmpireBtn->isEnabled());

    // A report that has the selected race keeps it, and shows its figures there.
    QVERIFY(Pick(*dlg.EmpireSelector, QStringLiteral("Pell")));
    QCOMPARE(dlg.DriveTech->text(), QStringLiteral("   3.00"));
    QVERIFY(Activate(mainWindow));
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    QCOMPARE(Entries(*dlg.EmpireSelector), tarn);
    // The selection is carried over by name. Pell was at index 1 in the other report, and index 1
    // here is Korvath, whose drive figure is 2.60.
    QCOMPARE(dlg.EmpireSelector->currentText(), QStringLiteral("Pell"));
    QCOMPARE(dlg.DriveTech->text(), QStringLiteral("   2.13"));
}

void EmpireInfoDialogTest::aStoppedLoadShowsOneErrorReportPerActivation()
{
    QWidget mainWindow;
    TEmpireInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    // From here on a timer looks for an open error report every 5 ms and clicks its OK button;
    // without it the report would wait for a user.
    ErrorReports reports;

    // The players table stops at its first row: Empires holds that row's record alone,
    // while LastEmpire still counts the earlier report's seven.
    QVERIFY(Activate(mainWindow));
    QCOMPARE(LoadText(Report({"Blind Nebrix game Tarn Report for Ixion, Turn 13",
                 "Status of Players", "", "", "Broken 1.5 x 1 1"})),
        QStringLiteral("'x' is not a valid floating point value"));
    QCOMPARE(starfold::Empires.Count(), 1);
    // 6 is the index of the last of seven records, while the list now ends at index 0. A walk up
    // to LastEmpire therefore fails at index 1, after it has handled Broken.
    QCOMPARE(starfold::LastEmpire, 6);

    ActivateThroughErrorReport(dlg, reports);
    QCOMPARE(reports.Texts, QStringList{"List index out of bounds."});
    QCOMPARE(Entries(*dlg.EmpireSelector), QStringList{"Broken"});

    // The next activation refills nothing; the change fails past the record it could read.
    QVERIFY(Activate(mainWindow));
    ActivateThroughErrorReport(dlg, reports);
    QCOMPARE(reports.Texts.size(), 2);
    QCOMPARE(reports.Texts.last(), QStringLiteral("List index out of bounds."));
    // The figure read from record 0 stays on show; the failure at the next index does not take it
    // back.
    QCOMPARE(dlg.DriveTech->text(), QStringLiteral("   1.50"));

    // Coming back from another program is no activation: no further report.
    OtherProgram other;
    QVERIFY(other.Enter());
    QVERIFY(OtherProgram::ReturnTo(dlg));
    // 300 ms is time for about 60 turns of the 5 ms timer, enough for a further report to open and
    // be counted.
    QTest::qWait(300);
    QCOMPARE(reports.Texts.size(), 2);
}

QTEST_MAIN(EmpireInfoDialogTest)
#include "EmpireInfoDialogTest.moc"
