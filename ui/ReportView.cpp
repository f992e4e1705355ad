/*
 * Shows the lines of a borrowed line store as read-only, fixed-pitch text with a caret and one
 * selection. A position is a Spot, a line and a byte offset in it; m_columns turns it into a
 * screen column, m_joined into one running offset for accessibility. Key and mouse handlers work
 * out a Spot and pass it to MoveCaret, which clamps it, scrolls, repaints and sends the signals.
 * SetLines rebuilds both helpers, so it must run again when the lines change. Selections finished
 * by key or mouse are then offered to the primary selection.
 */
#include "ReportView.h"

#include "Latin1.h"
#include "ReportViewAccessible.h"
#include "SelectionOffer.h"
#include "TextSearch.h"
#include "ToInt.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Takes the place of a missing store, so that m_lines is never null.
const starfold::LineStore kNoLines;

// Space around the text, as a text box leaves it.
constexpr int kMargin = 4;

// How the view paints a byte that has no visible Latin-1 character of its own.
enum class StandIn {
    None, // its own character
    Filled, // a C0 control or DEL: its caret-notation letter on a filled cell ("@" for NUL)
    Framed, // a C1 control: the letter of the C0 control 128 below, in a framed cell
};

StandIn StandInFor(unsigned char byte)
{
    if (byte < 0x20 || byte == 0x7f)
        return StandIn::Filled;
    if (byte >= 0x80 && byte < 0xa0)
        return StandIn::Framed;
    return StandIn::None;
}

// The character painted for a byte: its Latin-1 character, a hyphen for the soft hyphen
// (which fonts leave blank), the caret-notation letter of a control character.
QChar PaintedChar(unsigned char byte)
{
    if (byte == 0xad)
        return QLatin1Char('-');
    // Clearing the top bit folds a C1 control onto its C0 partner, and flipping 0x40 gives the
    // letter: 0x09 becomes 0x49 "I", 0x7f becomes 0x3f "?", 0x85 becomes 0x05 and then 0x45 "E".
    if (StandInFor(byte) != StandIn::None)
        return QLatin1Char(static_cast<char>((byte & 0x7f) ^ 0x40));
    return QLatin1Char(static_cast<char>(byte));
}

// Word characters for double-clicks and Ctrl+arrows: Latin-1 letters, digits and '_'.
bool IsWordByte(char c)
{
    // A plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto u = static_cast<unsigned char>(c);
    // In the upper half the two ordinal signs and the micro sign count as letters, and so does
    // everything from 0xc0 except the multiplication and division signs.
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_'
        || u == 0xaa || u == 0xb5 || u == 0xba || (u >= 0xc0 && u != 0xd7 && u != 0xf7);
}

} // namespace

TReportView::TReportView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_lines(&kNoLines)
{
    TReportViewAccessible::Install();
    // With both bars always shown, a change of range cannot alter the viewport's size.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Measured before the scroll bars are set, because their ranges depend on the cell width and
    // line height.
    MeasureFont();
    UpdateScrollBars();
}

TReportView::~TReportView()
{
    // The offer was made from this view, so it is taken back before the view goes; while the
    // application shuts down, the clipboard is left alone.
    if (!QCoreApplication::closingDown())
        WithdrawSelection();
}

// The view keeps only the pointer: the caller keeps the store alive and unchanged while it is
// shown. Null shows an empty text. All state that refers to the old lines is reset here.
void TReportView::SetLines(const starfold::LineStore* lines)
{
    // The lines an offer points into may be gone already: it must not be read from again.
    ++m_generation;
    WithdrawSelection();
    m_lines = lines ? lines : &kNoLines;
    m_columns = starfold::LineColumns(*m_lines);
    m_joined = starfold::JoinedText(*m_lines);
    // Old positions could lie beyond the new lines; the start is valid for any store.
    m_caret = m_anchor = Spot{};
    // -1 means that no column is remembered from vertical moves.
    m_wantedColumn = -1;
    m_dragging = false;
    m_mightDrag = false;
    m_autoScroll.stop();
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    RestartBlink();
    viewport()->update();
    // Sent last, when lines, caret and scroll bars agree, so that a receiver can query the view at
    // once.
    emit linesChanged();
    emit caretMoved();
    emit selectionChanged();
}

