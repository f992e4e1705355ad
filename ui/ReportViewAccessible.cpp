/*
 * Answers a screen reader's questions about a report view by translating between Qt's flat int
 * offsets and the view's spots of line and byte. Qt reaches the adapter through the factory, then
 * asks it for the text interface. Offset and Spot do the translation, and the adapter keeps no
 * text, caret or selection of its own: it asks the view each time. Queries for the text around an
 * offset pick one line and, for units smaller than a line, let Qt's inherited boundary code search
 * a copy of it.
 */
#include "ReportViewAccessible.h"

#include "ReportViewText.h"
#include "ToInt.h"

#include <QWidget>

#include <utility>

namespace {

// One line's text under the text interface, so that Qt's own boundary rules apply to it.
class LineText : public QAccessibleTextInterface {
public:
    explicit LineText(QString text)
        : m_text(std::move(text))
    {
    }
    // Qt's inherited boundary functions work from the text and its length, so caret, selection and
    // geometry are stubs here.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    // The end is exclusive: text(2, 5) gives three characters.
    QString text(int start, int end) const override { return m_text.mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(m_text.size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = *end = -1;
        return QString();
    }

private:
    QString m_text;
};

} // namespace

TReportViewAccessible::TReportViewAccessible(QWidget* widget, ReportViewText& text)
    : QAccessibleWidget(widget, QAccessible::EditableText)
    , m_text(&text)
{
}

QAccessibleInterface* TReportViewAccessible::Factory(const QString& key, QObject* object)
{
    // Qt tries the class names up the inheritance chain, so a subclass of the view also arrives
    // here under this key.
    if (key != QLatin1String("TReportView") || !object || !object->isWidgetType())
        return nullptr;
    // A cast across to the view's second base class, which needs the run-time type; an object
    // without that base gives null and so gets no adapter.
    auto* text = dynamic_cast<ReportViewText*>(object);
    return text ? new TReportViewAccessible(static_cast<QWidget*>(object), *text) : nullptr;
}

void TReportViewAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

int TReportViewAccessible::Offset(starfold::TextSpot spot) const
{
    return ToInt(View()->OffsetOf(spot));
}

starfold::TextSpot TReportViewAccessible::Spot(int offset) const { return View()->SpotOf(offset); }

void* TReportViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface is the second base, at its own address within the object. The cast must
    // come before the conversion to void*, or Qt would read the wrong base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TReportViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The role passed to the base class is EditableText, so these flags are what tell a reader
    // that the text can be selected but not typed into.
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString TReportViewAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return View()->Text();
    return QAccessibleWidget::text(kind);
}

void TReportViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The view has a single selection, index 0; for another index, or with nothing selected, both
    // offsets stay 0.
    if (selectionIndex != 0 || !View()->HasSelection())
        return;
    *startOffset = Offset(View()->SelectionStart());
    *endOffset = Offset(View()->SelectionEnd());
}

int TReportViewAccessible::selectionCount() const { return View()->HasSelection() ? 1 : 0; }

void TReportViewAccessible::addSelection(int startOffset, int endOffset)
{
    // With only one selection to hold, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void TReportViewAccessible::removeSelection(int selectionIndex)
{
    // Collapses the selection onto the caret, which stays where it is.
    if (selectionIndex == 0)
        View()->Select(View()->Caret(), View()->Caret());
}

void TReportViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The start becomes the anchor and the end the caret, so a start of 9 with an end of 4 asks
    // for a backward selection.
    if (selectionIndex == 0)
        View()->Select(Spot(startOffset), Spot(endOffset));
}

int TReportViewAccessible::cursorPosition() const { return Offset(View()->Caret()); }

void TReportViewAccessible::setCursorPosition(int position)
{
    const starfold::TextSpot spot = Spot(position);
    View()->Select(spot, spot);
}

QString TReportViewAccessible::text(int startOffset, int endOffset) const
{
    return View()->TextBetween(Spot(startOffset), Spot(endOffset));
}

QString TReportViewAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const
{
    return AroundOffset(offset, boundary, startOffset, endOffset, 0);
}

QString TReportViewAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const
{
    return AroundOffset(offset, boundary, startOffset, endOffset, -1);
}

QString TReportViewAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const
{
    return AroundOffset(offset, boundary, startOffset, endOffset, 1);
}

int TReportViewAccessible::characterCount() const { return ToInt(View()->CharacterCount()); }

QRect TReportViewAccessible::characterRect(int offset) const
{
    const QRect cell = View()->CellRect(Spot(offset));
    // The cell is in viewport coordinates, while accessibility clients expect screen coordinates;
    // only the corner needs mapping.
    return QRect(View()->TextViewport()->mapToGlobal(cell.topLeft()), cell.size());
}

int TReportViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = View()->TextViewport()->mapFromGlobal(point);
    // Points over the scroll bars or frame are not text, so they are turned away before the view
    // looks for a spot.
    if (!View()->TextViewport()->rect().contains(local))
        return -1;
    return Offset(View()->SpotAt(local));
}

void TReportViewAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The start goes last so that it wins when the range is too large to show whole.
    View()->ScrollTo(Spot(endIndex), false);
    View()->ScrollTo(Spot(startIndex), false);
}

QString TReportViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // The whole text is one run without attributes. An offset equal to the length still counts as
    // inside it.
    if (offset < 0 || offset > *endOffset)
        *startOffset = *endOffset = -1;
    return QString();
}

QString TReportViewAccessible::AroundOffset(int offset, QAccessible::TextBoundaryType boundary,
    int* startOffset, int* endOffset, int direction) const
{
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    if (offset < 0 || offset > count)
        return QString();
    if (boundary == QAccessible::NoBoundary) {
        // The whole text is the unit here, so nothing lies before or after it.
        if (direction != 0)
            return QString();
        *startOffset = 0;
        *endOffset = count;
        return text(0, count);
    }
    std::int64_t line = Spot(offset).line;
    // Only line and paragraph units move to a neighbouring line; smaller units are sought within
    // the offset's own line and never cross its break.
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary)
        line += direction;
    // Stepping back from the first line or on from the last leaves both offsets at -1.
    if (line < 0 || line >= View()->LineCount())
        return QString();
    const int lineStart = Offset(starfold::TextSpot{line, 0});
    // The line with its line break, as the text holds it.
    QString lineText = View()->LineText(line);
    if (line + 1 < View()->LineCount())
        lineText.append(QLatin1Char('\n'));
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
        *startOffset = lineStart;
        *endOffset = lineStart + static_cast<int>(lineText.size());
        return lineText;
    }
    const LineText local(lineText);
    // In "ab\ncde", offset 4 is position 1 of "cde"; the word found there at 0 to 3 is reported as
    // 3 to 6.
    const int at = offset - lineStart;
    QString found;
    if (direction < 0)
        found = local.textBeforeOffset(at, boundary, startOffset, endOffset);
    else if (direction > 0)
        found = local.textAfterOffset(at, boundary, startOffset, endOffset);
    else
        found = local.textAtOffset(at, boundary, startOffset, endOffset);
    // A -1 means nothing was found and must not be shifted: with a line start of 3 it would turn
    // into 2, a valid offset.
    if (*startOffset >= 0) {
        *startOffset += lineStart;
        *endOffset += lineStart;
    }
    return found;
}
