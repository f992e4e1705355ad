/*
 * Checks what the ship type dialog shows for reports loaded into one model that the whole process
 * shares. A test builds a dialog, loads a report and then activates the dialog, which is the
 * moment the selector is filled from the model. A pick in the selector then sets the labels and
 * the rename button. Where a test loads more than once, a plain second window is activated first,
 * so that the dialog has an activation to receive afterwards. The model is reset before and after
 * every test.
 */
#include "ShipTypeInfoDialog.h"
#include "BrowseFixture.h"

#include <QLabel>

using namespace browse;

namespace {

// The labels that show a ship type, in the order of its fields.
QStringList Figures(const TShipTypeInfoDlg& dlg)
{
    // The order here must match kAtCreation and the figure lists of the data rows, since whole
    // lists are compared.
    QStringList texts;
    for (const QLabel* label :
        {dlg.OwnerName, dlg.DriveTech, dlg.Attacks, dlg.WeapTech, dlg.ShieldTech, dlg.CargoTech,
            dlg.ShipMass, dlg.Speed, dlg.EffectShield, dlg.BuiltToDate, dlg.Existing})
        texts << label->text();
    return texts;
}

// These words serve twice in controlsAtCreation: as the texts the labels start with and as the
// object names they are found by.
const QStringList kAtCreation{"OwnerName", "DriveTech", "Attacks", "WeapTech", "ShieldTech",
    "CargoTech", "ShipMass", "Speed", "EffectShield", "BuiltToDate", "Existing"};

// Korvath's Drone, the later of the two ship types named Drone.
const QStringList kKorvathDrone{"Korvath", "   1.50", "   0.00", "   0.00", "   0.00", "   0.00",
    "   0.00", "   0.00", "   0.00", "   0.00", "   0.00"};

} // namespace

class ShipTypeInfoDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row as well, so no row starts with the report of the row
    // before it.
    void init() { starfold::ResetReportModel(); }
    void cleanup() { starfold::ResetReportModel(); }

    void controlsAtCreation();
    void showsThePickedType_data();
    void showsThePickedType();
    void aReportWithoutOwnShipTypesListsNone();
    void fillsTheSelectorOncePerLoad();
    void aStoppedLoadShowsOneErrorReport();
};

void ShipTypeInfoDialogTest::controlsAtCreation()
{
    TShipTypeInfoDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Ship Type Information"));
    QCOMPARE(Figures(dlg), kAtCreation);
    for (const QString& name : kAtCreation)
        QVERIFY2(dlg.findChild<QLabel*>(name), qPrintable(name));
    QVERIFY(dlg.findChild<QComboBox*>(QStringLiteral("ShipTypeSelection")));
    QVERIFY(!dlg.ShipTypeSelection->isEditable());
    QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("RenameTypeBtn"))->text(),
        QStringLiteral("Rename Ship Type"));
}

void ShipTypeInfoDialogTest::showsThePickedType_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<bool>("renameEnabled");

    // Entries 0 and 1 both expect Korvath's figures: what is shown follows the name and not the
    // position, and of two equal names the later type is the one shown.
    QTest::newRow("one name in two races, first entry") << 0 << "Drone" << kKorvathDrone << false;
    QTest::newRow("one name in two races, second entry") << 1 << "Drone" << kKorvathDrone << false;
    // Figures are written with two decimals and padded on the left to seven characters, so 12
    // becomes two spaces and 12.00. Even the number of existing ships, 8, is written that way.
    // This is the one row that expects the rename button enabled.
    QTest::newRow("own type") << 2 << "Lancer"
                              << QStringList{"Ixion", "  12.00", "   1.00", "  10.00", "   8.00",
                                     "   0.00", "  30.00", "  18.80", "  13.20", "  11.00",
                                     "   8.00"}
                              << true;
    QTest::newRow("other race's type, no mass to count")
        << 3 << "Raider"
        << QStringList{"Korvath", "  10.00", "   2.00", "   6.00", "   5.00", "   0.00", "   0.00",
               "   0.00", "   0.00", "   0.00", "   0.00"}
        << false;
}

void ShipTypeInfoDialogTest::showsThePickedType()
{
    QFETCH(int, entry);
    QFETCH(QString, name);
    QFETCH(QStringList, figures);
    QFETCH(bool, renameEnabled);

    TShipTypeInfoDlg dlg;
    // An empty string means that the load succeeded; otherwise the helper returns the error's
    // message. The load has to come before the activation, which reads the model.
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    QCOMPARE(Entries(*dlg.ShipTypeSelection), (QStringList{"Drone", "Drone", "Lancer", "Raider"}));
    // The user picks an entry: from Lancer, so that each pick changes the labels.
    dlg.ShipTypeSelection->setCurrentIndex(2);
    // Setting the current index from code does not make a combo box emit activated, which is the
    // signal of a user's choice, so the test emits it itself.
    emit dlg.ShipTypeSelection->activated(2);
    dlg.ShipTypeSelection->setCurrentIndex(entry);
    emit dlg.ShipTypeSelection->activated(entry);
    QCOMPARE(dlg.ShipTypeSelection->currentText(), name);
    QCOMPARE(Figures(dlg), figures);
    QCOMPARE(dlg.RenameTypeBtn->isEnabled(), renameEnabled);
}