// Puts one "\n" between lines and none after the last: "ab" and "c" give "ab\nc".
QString TReportView::Text() const
{
    QString text;
    // One byte becomes one QChar, so the store's size is a close estimate of the capacity.
    text.reserve(static_cast<qsizetype>(m_lines->Text().size()));
    for (std::int64_t i = 0; i < LineCount(); ++i) {
        if (i > 0)
            text.append(QLatin1Char('\n'));
        const std::string_view line = m_lines->Line(i);
        text.append(QLatin1String(line.data(), static_cast<qsizetype>(line.size())));
    }
    return text;
}

QString TReportView::LineText(std::int64_t line) const { return ToQString(m_lines->Line(line)); }

// Takes the two spots in either order and cuts them to the text, so the anchor may lie after the
// caret.
QString TReportView::TextBetween(Spot from, Spot to) const
{
    from = Clamped(from);
    to = Clamped(to);
    if (to < from)
        std::swap(from, to);
    if (LineCount() == 0)
        return QString();
    const std::size_t begin = m_lines->OffsetOf(from);
    const std::size_t end = m_lines->OffsetOf(to);
    // Where every line ends in "\n", the text between is the store's own bytes: one pass.
    if (PlainBreaks())
        return ToQString(std::string_view(m_lines->Text()).substr(begin, end - begin));
    QString text;
    text.reserve(static_cast<qsizetype>(end - begin));
    for (std::int64_t i = from.line; i <= to.line && i < LineCount(); ++i) {
        std::string_view line = m_lines->Line(i);
        // The end is cut first, while to.offset still counts from the start of the line. For 2 to
        // 5 in "abcdef" this leaves "abcde" and then "cde"; the other order would cut at the wrong
        // place.
        if (i == to.line)
            line = line.substr(0, to.offset);
        if (i == from.line)
            line = line.substr(std::min(from.offset, line.size()));
        else
            text.append(QLatin1Char('\n'));
        text.append(QLatin1String(line.data(), static_cast<qsizetype>(line.size())));
    }
    return text;
}

QString TReportView::SelectedText() const { return TextBetween(m_anchor, m_caret); }

// Limits the line first, then the offset by that line's length. An offset equal to the length
// stays, as it is the caret's place after the last character. Without lines the result is the
// default Spot.
TReportView::Spot TReportView::Clamped(Spot spot) const
{
    if (LineCount() == 0)
        return Spot{};
    spot.line = std::clamp<std::int64_t>(spot.line, 0, LineCount() - 1);
    spot.offset = std::min(spot.offset, m_lines->Line(spot.line).size());
    return spot;
}

void TReportView::Select(Spot anchor, Spot caret)
{
    // Set before MoveCaret, so that its signals already see the whole selection.
    m_anchor = Clamped(anchor);
    MoveCaret(caret, true);
}

void TReportView::SelectAll()
{
    if (LineCount() == 0)
        return;
    m_anchor = Spot{};
    // The caret goes to the end of the text, so the view scrolls there.
    MoveCaret(Spot{LineCount() - 1, m_lines->Line(LineCount() - 1).size()}, true);
    ShareSelection();
}

void TReportView::Copy()
{
    // Without a selection the clipboard keeps what it holds. The text is built here at once,
    // unlike the offer in ShareSelection.
    if (HasSelection())
        CopyToClipboard(SelectedText());
}

TSelectionMime* TReportView::CreateSelectionMime() const
{
    return new TSelectionMime(*this, m_anchor, m_caret);
}

// A new selection goes to the primary selection as an offer: nothing is built until another
// program pastes it. An empty one leaves the last offer standing, as text boxes do.
void TReportView::ShareSelection()
{
    if (!HasSelection())
        return;
    TSelectionMime* offer = CreateSelectionMime();
    // Remembered so that WithdrawSelection can name the offer to take back.
    m_offer = offer;
    OfferSelection(offer);
}

void TReportView::OfferSelection(TSelectionMime* offer) { OfferToPrimarySelection(offer); }

void TReportView::WithdrawSelection()
{
    WithdrawFromPrimarySelection(m_offer);
    m_offer = nullptr;
}

// Gives the selected screen columns of a line, the second one excluded, or {0, 0} where the line
// has none. paintEvent draws its band from this and InSelection tests against it.
std::pair<std::int64_t, std::int64_t> TReportView::SelectedColumns(std::int64_t line) const
{
    const Spot from = SelectionStart();
    const Spot to = SelectionEnd();
    if (!HasSelection() || line < from.line || line > to.line || line >= LineCount())
        return {0, 0};
    const std::int64_t first = line == from.line ? m_columns.ColumnOf(line, from.offset) : 0;
    // A line whose break is selected gets one column past its end, so an empty line inside a
    // selection still shows a cell. With "ab" selected from offset 1 into the next line, the range
    // is {1, 3}.
    const std::int64_t last = line == to.line
        ? m_columns.ColumnOf(line, to.offset)
        : m_columns.ColumnOf(line, m_lines->Line(line).size()) + 1;
    return {first, last};
}

