// The game information dialog, shown through Options > Game Info over reports opened
// through File > Open.
#include "ViewerTestSupport.h"

#include "GameInfoDialog.h"
#include "OtherProgram.h"
#include "ReportHeader.h"

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>

#include <string>

namespace {

// A report with a header, a players table and the given option lines.
std::string ReportWith(const std::string& options)
{
    // Tarn, Ixion and 12 are the values that the header test expects. The options come last, so an
    // empty text still leaves a full header and players table; each option line has to bring its
    // own line break.
    return "Blind Nebrix game Tarn Report for Ixion, Turn 12\n"
           "Status of Players\n\n\nIxion 1 1 1 1\n\n"
        + options;
}

// Builds a report line for each entry of the option table. AllNames walks the same table, so an
// option added there enters both the report and the expected ticks.
std::string AllOptions()
{
    std::string lines;
    for (const starfold::OptionInfo& option : starfold::kOptionTable)
        lines.append(option.Text).append("\n");
    return lines;
}

QStringList AllNames()
{
    QStringList names;
    // The length is passed along with the pointer, so the name needs no terminating zero.
    for (const starfold::OptionInfo& option : starfold::kOptionTable)
        names.append(QString::fromLatin1(option.Name.data(), qsizetype(option.Name.size())));
    // Lists of ticked boxes are compared in sorted order, capitals before small letters, so a list
    // written by hand must follow it too: ShowOpts before twocol.
    names.sort();
    return names;
}

} // namespace

// The slots share one dialog and one main window for the whole run. Most of them open a report
// first and then show the dialog, since it is the showing that sets the boxes and texts.
class GameInfoDialogTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    void Open(const std::string& report)
    {
        // The same file name serves for every report, so a test sees the text it opened last.
        const QString path = WriteFile(QDir(m_dir.path()), QStringLiteral("report.txt"), report);
        const ErrorReportSeen error = OpenThroughDialog(path);
        // This returns from Open only; after a failure the calling test still goes on to show the
        // dialog.
        QVERIFY2(!error.shown, qPrintable(error.text));
    }

    // Options > Game Info; `inspect` runs while the dialog is up, then it is closed.
    void ShowGameInfo(const std::function<void()>& inspect)
    {
        QVERIFY(RunModal(
            GameInfoDlg, [] { MainDlg->GameInfo1->trigger(); },
            [&] {
                // A check that fails inside inspect leaves only inspect, so the close below still
                // runs and the modal dialog cannot stay open and hang the test.
                inspect();
                GameInfoDlg->close();
            }));
    }