void ShipTypeInfoDialogTest::aReportWithoutOwnShipTypesListsNone()
{
    QWidget mainWindow;
    TShipTypeInfoDlg dlg;
    // Pell's ship types were read, but the report has no own ship types section.
    QCOMPARE(LoadFile("browse-vale.txt"), QString());
    // This is the index of the last type and not a count: four types make it 3. Here it is 0 and
    // the selector must still stay empty.
    QCOMPARE(starfold::LastShipType, 0);
    QVERIFY(Activate(dlg));
    QCOMPARE(dlg.ShipTypeSelection->count(), 0);
    QCOMPARE(Figures(dlg), kAtCreation);
    QVERIFY(!dlg.RenameTypeBtn->isEnabled());

    // After a report with own ship types, such a report empties the selector again, and the
    // dialog shows what it showed at creation.
    QVERIFY(Activate(mainWindow));
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    QVERIFY(Pick(*dlg.ShipTypeSelection, QStringLiteral("Lancer")));
    QVERIFY(dlg.RenameTypeBtn->isEnabled());
    // Kept to prove that the pick had changed the labels; otherwise finding the creation texts
    // again below would show nothing.
    const QStringList lancer = Figures(dlg);
    QVERIFY(Activate(mainWindow));
    QCOMPARE(LoadFile("browse-vale.txt"), QString());
    QVERIFY(Activate(dlg));
    QCOMPARE(dlg.ShipTypeSelection->count(), 0);
    QVERIFY(Figures(dlg) != lancer);
    QCOMPARE(Figures(dlg), kAtCreation);
    QVERIFY(!dlg.RenameTypeBtn->isEnabled());
}

void ShipTypeInfoDialogTest::fillsTheSelectorOncePerLoad()
{
    QWidget mainWindow;
    TShipTypeInfoDlg dlg;
    // The race named in the title line, Oru, is the owner expected for the types in the own
    // section.
    QCOMPARE(LoadText(Report({"Blind Nebrix game Vale Report for Oru, Turn 1", "Your Ship Types",
                 "", "", "Solo 1 0 0 0 0 1 47 0 1 1"})),
        QString());
    // Two activations with one load between them and the start: if each one appended the names,
    // the selector would hold Solo twice.
    QVERIFY(Activate(dlg));
    QVERIFY(Activate(mainWindow));
    QVERIFY(Activate(dlg));
    QCOMPARE(Entries(*dlg.ShipTypeSelection), QStringList{"Solo"});
    QCOMPARE(dlg.OwnerName->text(), QStringLiteral("Oru"));

    // The selected name kept when the new report has it.
    QVERIFY(Activate(mainWindow));
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    QVERIFY(Pick(*dlg.ShipTypeSelection, QStringLiteral("Raider")));
    QVERIFY(Activate(mainWindow));
    // The same report is loaded a second time, so appending would give eight entries instead of
    // four, and a lost selection would not leave Raider, the last entry, current.
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    QCOMPARE(dlg.ShipTypeSelection->count(), 4);
    QCOMPARE(dlg.ShipTypeSelection->currentText(), QStringLiteral("Raider"));
}

void ShipTypeInfoDialogTest::aStoppedLoadShowsOneErrorReport()
{
    QWidget mainWindow;
    TShipTypeInfoDlg dlg;
    QCOMPARE(LoadFile("browse-tarn.txt"), QString());
    QVERIFY(Activate(dlg));
    ErrorReports reports;

    // The own ship types table stops at its first row; LastShipType still counts four.
    QVERIFY(Activate(mainWindow));
    // The name and the first number are read before x stops the load, so one type exists while the
    // last index still says 3. Filling then takes Drone at index 0 and fails on the next one,
    // which gives one error report and leaves Drone listed.
    QCOMPARE(LoadText(Report({"Blind Nebrix game Tarn Report for Ixion, Turn 13", "Your Ship Types",
                 "", "", "Drone 1 x"})),
        QStringLiteral("'x' is not a valid floating point value"));
    QCOMPARE(starfold::LastShipType, 3);

    ActivateThroughErrorReport(dlg, reports);
    QCOMPARE(reports.Texts, QStringList{"List index out of bounds."});
    QCOMPARE(Entries(*dlg.ShipTypeSelection), QStringList{"Drone"});
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(ShipTypeInfoDialogTest)
#include "ShipTypeInfoDialogTest.moc"