// Rounds down to the cell under the point, unlike SpotAt, which looks for the nearest caret place.
bool TReportView::InSelection(QPoint point) const
{
    const QPointF origin = TextOrigin();
    const std::int64_t line = TopLine()
        + static_cast<std::int64_t>(
            std::floor((point.y() - origin.y()) / static_cast<qreal>(m_lineHeight)));
    const std::int64_t column = LeftColumn()
        + static_cast<std::int64_t>(std::floor((point.x() - origin.x()) / m_cellWidth));
    const auto [first, last] = SelectedColumns(line);
    return column >= first && column < last;
}

void TReportView::StartDrag()
{
    // Cleared before the drag runs, so that a release arriving afterwards is not taken for a click
    // that places the caret.
    m_mightDrag = false;
    auto* drag = new QDrag(this);
    drag->setMimeData(CreateSelectionMime());
    // Qt deletes the drag once no drop target may ask for its data any more.
    ExecDrag(drag);
}

// Copying is the one action offered, since the view cannot give its text away by a move.
Qt::DropAction TReportView::ExecDrag(QDrag* drag) { return drag->exec(Qt::CopyAction); }

// Selects the match with the caret at its end, and scrolls only when part of it is out of sight,
// so that stepping through matches on one screen leaves the text still.
void TReportView::ShowMatch(const starfold::TextMatch& match)
{
    const Spot start = Clamped(Spot{match.line, match.offset});
    const Spot end = Clamped(Spot{match.line, match.offset + match.length});
    const std::int64_t top = TopLine();
    const std::int64_t left = LeftColumn();
    // The end is the column after the last character, so it may equal the right edge: with left 0
    // and 80 columns visible, a match on columns 75 to 79 ends at 80 and counts as shown.
    const bool shown = start.line >= top && start.line < top + VisibleLines()
        && m_columns.ColumnOf(start.line, start.offset) >= left
        && m_columns.ColumnOf(end.line, end.offset) <= left + VisibleColumns();
    // Set directly, because MoveCaret would scroll without centring.
    m_anchor = start;
    m_caret = end;
    m_wantedColumn = -1;
    if (!shown) {
        // The end first, then the start: when the match is wider than the view, the second call
        // wins and its beginning shows.
        ScrollTo(end, true);
        ScrollTo(start, true);
    }
    RestartBlink();
    viewport()->update();
    NoteSelection();
}

// The scroll bars hold the scroll position themselves, in lines and columns, not pixels.
std::int64_t TReportView::TopLine() const { return verticalScrollBar()->value(); }

std::int64_t TReportView::LeftColumn() const { return horizontalScrollBar()->value(); }

// Counts whole rows below the top margin: 210 pixels with 14-pixel lines give 206 / 14 = 14. At
// least 1, so that paging moves the caret in a tiny window too.
int TReportView::VisibleLines() const
{
    return std::max(1, (viewport()->height() - kMargin) / m_lineHeight);
}

int TReportView::VisibleColumns() const
{
    return std::max(1, static_cast<int>((viewport()->width() - kMargin) / m_cellWidth));
}

QPointF TReportView::TextOrigin() const { return QPointF(kMargin, kMargin); }

// Gives the caret place nearest to a viewport point. A point above, below or beside the text goes
// to the nearest line and column, which drag selection beyond an edge relies on.
TReportView::Spot TReportView::SpotAt(QPoint point) const
{
    if (LineCount() == 0)
        return Spot{};
    const QPointF origin = TextOrigin();
    const auto row = static_cast<std::int64_t>(
        std::floor((point.y() - origin.y()) / static_cast<qreal>(m_lineHeight)));
    const std::int64_t line = std::clamp<std::int64_t>(TopLine() + row, 0, LineCount() - 1);
    // The added half rounds to the nearer cell edge. With 7-pixel cells and no scrolling, 10
    // pixels into the text give 1.93 and so column 1; 11 pixels give 2.07 and so column 2.
    const auto column = LeftColumn()
        + static_cast<std::int64_t>(std::floor((point.x() - origin.x()) / m_cellWidth + 0.5));
    return Spot{line, m_columns.OffsetAt(line, std::max<std::int64_t>(column, 0))};
}

