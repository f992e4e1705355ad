#pragma once

#include "LineStore.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>

class QPoint;
class QRect;
class QWidget;

// The report view as the units that hand its text to others see it: its screen-reader adapter
// and its offers of the selection. The text is the view's lines as Latin-1 characters, joined
// by "\n"; a place in it is a line and a byte offset of that line, and an offset counts the
// characters before a place.
class ReportViewText {
public:
    using Spot = starfold::TextSpot;

    // The widget the text is painted in, whose coordinates CellRect and SpotAt use; it lives as
    // long as the view.
    virtual QWidget* TextViewport() const = 0;

    virtual std::int64_t LineCount() const = 0;
    virtual QString Text() const = 0;
    virtual QString LineText(std::int64_t line) const = 0;
    // The text between two places, in either order.
    virtual QString TextBetween(Spot from, Spot to) const = 0;

    virtual Spot Caret() const = 0;
    virtual bool HasSelection() const = 0;
    virtual Spot SelectionStart() const = 0;
    virtual Spot SelectionEnd() const = 0;
    // Selects from `anchor` to `caret` (a place beyond a line's end stands at its end) and
    // scrolls the caret into view.
    virtual void Select(Spot anchor, Spot caret) = 0;
    // Scrolls a place into view: just far enough, or centred.
    virtual void ScrollTo(Spot spot, bool centre) = 0;

    // The place nearest to a point of the viewport.
    virtual Spot SpotAt(QPoint point) const = 0;
    // The cell of the character at a place, in viewport coordinates.
    virtual QRect CellRect(Spot spot) const = 0;

    // Offsets into Text(), for screen readers.
    virtual std::int64_t CharacterCount() const = 0;
    virtual std::int64_t OffsetOf(Spot spot) const = 0;
    virtual Spot SpotOf(std::int64_t offset) const = 0;

    // Counts the loads: what was taken of the text before the last one no longer holds.
    virtual quint64 Generation() const = 0;

protected:
    ~ReportViewText() = default;
};
