// The find bar under a report view, driven by its keys: opening, next, previous, wrapping
// around, match case, and closing with the match still selected.
#include "FindBar.h"
#include "ReportView.h"
#include "TextSpotPrinting.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>

using Spot = TReportView::Spot;

namespace {

// "Ixhome" stands on lines 1 (twice, in two cases) and 150; "IXHOME" on 300.
std::string Report()
{
    std::string text = "Your Systems\n"
                       "Ixhome 12 ixhome\n";
    for (int i = 2; i < 400; ++i) {
        if (i == 150)
            text += "   Colony Ixhome\n";
        else if (i == 300)
            text += "IXHOME base\n";
        else
            text += "row " + std::to_string(i) + "\n";
    }
    return text;
}

} // namespace

class FindBarTest : public QObject {
    Q_OBJECT

private:
    starfold::LineStore m_lines{Report()};
    std::unique_ptr<QWidget> m_window;
    TReportView* m_view = nullptr;
    TFindBar* m_bar = nullptr;

    // The selected match: its line and first byte.
    Spot Selected() const { return m_view->SelectionStart(); }
    QString Status() const { return m_bar->FindStatus->text(); }

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_view = new TReportView(m_window.get());
        m_bar = new TFindBar(m_view, m_window.get());
        auto* column = new QVBoxLayout(m_window.get());
        column->addWidget(m_view);
        column->addWidget(m_bar);
        m_view->SetLines(&m_lines);
        m_window->resize(500, 300);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_view->setFocus();
    }
    void cleanup() { m_window.reset(); }

    void theBarAndItsParts()
    {
        QVERIFY(!m_bar->isVisible());
        QCOMPARE(m_bar->PreviousButton->text(), QStringLiteral("Previous"));
        QCOMPARE(m_bar->NextButton->text(), QStringLiteral("Next"));
        QCOMPARE(m_bar->MatchCase->text(), QStringLiteral("Match case"));
        QVERIFY(!m_bar->MatchCase->isChecked());
        // Below the view.
        QTest::keyClick(m_view, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(m_bar->isVisible());
        QVERIFY(m_bar->geometry().top() >= m_view->geometry().bottom());
        QVERIFY(m_bar->FindText->hasFocus());
    }

    // In a window as narrow as the main window's default, every part stays readable, the
    // longest note too, and a note does not move the rest.
    void thePartsFitANarrowWindow()
    {
        // The bar spans the main window from edge to edge.
        m_window->layout()->setContentsMargins(0, 0, 0, 0);
        m_window->resize(435, 300);
        m_bar->Open();
        QApplication::processEvents();
        const QRect field = m_bar->FindText->geometry();
        m_bar->FindText->setText(QStringLiteral("IXHOME"));
        m_bar->MatchCase->setChecked(true);
        QVERIFY(m_bar->FindNext());
        QVERIFY(m_bar->FindNext());
        QCOMPARE(Status(), QStringLiteral("Wrapped around"));
        QApplication::processEvents();
        QCOMPARE(m_bar->FindText->geometry(), field);
        const QFontMetrics metrics = m_bar->fontMetrics();
        QVERIFY2(field.width() >= 10 * metrics.averageCharWidth(),
            qPrintable(QString::number(field.width())));
        for (QAbstractButton* button :
            std::initializer_list<QAbstractButton*>{m_bar->PreviousButton, m_bar->NextButton}) {
            QVERIFY2(button->width() >= metrics.horizontalAdvance(button->text()) + 8,
                qPrintable(button->text()));
        }
        QVERIFY(m_bar->MatchCase->width() >= m_bar->MatchCase->sizeHint().width());
        for (const QString& note : {QStringLiteral("Not found"), QStringLiteral("Wrapped around")})
            QVERIFY(m_bar->FindStatus->contentsRect().width() >= metrics.horizontalAdvance(note));
        // Side by side, in order, within the bar.
        const QList<QWidget*> parts = {m_bar->FindText, m_bar->PreviousButton, m_bar->NextButton,
            m_bar->MatchCase, m_bar->FindStatus};
        for (qsizetype i = 1; i < parts.size(); ++i)
            QVERIFY(parts[i - 1]->geometry().right() < parts[i]->geometry().left());
        QVERIFY(m_bar->rect().contains(m_bar->FindStatus->geometry()));
    }

    void enterFindsNextAndWrapsAround()
    {
        QTest::keyClick(m_view, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(m_bar->FindText, QStringLiteral("ixhome"));
        const QList<Spot> expected = {{1, 0}, {1, 10}, {150, 10}, {300, 0}, {1, 0}, {1, 10}};
        const QStringList notes = {"", "", "", "", "Wrapped around", ""};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(m_bar->FindText, Qt::Key_Return);
            QCOMPARE(Selected(), expected[i]);
            QCOMPARE(m_view->SelectedText().toLower(), QStringLiteral("ixhome"));
            QCOMPARE(Status(), notes[i]);
            // In sight.
            QVERIFY(m_view->TopLine() <= expected[i].line);
            QVERIFY(expected[i].line < m_view->TopLine() + m_view->VisibleLines());
        }
    }

    void previousGoesBackAndWrapsAround()
    {
        QTest::keyClick(m_view, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(m_bar->FindText, QStringLiteral("IXhome"));
        // From the caret at the start: the previous match wraps to the last one.
        QTest::keyClick(m_bar->FindText, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(Selected(), (Spot{300, 0}));
        QCOMPARE(Status(), QStringLiteral("Wrapped around"));
        QTest::keyClick(m_bar->FindText, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(Selected(), (Spot{150, 10}));
        QCOMPARE(Status(), QString());
        m_bar->PreviousButton->click();
        QCOMPARE(Selected(), (Spot{1, 10}));
        m_bar->NextButton->click();
        QCOMPARE(Selected(), (Spot{150, 10}));
    }

    void matchCaseFindsOnlyTheExactText()
    {
        QTest::keyClick(m_view, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(m_bar->FindText, QStringLiteral("IXHOME"));
        m_bar->MatchCase->setChecked(true);
        QTest::keyClick(m_bar->FindText, Qt::Key_Enter);
        QCOMPARE(Selected(), (Spot{300, 0}));
        QTest::keyClick(m_bar->FindText, Qt::Key_Enter);
        QCOMPARE(Selected(), (Spot{300, 0}));
        QCOMPARE(Status(), QStringLiteral("Wrapped around"));
        m_bar->FindText->setText(QStringLiteral("ixHome"));
        QVERIFY(!m_bar->FindNext());
        QCOMPARE(Status(), QStringLiteral("Not found"));
        QCOMPARE(Selected(), (Spot{300, 0})); // the last match stays selected
        // Nor does a text span lines, nor match a character that no report byte gives.
        m_bar->MatchCase->setChecked(false);
        for (const QString& text : {QStringLiteral("ixhome\nrow"), QStringLiteral("\u0130xhome")}) {
            m_bar->FindText->setText(text);
            QVERIFY(!m_bar->FindNext());
            QCOMPARE(Status(), QStringLiteral("Not found"));
        }
    }

    void aMatchOffScreenIsCentred()
    {
        m_bar->Open();
        m_bar->FindText->setText(QStringLiteral("colony"));
        QVERIFY(m_bar->FindNext());
        QCOMPARE(Selected(), (Spot{150, 3}));
        const std::int64_t middle = m_view->TopLine() + m_view->VisibleLines() / 2;
        QVERIFY2(std::abs(middle - 150) <= 1, qPrintable(QString::number(m_view->TopLine())));
        // A match already on screen does not move the view.
        const std::int64_t top = m_view->TopLine();
        m_view->Select(Spot{147, 0}, Spot{147, 0});
        m_bar->FindText->setText(QStringLiteral("row 149"));
        QVERIFY(m_bar->FindNext());
        QCOMPARE(m_view->TopLine(), top);
    }

    void f3AndEscape()
    {
        // F3 opens the closed bar; once it is open, F3 finds the next match, from the view too.
        QTest::keyClick(m_view, Qt::Key_F3);
        QVERIFY(m_bar->isVisible());
        QVERIFY(m_bar->FindText->hasFocus());
        QTest::keyClicks(m_bar->FindText, QStringLiteral("row 3"));
        QTest::keyClick(m_bar->FindText, Qt::Key_F3);
        QCOMPARE(Selected(), (Spot{3, 0}));
        // Escape closes the bar; the view has the focus, the match still selected.
        QTest::keyClick(m_bar->FindText, Qt::Key_Escape);
        QVERIFY(!m_bar->isVisible());
        QVERIFY(m_view->hasFocus());
        QCOMPARE(m_view->SelectedText(), QStringLiteral("row 3"));
        QTest::keyClick(m_view, Qt::Key_F3);
        QVERIFY(m_bar->isVisible());
        QCOMPARE(m_bar->FindText->selectedText(), QStringLiteral("row 3"));
        QTest::keyClick(m_bar->FindText, Qt::Key_F3);
        QCOMPARE(Selected(), (Spot{30, 0}));
    }
};

QTEST_MAIN(FindBarTest)
#include "FindBarTest.moc"