// The cell in viewport pixels; it lies outside the viewport when the spot is scrolled away.
QRect TReportView::CellRect(Spot spot) const
{
    spot = Clamped(spot);
    const QPointF origin = TextOrigin();
    const std::int64_t column = m_columns.ColumnOf(spot.line, spot.offset);
    const qreal x = origin.x() + static_cast<qreal>(column - LeftColumn()) * m_cellWidth;
    const qreal y = origin.y() + static_cast<qreal>(spot.line - TopLine()) * m_lineHeight;
    // Rounds outwards, so that a fractional cell width loses no pixel when the cell is repainted.
    return QRectF(x, y, m_cellWidth, m_lineHeight).toAlignedRect();
}

// This and the next two methods number the text as one run of joined lines, the numbering
// NoteSelection reports to accessibility.
std::int64_t TReportView::CharacterCount() const { return m_joined.Size(); }

std::int64_t TReportView::OffsetOf(Spot spot) const { return m_joined.OffsetOf(spot); }

TReportView::Spot TReportView::SpotOf(std::int64_t offset) const { return m_joined.SpotAt(offset); }

void TReportView::MeasureFont()
{
    const QFontMetricsF metrics(font());
    m_rawFont = QRawFont::fromFont(font());
    m_glyphs.fill(0);
    for (int byte = 0; byte < 256; ++byte) {
        if (m_rawFont.isValid() && StandInFor(static_cast<unsigned char>(byte)) == StandIn::None) {
            const QList<quint32> found = m_rawFont.glyphIndexesForString(
                QString(PaintedChar(static_cast<unsigned char>(byte))));
            m_glyphs[static_cast<std::size_t>(byte)] = found.isEmpty() ? 0 : found.constFirst();
        }
    }
    // A fixed-pitch font's advance; the painting puts every character at its cell.
    m_cellWidth = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('M')));
    // Cell width and line height are at least 1 because the row and column arithmetic divides by
    // them.
    m_lineHeight = std::max(1, static_cast<int>(std::ceil(metrics.lineSpacing())));
    m_ascent = static_cast<int>(std::ceil(metrics.ascent()));
}

// Has to run after each change of the lines, the font or the viewport's size, as the ranges come
// from all three.
void TReportView::UpdateScrollBars()
{
    const int lines = VisibleLines();
    const int columns = VisibleColumns();
    // The highest value puts the last line at the bottom: 100 lines with 30 visible give 0 to 70.
    // When everything fits, the maximum comes out negative and Qt uses 0.
    verticalScrollBar()->setRange(0, ToInt(LineCount() - lines));
    verticalScrollBar()->setPageStep(lines);
    verticalScrollBar()->setSingleStep(1);
    // One column more than the widest line, for the caret at its end.
    horizontalScrollBar()->setRange(0, ToInt(m_columns.Widest() + 1 - columns));
    horizontalScrollBar()->setPageStep(columns);
    horizontalScrollBar()->setSingleStep(1);
}

// Moves just far enough to show the spot, or puts it near the middle with `centre`. A direction in
// which the spot is already visible does not scroll.
void TReportView::ScrollTo(Spot spot, bool centre)
{
    spot = Clamped(spot);
    const std::int64_t top = TopLine();
    const int lines = VisibleLines();
    if (spot.line < top || spot.line >= top + lines) {
        if (centre)
            verticalScrollBar()->setValue(ToInt(spot.line - lines / 2));
        else if (spot.line < top)
            verticalScrollBar()->setValue(ToInt(spot.line));
        else
            verticalScrollBar()->setValue(ToInt(spot.line - lines + 1));
    }
    const std::int64_t column = m_columns.ColumnOf(spot.line, spot.offset);
    const std::int64_t left = LeftColumn();
    const int columns = VisibleColumns();
    if (column < left || column >= left + columns) {
        if (centre)
            horizontalScrollBar()->setValue(ToInt(column - columns / 2));
        else if (column < left)
            horizontalScrollBar()->setValue(ToInt(column));
        else
            horizontalScrollBar()->setValue(ToInt(column - columns + 1));
    }
}

// Where caret moves by key and mouse end. Without `select` the anchor follows and the selection
// collapses; without `keepColumn` the column remembered for vertical moves is dropped.
void TReportView::MoveCaret(Spot to, bool select, bool keepColumn)
{
    m_caret = Clamped(to);
    if (!select)
        m_anchor = m_caret;
    if (!keepColumn)
        m_wantedColumn = -1;
    ScrollTo(m_caret, false);
    RestartBlink();
    viewport()->update();
    NoteSelection();
}