private slots:
    void initTestCase()
    {
        // Checked before the viewer starts, as later slots write their reports into this
        // directory.
        QVERIFY(m_dir.isValid());
        StartViewer();
    }
    void cleanupTestCase() { FreeForms(); }

    // Has to run before the slots that show the dialog: a showing replaces texts such as TurnNum
    // with the report's values.
    void theDialogAsCreated()
    {
        QCOMPARE(GameInfoDlg->windowTitle(), QStringLiteral("Game Information"));
        const QList<QPair<QString, QString>> texts
            = {{"GameName", "---------------------"}, {"Label1", "Turn:"}, {"TurnNum", "TurnNum"},
                {"Label3", "Race:"}, {"Label2", "Password:"}};
        for (const auto& [name, text] : texts) {
            auto* label = GameInfoDlg->findChild<QLabel*>(name);
            // Ends the test with the missing name instead of reading through a null pointer.
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->text(), text);
        }
        QVERIFY(GameInfoDlg->GameNameLabel->font().bold());
        QVERIFY(!GameInfoDlg->RaceNameEdit->isEnabled());
        QVERIFY(!GameInfoDlg->Password->isEnabled());
        QCOMPARE(GameInfoDlg->Button1->text(), QStringLiteral("Change Name"));

        // The captions as the dialog has them, spelling included.
        const QList<QPair<QString, QString>> captions = {{"FullReport", "Full Report"},
            {"Forecast", "Forecast"}, {"LongForecasts", "Long Forcasts"},
            {"MapPrinting", "Map Printing"}, {"Production", "Production"},
            {"TechProduction", "Tech Production"}, {"SmartMap", "Smart Map"},
            {"UnknownListing", "Unknown Listing"}, {"BattleSummary", "Battle Summary"},
            {"LongBattle", "Long Battle"}, {"BattleMass", "Batle Mass"},
            {"BombSummary", "Bombing Summary"}, {"Techs", "Techs"}, {"SortGroups", "Sort Groups"},
            {"SortPlanets", "Sort Planets"}, {"TechPlus", "Tech Plus"},
            {"AutoUnload", "Auto Unload"}, {"UpgradeCost", "Upgrade Cost"},
            {"FullType", "Full Type"}, {"ShortInt", "Short Int"}, {"ShowOpts", "Show Options"},
            {"UnsafeMax", "Unsafe Max"}, {"UnsafeBreak", "Unsafe Break"}, {"ShowFrom", "Show From"},
            {"SysMass", "System Mass"}, {"twocol", "Two Column"}, {"Cartesian", "Cartesian"},
            {"Pedantic", "Pedantic"}};
        // The table above has 28 entries. The count finds a box too many, and the loop below finds
        // one that is missing or has another caption.
        QCOMPARE(GameInfoDlg->findChildren<QCheckBox*>().size(), 28);
        for (const auto& [name, caption] : captions) {
            auto* box = GameInfoDlg->findChild<QCheckBox*>(name);
            QVERIFY2(box, qPrintable(name));
            QCOMPARE(box->text(), caption);
            QVERIFY(!box->isChecked());
        }
        // The tab order, from the password box round to it again.
        const QStringList order = {"Password", "RaceName", "Button1", "FullReport", "Forecast",
            "LongForecasts", "MapPrinting", "Production", "TechProduction", "SmartMap",
            "UnknownListing", "BattleSummary", "LongBattle", "BattleMass", "BombSummary", "Techs",
            "SortGroups", "SortPlanets", "TechPlus", "AutoUnload", "UpgradeCost", "FullType",
            "ShortInt", "ShowOpts", "UnsafeMax", "UnsafeBreak", "ShowFrom", "SysMass", "Cartesian",
            "Pedantic", "twocol"};
        QStringList chain;
        QWidget* widget = GameInfoDlg->Password;
        // The focus chain is a ring that also runs through labels and other widgets outside the
        // tab order, so only the names in the list are kept. The loop tests at its end because it
        // starts on the widget that stops it.
        do {
            if (order.contains(widget->objectName()))
                chain.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != GameInfoDlg->Password);
        // Comparing whole lists finds a swapped pair as well as a missing name.
        QCOMPARE(chain, order);
    }

    void theBoxesShowTheFlags_data()
    {
        // The rows below build std::string explicitly, because Qt Test turns a bare literal into a
        // QString, which does not fit this column.
        QTest::addColumn<std::string>("options");
        QTest::addColumn<QStringList>("ticked");
        QTest::newRow("Showopts and Forecast")
            << std::string("Showopts         on\nForecast         on\n")
            << QStringList({"Forecast", "ShowOpts"});
        QTest::newRow("Showopts and twocol")
            << std::string("Showopts         on\ntwocol           on\n")
            << QStringList({"ShowOpts", "twocol"});
        // The same Forecast line that ticks its box in the first row ticks nothing here, where no
        // Showopts line goes with it.
        QTest::newRow("Forecast without Showopts")
            << std::string("Forecast         on\n") << QStringList();
        QTest::newRow("every option") << AllOptions() << AllNames();
    }
    void theBoxesShowTheFlags()
    {
        QFETCH(std::string, options);
        QFETCH(QStringList, ticked);
        // The report has to be open before the dialog is shown, because the boxes are set at the
        // showing.
        Open(ReportWith(options));
        ShowGameInfo([&] { QCOMPARE(TickedOptions(), ticked); });
    }

    // No key closes the dialog: Escape leaves it open; its close button closes it.
    void escapeLeavesItOpen()
    {
        ShowGameInfo([] {
            QTest::keyClick(GameInfoDlg, Qt::Key_Escape);
            // The key goes to a box as well as to the dialog, since a key that a child does not
            // use is passed up to its parent.
            QTest::keyClick(GameInfoDlg->OptionBoxes[0], Qt::Key_Escape);
            QVERIFY(GameInfoDlg->isVisible());
        });
    }

    // A visit to another program is no activation: the box the user ticked stays ticked.
    void comingBackFromAnotherProgramKeepsTheBoxes()
    {
        // Without options Pedantic starts unticked, so the single click below ticks it.
        Open(ReportWith(""));
        ShowGameInfo([] {
            QTest::mouseClick(GameInfoDlg->findChild<QCheckBox*>("Pedantic"), Qt::LeftButton);
            OtherProgram other;
            QVERIFY(other.Enter());
            QVERIFY(OtherProgram::ReturnTo(*GameInfoDlg));
            // If the return counted as an activation, the boxes would be set from the report again
            // and this list would be empty.
            QCOMPARE(TickedOptions(), QStringList({"Pedantic"}));
        });
    }

    void eachShowingSetsTheBoxesAgain()
    {
        Open(ReportWith(AllOptions()));
        ShowGameInfo([] { QCOMPARE(TickedOptions(), AllNames()); });
        // A report without options: every box unticked, and a box the user ticks is
        // unticked again at the next showing.
        Open(ReportWith(""));
        ShowGameInfo([] {
            QCOMPARE(TickedOptions(), QStringList());
            QTest::mouseClick(GameInfoDlg->findChild<QCheckBox*>("Pedantic"), Qt::LeftButton);
            QCOMPARE(TickedOptions(), QStringList({"Pedantic"}));
        });
        // No report is opened in between, so it is the showing itself that clears the tick.
        ShowGameInfo([] { QCOMPARE(TickedOptions(), QStringList()); });
    }

    void theHeaderValues_data()
    {
        QTest::addColumn<std::string>("report");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("race");
        QTest::addColumn<QString>("turn");
        QTest::newRow("header") << ReportWith("") << "Tarn"
                                << "Ixion"
                                << "12";
        // Report words are shown as they stand.
        QTest::newRow("markup") << std::string(
            "Blind Nebrix game <b>Tarn</b> Report for &Ixion, Turn 1\xe9\n")
                                << "<b>Tarn</b>"
                                << "&Ixion" << QStringLiteral("1\u00e9");
        // An empty file opens without an error as well, and its empty values replace those of the
        // report shown before.
        QTest::newRow("empty file") << std::string() << ""
                                    << ""
                                    << "";
    }
    void theHeaderValues()
    {
        QFETCH(std::string, report);
        QFETCH(QString, game);
        QFETCH(QString, race);
        QFETCH(QString, turn);
        Open(report);
        ShowGameInfo([&] {
            QCOMPARE(GameInfoDlg->GameNameLabel->text(), game);
            QCOMPARE(GameInfoDlg->RaceNameEdit->text(), race);
            QCOMPARE(GameInfoDlg->TurnNum->text(), turn);
            // text() gives back the same string in every format, so the comparisons above would
            // pass even if the label drew the tags as bold type. Only the plain format keeps them
            // visible as characters.
            QCOMPARE(GameInfoDlg->GameNameLabel->textFormat(), Qt::PlainText);
            QCOMPARE(GameInfoDlg->TurnNum->textFormat(), Qt::PlainText);
            QVERIFY(GameInfoDlg->Password->text().isEmpty());
        });
    }
};

QTEST_MAIN(GameInfoDialogTest)
#include "GameInfoDialogTest.moc"
