#pragma once

#include "JoinedText.h"
#include "LineStore.h"
#include "ReportViewText.h"
#include "TextColumns.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPoint>
#include <QPointer>
#include <QRawFont>

#include <array>
#include <cstdint>
#include <utility>

namespace starfold {
struct TextMatch;
}

class QDrag;
class QMenu;
class TSelectionMime;

// The report view: a read-only, fixed-pitch, unwrapped view of a line store that paints only
// the visible lines, straight from the store's bytes. Each byte shows as its Latin-1
// character, control characters as marked cells, and a tab reaches the next multiple of
// eight columns. The view keeps a caret and a selection (a line and a byte offset each),
// moved by keys and mouse as in a read-only text box; it copies the report's own
// characters, lines joined by "\n", and gives its text to screen readers.
class TReportView : public QAbstractScrollArea, public ReportViewText {
    Q_OBJECT
public:
    using Spot = starfold::TextSpot;

    explicit TReportView(QWidget* parent = nullptr);
    ~TReportView() override;

    // Shows `lines` from the top, with the caret at the start and nothing selected. The
    // store must outlive its use; call again after every change to it.
    void SetLines(const starfold::LineStore* lines);
    const starfold::LineStore& Lines() const { return *m_lines; }

    QWidget* TextViewport() const final { return viewport(); }
    std::int64_t LineCount() const final { return m_lines->Count(); }
    // The text the view gives out: the lines as Latin-1 characters, joined by "\n".
    QString Text() const final;
    QString LineText(std::int64_t line) const final;
    QString SelectedText() const;
    QString TextBetween(Spot from, Spot to) const override;

    Spot Caret() const final { return m_caret; }
    Spot Anchor() const { return m_anchor; }
    bool HasSelection() const final { return m_caret != m_anchor; }
    Spot SelectionStart() const final { return std::min(m_anchor, m_caret); }
    Spot SelectionEnd() const final { return std::max(m_anchor, m_caret); }

    void Select(Spot anchor, Spot caret) final;
    void SelectAll();
    // Copies the selection's text to the clipboard.
    void Copy();
    // The selection as data for the primary selection and drags, its text built only when
    // asked for. The caller owns it.
    TSelectionMime* CreateSelectionMime() const;
    quint64 Generation() const final { return m_generation; }
    // Selects a match and scrolls it into view, centred when it was off screen.
    void ShowMatch(const starfold::TextMatch& match);
    void ScrollTo(Spot spot, bool centre) final;
    // The context menu: Copy and Select All. The caller owns it.
    QMenu* CreateContextMenu();

    // The first line and column shown.
    std::int64_t TopLine() const;
    std::int64_t LeftColumn() const;
    // Whole lines and columns that fit in the view.
    int VisibleLines() const;
    int VisibleColumns() const;

    // Where the text begins in the viewport, and the size of one character cell.
    QPointF TextOrigin() const;
    qreal CellWidth() const { return m_cellWidth; }
    int LineHeight() const { return m_lineHeight; }
    Spot SpotAt(QPoint point) const final;
    QRect CellRect(Spot spot) const final;

    // A binary search each.
    std::int64_t CharacterCount() const final;
    std::int64_t OffsetOf(Spot spot) const final;
    Spot SpotOf(std::int64_t offset) const final;

signals:
    // The view shows a new store's lines (after SetLines).
    void linesChanged();
    void caretMoved();
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Hands a new offer of the selection to the primary selection, which takes it over and
    // drops the one before; without a primary selection the offer is deleted.
    virtual void OfferSelection(TSelectionMime* offer);
    // Runs a drag of the selection out of the view.
    virtual Qt::DropAction ExecDrag(QDrag* drag);

private:
    const starfold::LineStore* m_lines;
    starfold::LineColumns m_columns;
    starfold::JoinedText m_joined; // offsets into Text()
    Spot m_caret;
    Spot m_anchor;
    std::int64_t m_wantedColumn = -1; // the column vertical moves keep, or -1
    qreal m_cellWidth = 1;
    int m_lineHeight = 1;
    int m_ascent = 0;
    QRawFont m_rawFont; // the font's own glyphs, painted without text layout
    std::array<quint32, 256> m_glyphs{}; // the glyph of each byte's character, 0 for none
    bool m_caretOn = false;
    QBasicTimer m_blink;
    QBasicTimer m_autoScroll;
    QPoint m_dragPoint;
    bool m_dragging = false;
    bool m_mightDrag = false; // pressed inside the selection: a move drags it, a release places
    QPoint m_pressPoint;
    quint64 m_generation = 0;
    QPointer<QMimeData> m_offer; // the last offer to the primary selection, while it lives
    int m_wheelRest = 0;
    int m_sideWheelRest = 0;
    int m_zoomRest = 0;
    QElapsedTimer m_doubleClick; // since the last double-click, for a third click
    QPoint m_doubleClickPoint;

    void MeasureFont();
    void UpdateScrollBars();
    // Every line ends in one byte: offsets in the store's text are the view's text offsets.
    bool PlainBreaks() const { return !m_lines->HasCarriageReturn(); }
    Spot Clamped(Spot spot) const;
    void MoveCaret(Spot to, bool select, bool keepColumn = false);
    void RestartBlink();
    void ShareSelection();
    void WithdrawSelection();
    // The columns [first, last) of a line that the selection covers, its line break as one
    // more cell: where it is painted.
    std::pair<std::int64_t, std::int64_t> SelectedColumns(std::int64_t line) const;
    bool InSelection(QPoint point) const;
    void StartDrag();
    void NoteSelection();
    // Paints the columns from `left` to `right` of a line in the painter's pen, stand-ins for
    // control characters on `paper`.
    void PaintLine(QPainter& painter, const QColor& paper, std::int64_t line, qreal y,
        std::int64_t left, std::int64_t right) const;
    Spot WordStart(Spot spot) const;
    Spot WordEnd(Spot spot) const;
};