// Sends both signals at each call, whether or not the selection differs from before.
void TReportView::NoteSelection()
{
    emit caretMoved();
    emit selectionChanged();
    // The running offsets are worked out only while an accessibility client listens.
    if (!QAccessible::isActive())
        return;
    const int caret = ToInt(OffsetOf(m_caret));
    QAccessibleTextCursorEvent moved(this, caret);
    QAccessible::updateAccessibility(&moved);
    QAccessibleTextSelectionEvent selected(
        this, ToInt(OffsetOf(SelectionStart())), ToInt(OffsetOf(SelectionEnd())));
    // In a selection made backwards the caret is at the start, so its place is told apart from the
    // range.
    selected.setCursorPosition(caret);
    QAccessible::updateAccessibility(&selected);
}

// Shows the caret at once and starts its period anew, so that it stays visible while it moves.
void TReportView::RestartBlink()
{
    m_caretOn = hasFocus();
    const int flash = QApplication::cursorFlashTime();
    // The flash time covers on and off together, so 1000 ms toggles every 500. Below 2 the system
    // wants no blinking: the timer stops and the caret stays on.
    if (hasFocus() && flash >= 2)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

// Looks at the byte before the spot, so a spot just after a word belongs to it, and never leaves
// the line. In "ab cd" offset 4 gives 3, and 3 stays.
TReportView::Spot TReportView::WordStart(Spot spot) const
{
    spot = Clamped(spot);
    const std::string_view line = m_lines->Line(spot.line);
    while (spot.offset > 0 && IsWordByte(line[spot.offset - 1]))
        --spot.offset;
    return spot;
}

// Looks at the byte at the spot: in "ab cd" offset 3 gives 5, and 2 stays.
TReportView::Spot TReportView::WordEnd(Spot spot) const
{
    spot = Clamped(spot);
    const std::string_view line = m_lines->Line(spot.line);
    while (spot.offset < line.size() && IsWordByte(line[spot.offset]))
        ++spot.offset;
    return spot;
}

// The items are enabled for the state at this moment, so each request builds a new menu.
QMenu* TReportView::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    // The part after the tab shows in the shortcut column; the keys themselves are handled in
    // keyPressEvent.
    QAction* copy = menu->addAction(QStringLiteral("&Copy") + QLatin1Char('\t')
        + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    copy->setObjectName(QStringLiteral("Copy"));
    copy->setEnabled(HasSelection());
    connect(copy, &QAction::triggered, this, &TReportView::Copy);
    QAction* all = menu->addAction(QStringLiteral("Select &All") + QLatin1Char('\t')
        + QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText));
    all->setObjectName(QStringLiteral("SelectAll"));
    all->setEnabled(LineCount() > 0);
    connect(all, &QAction::triggered, this, &TReportView::SelectAll);
    return menu;
}

bool TReportView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Copy and Select All belong to the view while it has the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt send these keys to keyPressEvent instead of firing a
        // shortcut elsewhere in the window. The test has to match the one there.
        if (key == QKeySequence::Copy || key == QKeySequence::SelectAll
            || (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ControlModifier)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// Draws the columns from `left` up to but excluding `right` in the painter's current pen; `paper`
// colours the letters on filled cells.
void TReportView::PaintLine(QPainter& painter, const QColor& paper, std::int64_t line, qreal y,
    std::int64_t left, std::int64_t right) const
{
    const std::string_view text = m_lines->Line(line);
    std::size_t pos = m_columns.OffsetAt(line, left);
    // Read back from the byte found, because `left` can fall inside a tab, which starts at another
    // column.
    std::int64_t column = m_columns.ColumnOf(line, pos);
    const qreal baseline = y + m_ascent;
    const qreal x0 = TextOrigin().x();
    const auto xOf
        = [&](std::int64_t at) { return x0 + static_cast<qreal>(at - left) * m_cellWidth; };
    // The glyphs of the visible characters, each at its cell: no text layout, and the columns
    // stay exact however long the line.
    QList<quint32> glyphs;
    QList<QPointF> places;
    glyphs.reserve(right - left + 1);
    places.reserve(right - left + 1);
    for (; pos < text.size() && column < right; ++pos) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte == '\t') {
            // A tab paints nothing and skips the single-column step below: it goes straight to the
            // next stop.
            column = starfold::NextTabStop(column);
            continue;
        }
        const StandIn standIn = StandInFor(byte);
        if (standIn != StandIn::None) {
            // A cell of its own, marked, so that no byte is invisible.
            const QRectF cell(xOf(column), y, m_cellWidth, m_lineHeight);
            // Kept to be put back after the letter, since later characters and the glyph run use
            // the pen.
            const QColor ink = painter.pen().color();
            if (standIn == StandIn::Filled) {
                painter.fillRect(cell.adjusted(0, 1, 0, -1), ink);
                painter.setPen(paper);
            } else {
                // Half a pixel inwards, so that the one-pixel frame stays within its cell.
                painter.drawRect(cell.adjusted(0.5, 1.5, -0.5, -1.5));
            }
            painter.drawText(QPointF(xOf(column), baseline), QString(PaintedChar(byte)));
            painter.setPen(ink);
        } else if (byte != ' ' && m_glyphs[byte] != 0) {
            glyphs.append(m_glyphs[byte]);
            places.append(QPointF(xOf(column), baseline));
        } else if (byte != ' ') {
            // A character the font lacks: the painter finds another font for it.
            painter.drawText(QPointF(xOf(column), baseline), QString(PaintedChar(byte)));
        }
        ++column;
    }
    if (glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(places);
    // The places are already viewport positions, hence the zero origin.
    painter.drawGlyphRun(QPointF(0, 0), run);
}

