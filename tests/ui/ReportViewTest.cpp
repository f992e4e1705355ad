// The report view on its own: keys and mouse that move the caret and select, copying, the
// selection offered to the primary selection and dragged out, the text it gives screen
// readers, painting of characters that would not show, and scrolling.
#include "ReportView.h"
#include "SelectionOffer.h"
#include "TextColumns.h"
#include "TextSpotPrinting.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QtMath>

#include <memory>
#include <string>
#include <vector>

using namespace std::string_literals;
using Spot = TReportView::Spot;

Q_DECLARE_METATYPE(Spot)

namespace {

// Ten lines of 12 to 30 characters, a tab on line 2, then 200 numbered lines.
std::string Report()
{
    std::string text = "Blind Nebrix game Tarn\n"
                       "Status of Players\n"
                       "Ixion\t12 Korvath\n"
                       "\n"
                       "Your Systems 3\n";
    for (int i = 0; i < 200; ++i)
        text += "row " + std::to_string(i) + " of the table\n";
    return text;
}

QString Latin1(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The view that counts how many times a text between two places was built, for itself or for
// an offer of its selection.
class TCountingView : public TReportView {
public:
    mutable int TextBuilds = 0;

    QString TextBetween(Spot from, Spot to) const override
    {
        ++TextBuilds;
        return TReportView::TextBetween(from, to);
    }
};

// The counting view with the primary selection and the drag loop replaced by records:
// offscreen there is neither.
class TRecordingView : public TCountingView {
public:
    std::vector<std::unique_ptr<TSelectionMime>> Offers;
    struct Drag {
        int buildsAtStart;
        QString text;
    };
    QList<Drag> Drags;

protected:
    void OfferSelection(TSelectionMime* offer) override { Offers.emplace_back(offer); }
    Qt::DropAction ExecDrag(QDrag* drag) override
    {
        auto* offer = qobject_cast<TSelectionMime*>(drag->mimeData());
        if (offer)
            Drags.append(Drag{TextBuilds, offer->text()});
        return Qt::CopyAction;
    }
};

} // namespace

class ReportViewTest : public QObject {
    Q_OBJECT

private:
    starfold::LineStore m_lines{Report()};
    TRecordingView* m_view = nullptr;

    QPoint PointOf(Spot spot) const { return m_view->CellRect(spot).topLeft() + QPoint(1, 3); }

private slots:
    void init()
    {
        m_view = new TRecordingView;
        QFont font(QStringLiteral("Courier"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(11);
        m_view->setFont(font);
        m_view->resize(400, 300);
        m_view->SetLines(&m_lines);
        m_view->show();
        m_view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_view));
        m_view->setFocus();
    }
    void cleanup() { delete m_view; }

