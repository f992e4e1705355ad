// The about box, shown through Help > About, and the four reserved dialogs.
#include "ViewerTestSupport.h"

#include "AboutDialog.h"
#include "FleetInfoDialog.h"
#include "GroupsInfoDialog.h"
#include "ShipDesignDialog.h"
#include "ShipGroupInfoDialog.h"

#include <QLabel>
#include <QScreen>

#include <cstdlib>

// Qt Test runs the slots in the order they are declared. They all work on the one set of forms
// that initTestCase starts, so what one slot leaves behind is what the next one finds.
class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartViewer(); }
    void cleanupTestCase() { FreeForms(); }

    void theBoxAsCreated()
    {
        QCOMPARE(AboutBox->windowTitle(), QStringLiteral("About"));
        QCOMPARE(AboutBox->ProductName->text(), QStringLiteral("Starfold"));
        QCOMPARE(AboutBox->Version->text(), QStringLiteral("Version 1.0"));
        QCOMPARE(AboutBox->Date->text(), QStringLiteral("January 26, 1998"));
        QCOMPARE(AboutBox->ProductName->font().family(), QStringLiteral("Times New Roman"));
        // QFont gives a pixelSize of -1 for a font sized in points, so this passes only for a size
        // set in pixels.
        QCOMPARE(AboutBox->ProductName->font().pixelSize(), 35);
        QVERIFY(AboutBox->Comments->wordWrap());
        QVERIFY(!AboutBox->MoreComments->wordWrap());
        QVERIFY(!AboutBox->CreationNote->text().isEmpty());
        QCOMPARE(AboutBox->ProgramIcon->size(), QSize(65, 57));
        // The label's size says nothing about the image, so the picture is checked on its own; a
        // depth of 24 rules out the 32-bit formats.
        const QImage picture = ProgramPicture(QSize(65, 57));
        QCOMPARE(picture.size(), QSize(65, 57));
        QCOMPARE(picture.depth(), 24);
        QCOMPARE(AboutBox->OKButton->text(), QStringLiteral("OK"));
        QVERIFY(AboutBox->OKButton->isDefault());
        // A fixed frame: no resizing, no minimising.
        QCOMPARE(AboutBox->minimumSize(), AboutBox->maximumSize());
        QVERIFY(!(AboutBox->windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void enterClosesTheBox()
    {
        QPoint centre;
        QVERIFY(RunModal(
            AboutBox, [] { MainDlg->About1->trigger(); },
            [&] {
                // Taken while the box is up, and from the frame, so that the title bar counts
                // towards the centre.
                centre = AboutBox->frameGeometry().center();
                QTest::keyClick(AboutBox, Qt::Key_Return);
            }));
        QVERIFY(!AboutBox->isVisible());
        // Escape would end the dialog as Rejected, so Accepted shows that Return pressed the
        // default button.
        QCOMPARE(AboutBox->result(), int(QDialog::Accepted));
        // It was centred on the screen.
        const QPoint screen = AboutBox->screen()->availableGeometry().center();
        // QRect::center works in whole pixels (800 pixels from 0 end at 799, centre 399), so a
        // difference of 2 is allowed on each axis.
        QVERIFY(std::abs(centre.x() - screen.x()) <= 2 && std::abs(centre.y() - screen.y()) <= 2);
    }

    void reservedDialogs_data()
    {
        QTest::addColumn<QDialog*>("dialog");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // The casts are needed because a row's value must have exactly its column's type, here
        // QDialog*. The pointers are ready because data functions run after initTestCase.
        QTest::newRow("Ship Design") << static_cast<QDialog*>(ShipDesignDlg) << "ShipDesignDlg"
                                     << "Ship Design";
        QTest::newRow("Fleet Information") << static_cast<QDialog*>(FleetInfoDlg) << "FleetInfoDlg"
                                           << "Fleet Information";
        QTest::newRow("Groups Information")
            << static_cast<QDialog*>(GroupsInfoDlg) << "GroupsInfoDlg"
            << "Groups Information";
        QTest::newRow("Ship Group Information")
            << static_cast<QDialog*>(ShipGroupInfoDlg) << "ShipGroupInfoDlg"
            << "Ship Group Information";
    }
    void reservedDialogs()
    {
        QFETCH(QDialog*, dialog);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(dialog->objectName(), name);
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->size(), QSize(435, 300));
        QVERIFY(dialog->findChildren<QWidget*>().isEmpty());
        // Different limits mean that the user can resize these dialogs, unlike the about box.
        QVERIFY(dialog->minimumSize() != dialog->maximumSize());
        QVERIFY(!dialog->isVisible());
    }
};

QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