// Paints every visible row, whatever region was asked for. A selected stretch is painted a second
// time over the first, in the highlight colours.
void TReportView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(viewport());
    const QPalette& colors = palette();
    const std::int64_t top = TopLine();
    const std::int64_t left = LeftColumn();
    // VisibleColumns counts whole cells; the extra ones cover a cell cut off by the right edge, as
    // the extra row below does at the bottom.
    const std::int64_t right = left + VisibleColumns() + 2;
    const QPointF origin = TextOrigin();
    const int rows = VisibleLines() + 1;
    for (int row = 0; row < rows && top + row < LineCount(); ++row) {
        const std::int64_t line = top + row;
        const qreal y = origin.y() + row * m_lineHeight;
        painter.setPen(colors.color(QPalette::Text));
        PaintLine(painter, colors.color(QPalette::Base), line, y, left, right);
        const auto [first, last] = SelectedColumns(line);
        // Limits the band to the painted columns. With left 10 and right 92, {5, 20} becomes 10 to
        // 20, while {0, 5} becomes 10 to 10 and is skipped.
        const std::int64_t a = std::clamp(first, left, right);
        const std::int64_t b = std::clamp(last, left, right);
        if (a >= b)
            continue;
        const QRectF band(origin.x() + static_cast<qreal>(a - left) * m_cellWidth, y,
            static_cast<qreal>(b - a) * m_cellWidth, m_lineHeight);
        painter.save();
        // The line is drawn again whole and clipped, so the glyphs stay where they were and just
        // the colours change.
        painter.setClipRect(band);
        painter.fillRect(band, colors.color(QPalette::Highlight));
        painter.setPen(colors.color(QPalette::HighlightedText));
        PaintLine(painter, colors.color(QPalette::Highlight), line, y, left, right);
        painter.restore();
    }
    // Drawn last, so that the highlight does not cover the caret.
    if (m_caretOn && hasFocus() && LineCount() > 0) {
        const QRect cell = CellRect(m_caret);
        painter.fillRect(
            QRect(cell.left(), cell.top(), 1, cell.height()), colors.color(QPalette::Text));
    }
}

void TReportView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A larger viewport lowers the maxima, and a bar beyond its new maximum moves back to it.
    UpdateScrollBars();
}

void TReportView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Cell sizes first, then the ranges that depend on them. A zoom by Ctrl+wheel arrives here
        // through setFont.
        MeasureFont();
        UpdateScrollBars();
        viewport()->update();
    } else if (event->type() == QEvent::PaletteChange
        || event->type() == QEvent::ActivationChange) {
        // The palette can hold other colours for an inactive window, so activation repaints too.
        viewport()->update();
    }
}