    void keysMoveTheCaretAndShiftSelects_data()
    {
        QTest::addColumn<QList<int>>("keys"); // key | modifiers
        QTest::addColumn<Spot>("anchor");
        QTest::addColumn<Spot>("caret");
        const int shift = Qt::ShiftModifier;
        const int control = Qt::ControlModifier;
        QTest::newRow("right, down")
            << QList<int>{Qt::Key_Right, Qt::Key_Down} << Spot{1, 1} << Spot{1, 1};
        QTest::newRow("shift+right twice")
            << QList<int>{Qt::Key_Right | shift, Qt::Key_Right | shift} << Spot{0, 0} << Spot{0, 2};
        QTest::newRow("shift+end, shift+down")
            << QList<int>{Qt::Key_End | shift, Qt::Key_Down | shift} << Spot{0, 0} << Spot{1, 17};
        QTest::newRow("left at a line's start goes to the previous end")
            << QList<int>{Qt::Key_Down, Qt::Key_Left} << Spot{0, 22} << Spot{0, 22};
        QTest::newRow("right at a line's end goes to the next start")
            << QList<int>{Qt::Key_End, Qt::Key_Right | shift} << Spot{0, 22} << Spot{1, 0};
        // Down keeps the column through a shorter line and across a tab.
        QTest::newRow("down keeps the column")
            << QList<int>{Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
            << Spot{4, 14} << Spot{4, 14};
        QTest::newRow("tab covers columns 5 to 7") << QList<int>{Qt::Key_Right, Qt::Key_Right,
            Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}
                                                   << Spot{2, 5} << Spot{2, 5};
        QTest::newRow("ctrl+end, shift+ctrl+home")
            << QList<int>{Qt::Key_End | control, Qt::Key_Home | control | shift} << Spot{204, 20}
            << Spot{0, 0};
        QTest::newRow("shift+page down")
            << QList<int>{Qt::Key_PageDown | shift} << Spot{0, 0} << Spot{-1, 0};
        QTest::newRow("ctrl+right to the next word")
            << QList<int>{Qt::Key_Right | control, Qt::Key_Right | control | shift} << Spot{0, 6}
            << Spot{0, 13};
        QTest::newRow("left collapses a selection to its start")
            << QList<int>{Qt::Key_Down, Qt::Key_Right | shift, Qt::Key_Right | shift, Qt::Key_Left}
            << Spot{1, 0} << Spot{1, 0};
        QTest::newRow("home, shift+end") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right,
            Qt::Key_Home, Qt::Key_End | shift}
                                         << Spot{2, 0} << Spot{2, 16};
    }
    void keysMoveTheCaretAndShiftSelects()
    {
        QFETCH(QList<int>, keys);
        QFETCH(Spot, anchor);
        QFETCH(Spot, caret);
        if (caret.line < 0) // a page down: as many lines as the view shows
            caret.line = m_view->VisibleLines();
        for (int key : keys)
            QTest::keyClick(m_view, Qt::Key(key & ~Qt::KeyboardModifierMask),
                Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QCOMPARE(m_view->Anchor(), anchor);
        QCOMPARE(m_view->Caret(), caret);
        // The caret stays in sight.
        QVERIFY(m_view->TopLine() <= caret.line);
        QVERIFY(caret.line < m_view->TopLine() + m_view->VisibleLines());
    }

    void mouseSelects()
    {
        QWidget* area = m_view->viewport();
        // A click places the caret; a drag selects; Shift+click extends.
        QTest::mouseClick(area, Qt::LeftButton, {}, PointOf(Spot{1, 4}));
        QCOMPARE(m_view->Caret(), (Spot{1, 4}));
        QVERIFY(!m_view->HasSelection());
        QTest::mousePress(area, Qt::LeftButton, {}, PointOf(Spot{0, 6}));
        QTest::mouseMove(area, PointOf(Spot{1, 9}));
        QTest::mouseRelease(area, Qt::LeftButton, {}, PointOf(Spot{1, 9}));
        QCOMPARE(m_view->Anchor(), (Spot{0, 6}));
        QCOMPARE(m_view->Caret(), (Spot{1, 9}));
        QCOMPARE(m_view->SelectedText(), QStringLiteral("Nebrix game Tarn\nStatus of"));
        QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, PointOf(Spot{2, 2}));
        QCOMPARE(m_view->Anchor(), (Spot{0, 6}));
        QCOMPARE(m_view->Caret(), (Spot{2, 2}));
        // A click past a line's end puts the caret at its end.
        QTest::mouseClick(
            area, Qt::LeftButton, {}, QPoint(area->width() - 5, PointOf(Spot{3, 0}).y()));
        QCOMPARE(m_view->Caret(), (Spot{3, 0}));
        // A double-click selects the word under the pointer.
        QTest::mouseDClick(area, Qt::LeftButton, {}, PointOf(Spot{2, 10}));
        QCOMPARE(m_view->SelectedText(), QStringLiteral("Korvath"));
        // A third click selects the line.
        QTest::mouseClick(area, Qt::LeftButton, {}, PointOf(Spot{2, 10}));
        QCOMPARE(m_view->SelectedText(), QStringLiteral("Ixion\t12 Korvath"));
    }

    void dragBeyondTheEdgeScrolls()
    {
        QWidget* area = m_view->viewport();
        QTest::mousePress(area, Qt::LeftButton, {}, PointOf(Spot{1, 0}));
        QTest::mouseMove(area, QPoint(20, area->height() + 30));
        // The view goes on scrolling while the button is held beyond the edge.
        QTRY_VERIFY(m_view->TopLine() > 5);
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(20, area->height() + 30));
        const std::int64_t top = m_view->TopLine();
        QCOMPARE(m_view->Anchor(), (Spot{1, 0}));
        QVERIFY(m_view->Caret().line >= top);
        QTest::qWait(200);
        QCOMPARE(m_view->TopLine(), top); // and stops with the release
    }