// Works out a target spot for the key and hands it to MoveCaret at the end, with Shift keeping the
// anchor. Keys that copy, select all or only scroll return early; unknown ones are ignored, so
// that the parent gets them.
void TReportView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        SelectAll();
        return;
    }
    if (event == QKeySequence::Copy
        || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier)) {
        Copy();
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const Spot caret = Clamped(m_caret);
    const std::int64_t lastLine = std::max<std::int64_t>(LineCount() - 1, 0);
    const auto lineSize = [this](std::int64_t line) { return m_lines->Line(line).size(); };
    // Up and down keep the column the caret had before the first vertical move.
    const auto toLine = [&](std::int64_t line) {
        // The first of a run of vertical moves records the column, and MoveCaret keeps it while
        // `vertical` is true, so passing through a short line does not lose it.
        if (m_wantedColumn < 0)
            m_wantedColumn = m_columns.ColumnOf(caret.line, caret.offset);
        line = std::clamp<std::int64_t>(line, 0, lastLine);
        return Spot{line, m_columns.OffsetAt(line, m_wantedColumn)};
    };
    Spot to = caret;
    bool vertical = false;
    switch (event->key()) {
    case Qt::Key_Left:
        // A plain arrow key drops the selection at its near edge instead of moving a step.
        if (!shift && HasSelection() && !control) {
            to = SelectionStart();
        } else if (control) {
            // To the start of this or the previous word.
            to = caret;
            const std::string_view line = m_lines->Line(to.line);
            // Skips blanks and punctuation, then WordStart takes the word: from offset 4 in "ab,
            // cd" the scan stops at 2 and WordStart gives 0.
            while (to.offset > 0 && !IsWordByte(line[to.offset - 1]))
                --to.offset;
            // Only a caret that began at offset 0 goes on to the previous line; one inside leading
            // blanks stops at the line's start first.
            if (to.offset == 0 && caret.offset == 0 && to.line > 0)
                to = Spot{to.line - 1, lineSize(to.line - 1)};
            else
                to = WordStart(to);
        } else if (caret.offset > 0) {
            to.offset = caret.offset - 1;
        } else if (caret.line > 0) {
            to = Spot{caret.line - 1, lineSize(caret.line - 1)};
        }
        break;
    case Qt::Key_Right:
        if (!shift && HasSelection() && !control) {
            to = SelectionEnd();
        } else if (control) {
            // To the start of the next word.
            const std::string_view line = m_lines->Line(caret.line);
            if (caret.offset >= line.size() && caret.line < lastLine) {
                to = Spot{caret.line + 1, 0};
            } else {
                // In "ab, cd" offset 0 gives word end 2, and the loop goes on to 4. After the last
                // word it stops at the end of the line.
                to = WordEnd(caret);
                while (to.offset < line.size() && !IsWordByte(line[to.offset]))
                    ++to.offset;
            }
        } else if (caret.offset < lineSize(caret.line)) {
            to.offset = caret.offset + 1;
        } else if (caret.line < lastLine) {
            to = Spot{caret.line + 1, 0};
        }
        break;
    case Qt::Key_Up:
        if (control) {
            // Scrolls by a line and leaves the caret where it is in the text.
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return;
        }
        to = caret.line > 0 ? toLine(caret.line - 1) : caret;
        vertical = true;
        break;
    case Qt::Key_Down:
        if (control) {
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return;
        }
        to = caret.line < lastLine ? toLine(caret.line + 1) : caret;
        vertical = true;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int page = VisibleLines();
        const int step = event->key() == Qt::Key_PageUp ? -page : page;
        to = toLine(caret.line + step);
        // The view moves by the same step as the caret, which so keeps its row; MoveCaret scrolls
        // further only if the caret is still out of sight.
        verticalScrollBar()->setValue(ToInt(TopLine() + step));
        vertical = true;
        break;
    }
    case Qt::Key_Home:
        to = control ? Spot{} : Spot{caret.line, 0};
        break;
    case Qt::Key_End:
        to = control ? Spot{lastLine, lineSize(lastLine)} : Spot{caret.line, lineSize(caret.line)};
        break;
    default:
        event->ignore();
        return;
    }
    MoveCaret(to, shift, vertical);
    if (shift)
        ShareSelection();
}