    void copyGivesTheReportsCharacters_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C);
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert);
    }
    void copyGivesTheReportsCharacters()
    {
        QFETCH(int, key);
        // CRLF breaks, a control character, a tab and Latin-1 letters: the copy holds the bytes
        // as characters, lines joined by "\n".
        const starfold::LineStore lines("caf\xe9\r\nx\x01y\tz\r\nlast\r\n"s);
        m_view->SetLines(&lines);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(m_view, Qt::Key_Right);
        QTest::keyClick(m_view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(m_view, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(m_view, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), Latin1("af\xe9\nx\x01y\tz"));
        QTest::keyClick(m_view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_view, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), Latin1("caf\xe9\nx\x01y\tz\nlast"));
    }

    // Each new selection is offered to the primary selection without building its text; the
    // text is built when a taker asks, and is the selection's.
    void theSelectionIsOfferedUnbuilt()
    {
        const auto& offers = m_view->Offers;
        // Moves without Shift and clicks select nothing: nothing is offered.
        QTest::keyClick(m_view, Qt::Key_Down);
        QTest::keyClick(m_view, Qt::Key_End);
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, PointOf(Spot{2, 3}));
        QCOMPARE(offers.size(), 0u);
        QTest::keyClick(m_view, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::keyClick(m_view, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(m_view, Qt::Key_A, Qt::ControlModifier);
        QWidget* area = m_view->viewport();
        QTest::mouseClick(area, Qt::LeftButton, {}, PointOf(Spot{1, 0}));
        QTest::mousePress(area, Qt::LeftButton, {}, PointOf(Spot{1, 0}));
        QTest::mouseMove(area, PointOf(Spot{2, 5}));
        QTest::mouseRelease(area, Qt::LeftButton, {}, PointOf(Spot{2, 5}));
        QTest::mouseDClick(area, Qt::LeftButton, {}, PointOf(Spot{0, 8}));
        QCOMPARE(offers.size(), 5u);
        QCOMPARE(m_view->TextBuilds, 0);
        QCOMPARE(offers[0]->From(), (Spot{2, 3}));
        QCOMPARE(offers[0]->To(), (Spot{204, 20}));
        QCOMPARE(offers[2]->From(), (Spot{0, 0}));
        // Asked for, an offer gives the text of its selection, as characters and as UTF-8.
        QCOMPARE(offers[3]->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(offers[3]->text(), QStringLiteral("Status of Players\nIxion"));
        QCOMPARE(m_view->TextBuilds, 1);
        QCOMPARE(offers[4]->text(), m_view->SelectedText());
        QCOMPARE(offers[4]->text(), QStringLiteral("Nebrix"));
        const starfold::LineStore accented("caf\xe9 cr\xe8me\n"s);
        m_view->SetLines(&accented);
        // An offer of the lines shown before gives nothing once others are shown.
        QVERIFY(!offers[4]->hasText());
        QCOMPARE(offers[4]->text(), QString());
        QTest::keyClick(m_view, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(offers.back()->data(QStringLiteral("text/plain")),
            QStringLiteral("caf\u00e9 cr\u00e8me").toUtf8());
    }

    // Where there is a primary selection (under X11, not offscreen), it holds the view's own
    // offer, unbuilt until read, and loses it with a new load.
    void thePrimarySelectionHoldsTheOffer()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection())
            QSKIP("no primary selection on this platform");
        TCountingView view;
        view.SetLines(&m_lines);
        view.SelectAll();
        const QPointer<const TSelectionMime> offer
            = qobject_cast<const TSelectionMime*>(clipboard->mimeData(QClipboard::Selection));
        QVERIFY(offer);
        QCOMPARE(view.TextBuilds, 0);
        QCOMPARE(clipboard->text(QClipboard::Selection), Latin1(Report()).chopped(1));
        QCOMPARE(view.TextBuilds, 1);
        const starfold::LineStore other("other\n"s);
        view.SetLines(&other);
        QVERIFY(offer.isNull());
        QCOMPARE(clipboard->text(QClipboard::Selection), QString());
    }

    // Pressed inside the selection, the mouse drags its text out; released without a move, it
    // places the caret. Pressed elsewhere, it selects as ever.
    void theSelectionDragsOut()
    {
        QWidget* area = m_view->viewport();
        const QPoint inside = PointOf(Spot{1, 4});
        const QPoint away = inside + QPoint(QApplication::startDragDistance() + 2, 0);
        m_view->Select(Spot{0, 6}, Spot{1, 9});
        QTest::mousePress(area, Qt::LeftButton, {}, inside);
        QCOMPARE(m_view->SelectedText(), QStringLiteral("Nebrix game Tarn\nStatus of"));
        QTest::mouseRelease(area, Qt::LeftButton, {}, inside);
        QCOMPARE(m_view->Caret(), (Spot{1, 4}));
        QVERIFY(!m_view->HasSelection());
        QVERIFY(m_view->Drags.isEmpty());

        m_view->Select(Spot{0, 6}, Spot{1, 9});
        const int builtBefore = m_view->TextBuilds;
        QTest::mousePress(area, Qt::LeftButton, {}, inside);
        QTest::mouseMove(area, inside + QPoint(1, 0)); // within the start-drag distance
        QVERIFY(m_view->Drags.isEmpty());
        QTest::mouseMove(area, away);
        QTest::mouseRelease(area, Qt::LeftButton, {}, away);
        QCOMPARE(m_view->Drags.size(), 1);
        QCOMPARE(m_view->Drags[0].buildsAtStart, builtBefore);
        QCOMPARE(m_view->Drags[0].text, QStringLiteral("Nebrix game Tarn\nStatus of"));
        QCOMPARE(m_view->Anchor(), (Spot{0, 6}));
        QCOMPARE(m_view->Caret(), (Spot{1, 9}));

        // Past the selection's end on its last line, and on another line: a new selection.
        for (const Spot from : {Spot{1, 12}, Spot{3, 0}}) {
            m_view->Select(Spot{0, 6}, Spot{1, 9});
            QTest::mousePress(area, Qt::LeftButton, {}, PointOf(from));
            QTest::mouseMove(area, PointOf(Spot{4, 2}));
            QTest::mouseRelease(area, Qt::LeftButton, {}, PointOf(Spot{4, 2}));
            QCOMPARE(m_view->Anchor(), from);
            QCOMPARE(m_view->Caret(), (Spot{4, 2}));
        }
        QCOMPARE(m_view->Drags.size(), 1);
    }

    void contextMenuOffersCopyAndSelectAll()
    {
        QGuiApplication::clipboard()->clear();
        std::unique_ptr<QMenu> menu(m_view->CreateContextMenu());
        auto* copy = menu->findChild<QAction*>(QStringLiteral("Copy"));
        auto* all = menu->findChild<QAction*>(QStringLiteral("SelectAll"));
        QVERIFY(copy && all);
        QCOMPARE(menu->actions(), (QList<QAction*>{copy, all}));
        QVERIFY(copy->text().startsWith(QStringLiteral("&Copy")));
        QVERIFY(all->text().startsWith(QStringLiteral("Select &All")));
        QVERIFY(!copy->isEnabled()); // nothing selected
        all->trigger();
        QCOMPARE(m_view->SelectedText(), m_view->Text());
        menu.reset(m_view->CreateContextMenu());
        menu->findChild<QAction*>(QStringLiteral("Copy"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), Latin1(Report()).chopped(1));
    }

    void screenReadersGetTheTextCaretAndSelection()
    {
        const starfold::LineStore lines("first\r\nsecond \xe9\nthird\r\rnul\0byte\r"s);
        for (const starfold::LineStore* store :
            {static_cast<const starfold::LineStore*>(&m_lines), &lines}) {
            m_view->SetLines(store);
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(m_view);
            QVERIFY(access);
            QVERIFY(access->state().readOnly);
            QAccessibleTextInterface* text = access->textInterface();
            QVERIFY(text);
            const QString expected = m_view->Text();
            QCOMPARE(expected,
                Latin1(store->Text())
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                    .chopped(1));
            QCOMPARE(text->characterCount(), expected.size());
            QCOMPARE(text->text(0, text->characterCount()), expected);
            QCOMPARE(text->cursorPosition(), 0);
            QCOMPARE(text->selectionCount(), 0);
            // The caret and the selection as offsets into that text.
            QTest::keyClick(m_view, Qt::Key_Down);
            QTest::keyClick(m_view, Qt::Key_Right);
            QTest::keyClick(m_view, Qt::Key_Down, Qt::ShiftModifier);
            const int anchor = int(expected.indexOf(QLatin1Char('\n'))) + 2;
            const int caret = int(expected.indexOf(QLatin1Char('\n'), anchor)) + 2;
            QCOMPARE(text->cursorPosition(), caret);
            QCOMPARE(text->selectionCount(), 1);
            int start = -1;
            int end = -1;
            text->selection(0, &start, &end);
            QCOMPARE(start, anchor);
            QCOMPARE(end, caret);
            QCOMPARE(text->text(start, end), m_view->SelectedText());
            // A line at an offset, and a caret set by the reader.
            text->textAtOffset(anchor, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(start, anchor - 1);
            text->setCursorPosition(3);
            QCOMPARE(m_view->Caret(), (Spot{0, 3}));
            QCOMPARE(text->selectionCount(), 0);
        }
    }

    // The caret shows, blinking, only while the view has the focus.
    void theCaretBlinksOnlyWithFocus()
    {
        m_view->Select(Spot{1, 3}, Spot{1, 3});
        const QRect cell = m_view->CellRect(Spot{1, 3});
        const auto caretShown = [this, cell] {
            const QImage image = m_view->viewport()->grab().toImage();
            const QRgb background = m_view->palette().color(QPalette::Base).rgb();
            // The caret's column, below the glyphs' reach at the cell's foot.
            return image.pixel(cell.left(), cell.bottom()) != background;
        };
        QVERIFY(m_view->hasFocus());
        QVERIFY(QApplication::cursorFlashTime() > 0);
        QTRY_VERIFY(caretShown());
        QTRY_VERIFY(!caretShown());
        QTRY_VERIFY(caretShown());
        m_view->clearFocus();
        for (int i = 0; i < 6; ++i) {
            QVERIFY(!caretShown());
            QTest::qWait(QApplication::cursorFlashTime() / 4);
        }
    }

    // Every character paints something in its cell: control characters, DEL, C1 controls
    // and the soft hyphen too.
    void nothingIsInvisible_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::newRow("letter") << QByteArray("x");
        QTest::newRow("NUL") << QByteArray(1, '\0');
        QTest::newRow("escape") << QByteArray("\x1b");
        QTest::newRow("DEL") << QByteArray("\x7f");
        QTest::newRow("C1 control") << QByteArray("\x85");
        QTest::newRow("soft hyphen") << QByteArray("\xad");
    }
    void nothingIsInvisible()
    {
        QFETCH(QByteArray, byte);
        const starfold::LineStore lines("ab" + byte.toStdString() + "cd\n");
        m_view->SetLines(&lines);
        m_view->clearFocus(); // no caret
        const QImage image = m_view->viewport()->grab().toImage();
        const QRect cell = m_view->CellRect(Spot{0, 2}).adjusted(1, 0, -1, 0);
        const QRgb background = m_view->palette().color(QPalette::Base).rgb();
        int marked = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                marked += image.pixel(x, y) != background;
        }
        QVERIFY2(marked > 2, qPrintable(QString::number(marked)));
    }

    // A tab reaches the next multiple of eight columns: the character after each tab is
    // painted in the cell of the column that ColumnOf gives, where the caret stands in front
    // of it, and nothing is painted between the tab and that cell.
    void theCharacterAfterATabIsPaintedAtItsColumn_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("a tab after two characters") << QByteArray("ab\tX");
        QTest::newRow("a tab at a tab stop") << QByteArray("abcdefgh\tX");
        QTest::newRow("a tab one short of a stop, then another") << QByteArray("abcdefg\tX\tY");
        QTest::newRow("two tabs in a row") << QByteArray("\t\tX");
    }
    void theCharacterAfterATabIsPaintedAtItsColumn()
    {
        QFETCH(QByteArray, line);
        const starfold::LineStore lines(line.toStdString() + "\n");
        m_view->SetLines(&lines);
        m_view->clearFocus(); // no caret in the picture
        const QImage image = m_view->viewport()->grab().toImage();
        const QRgb background = m_view->palette().color(QPalette::Base).rgb();
        const auto inkIn = [&](qreal left, qreal right) {
            int marked = 0;
            const QRect row = m_view->CellRect(Spot{0, 0});
            for (int y = row.top(); y <= row.bottom(); ++y) {
                for (int x = qCeil(left); x < qFloor(right); ++x)
                    marked += image.pixel(x, y) != background;
            }
            return marked;
        };
        const starfold::LineColumns columns(lines);
        const qreal origin = m_view->TextOrigin().x();
        const qreal cell = m_view->CellWidth();
        m_view->setFocus();
        for (qsizetype pos = 1; pos < line.size(); ++pos) {
            if (line[pos - 1] != '\t' || line[pos] == '\t')
                continue;
            const auto offset = static_cast<std::size_t>(pos);
            const std::int64_t column = columns.ColumnOf(0, offset);
            QCOMPARE(column % 8, 0);
            // The caret, moved there by keys, stands at that column.
            m_view->Select(Spot{0, 0}, Spot{0, 0});
            for (qsizetype i = 0; i < pos; ++i)
                QTest::keyClick(m_view, Qt::Key_Right);
            QCOMPARE(m_view->Caret(), (Spot{0, offset}));
            const qreal left = origin + static_cast<qreal>(column) * cell;
            QCOMPARE(m_view->CellRect(m_view->Caret()).left(), qFloor(left));
            // The glyph is in that cell, and the tab's stretch before it is blank.
            QVERIFY2(inkIn(left + 1, left + cell - 1) > 2, qPrintable(QString::number(pos)));
            const std::int64_t tabColumn = columns.ColumnOf(0, offset - 1);
            QCOMPARE(inkIn(origin + static_cast<qreal>(tabColumn) * cell + 1, left - 1), 0);
        }
    }

    void scrollRangesAndTheWheel()
    {
        const std::string wide = "a\t\tb" + std::string(300, 'c');
        const starfold::LineStore lines(Report() + wide + "\n");
        m_view->SetLines(&lines);
        // The widest line measured in columns, tabs to multiples of 8.
        QCOMPARE(m_view->horizontalScrollBar()->maximum(), 17 + 300 + 1 - m_view->VisibleColumns());
        QCOMPARE(m_view->verticalScrollBar()->maximum(), 206 - m_view->VisibleLines());
        const QPoint at = m_view->viewport()->rect().center();
        QWheelEvent down(at, m_view->viewport()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view->viewport(), &down);
        QCOMPARE(m_view->TopLine(), QApplication::wheelScrollLines());
        QWheelEvent sideways(at, m_view->viewport()->mapToGlobal(at), {}, QPoint(0, -120),
            Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view->viewport(), &sideways);
        QCOMPARE(m_view->TopLine(), QApplication::wheelScrollLines());
        QVERIFY(m_view->LeftColumn() > 0);
        // Ctrl+wheel zooms.
        const int size = m_view->font().pixelSize();
        QWheelEvent zoom(at, m_view->viewport()->mapToGlobal(at), {}, QPoint(0, 240), Qt::NoButton,
            Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view->viewport(), &zoom);
        QCOMPARE(m_view->font().pixelSize(), size + 2);
        QCOMPARE(m_view->TopLine(), QApplication::wheelScrollLines());
    }

    // A line of a megabyte with tabs: End reaches its last column at once, and a click there
    // finds the byte.
    void longLines()
    {
        std::string line;
        while (line.size() < (1 << 20))
            line += "Drone 12.5\t";
        const starfold::LineStore lines("short\n" + line + "\n");
        m_view->SetLines(&lines);
        const std::int64_t width = starfold::ColumnAfter(line);
        QCOMPARE(m_view->horizontalScrollBar()->maximum(), width + 1 - m_view->VisibleColumns());
        QTest::keyClick(m_view, Qt::Key_Down);
        QTest::keyClick(m_view, Qt::Key_End);
        QCOMPARE(m_view->Caret(), (Spot{1, line.size()}));
        QVERIFY(m_view->LeftColumn() > width - m_view->VisibleColumns() - 1);
        QTest::keyClick(m_view, Qt::Key_Left, Qt::ShiftModifier);
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
            PointOf(Spot{1, line.size() - 11}));
        QCOMPARE(m_view->Caret(), (Spot{1, line.size() - 11}));
        QCOMPARE(m_view->SelectedText(), QStringLiteral("Drone 12.5\t"));
    }
};

QTEST_MAIN(ReportViewTest)
#include "ReportViewTest.moc"