void TReportView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    // A third click soon after a double-click, where it was, selects the line.
    if (m_doubleClick.isValid() && m_doubleClick.elapsed() < QApplication::doubleClickInterval()
        && (point - m_doubleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
        // Used up, so that a fourth click counts as an ordinary press.
        m_doubleClick.invalidate();
        const Spot spot = SpotAt(point);
        Select(Spot{spot.line, 0}, Spot{spot.line, m_lines->Line(spot.line).size()});
        ShareSelection();
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // A press inside the selection may drag it out; the release without a move places the
    // caret.
    if (!shift && InSelection(point)) {
        // The caret stays for now, since moving it would collapse the selection that may be
        // dragged.
        m_mightDrag = true;
        m_pressPoint = point;
        return;
    }
    // With Shift the anchor stays, so the click extends the selection.
    MoveCaret(SpotAt(point), shift);
    m_dragging = true;
    m_dragPoint = point;
}

void TReportView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_mightDrag && (event->buttons() & Qt::LeftButton)) {
        // A small tremble remains a click. At a drag distance of 10, 6 pixels across and 4 down
        // are enough to start.
        if ((event->position().toPoint() - m_pressPoint).manhattanLength()
            >= QApplication::startDragDistance())
            StartDrag();
        return;
    }
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    // Kept for timerEvent, which repeats the move while the pointer rests outside.
    m_dragPoint = event->position().toPoint();
    // Beyond an edge, a timer goes on scrolling while the button is held.
    if (viewport()->rect().contains(m_dragPoint))
        m_autoScroll.stop();
    else if (!m_autoScroll.isActive())
        m_autoScroll.start(50, this);
    MoveCaret(SpotAt(m_dragPoint), true);
}

void TReportView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_mightDrag) {
        m_mightDrag = false;
        // No drag came of the press, so it acts as a click after all and clears the selection.
        MoveCaret(SpotAt(m_pressPoint), false);
        return;
    }
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    m_autoScroll.stop();
    // Offered once at the release, not at each move of the drag.
    ShareSelection();
}

void TReportView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Time and place are kept for mousePressEvent, which recognises a third click by them.
    m_doubleClick.start();
    m_doubleClickPoint = event->position().toPoint();
    const Spot spot = SpotAt(event->position().toPoint());
    Spot start = WordStart(spot);
    Spot end = WordEnd(spot);
    if (start == end && end.offset < m_lines->Line(end.line).size())
        ++end.offset; // no word here: the character itself
    Select(start, end);
    // Moves before the release then leave the word selection as it is.
    m_dragging = false;
    m_mightDrag = false;
    ShareSelection();
}

void TReportView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+wheel zooms, a pixel of font size a notch, as a read-only text box does.
        m_zoomRest += delta.y();
        // A notch is 120 units, and the rest is kept: three turns of 50 add up to 150, one step
        // with 30 left over.
        const int steps = m_zoomRest / 120;
        m_zoomRest -= steps * 120;
        QFont zoomed = font();
        // A font sized in points has a pixel size of -1 and is not zoomed.
        if (steps != 0 && zoomed.pixelSize() > 0) {
            zoomed.setPixelSize(std::clamp(zoomed.pixelSize() + steps, 4, 200));
            setFont(zoomed);
        }
        event->accept();
        return;
    }
    const bool sideways = delta.x() != 0 || (event->modifiers() & Qt::ShiftModifier);
    const int amount = delta.x() != 0 ? delta.x() : delta.y();
    const int lines = QApplication::wheelScrollLines();
    // Fractions of a notch add up until they make a whole step.
    int& rest = sideways ? m_sideWheelRest : m_wheelRest;
    // At 3 lines a notch, 120 units add 360 and scroll 3 lines, or 6 columns sideways. Small turns
    // of 15 add 45 each, so the third reaches 135: one line, with 15 left.
    rest += amount * lines * (sideways ? 2 : 1);
    const int steps = rest / 120;
    rest -= steps * 120;
    QScrollBar* bar = sideways ? horizontalScrollBar() : verticalScrollBar();
    // A turn away from the user is positive and leads towards the top, hence the minus.
    bar->setValue(bar->value() - steps);
    event->accept();
}

void TReportView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
    viewport()->update();
}

void TReportView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_blink.stop();
    // The caret is hidden without the focus; the selection stays and is still painted.
    m_caretOn = false;
    viewport()->update();
}

void TReportView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_caretOn = !m_caretOn;
        // Repaints just the caret's cell, with a pixel to spare on either side.
        viewport()->update(CellRect(m_caret).adjusted(-1, 0, 1, 0));
    } else if (event->timerId() == m_autoScroll.timerId()) {
        // The last move has scrolled the view, so the same pointer position now names a farther
        // spot and the scrolling goes on until the button is released.
        if (m_dragging)
            MoveCaret(SpotAt(m_dragPoint), true);
        else
            m_autoScroll.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void TReportView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TReportView::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    // The distances count columns and lines, not pixels, and painting reads the bars afresh, so a
    // full repaint takes the place of shifting the picture.
    viewport()->update();
}
