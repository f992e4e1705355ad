#pragma once

#include "LineStore.h"

#include <QAccessibleWidget>

class ReportViewText;

// The report view's screen-reader adapter: its text, caret and selection through
// QAccessibleTextInterface, as character offsets into the text the view gives out (lines
// joined by "\n"). Qt creates it through Factory, which the view installs.
class TReportViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The adapter of `widget`, a view whose text is `text`.
    TReportViewAccessible(QWidget* widget, ReportViewText& text);

    // Qt's accessibility factory: an adapter for a TReportView, else null.
    static QAccessibleInterface* Factory(const QString& key, QObject* object);
    // Installs Factory, once per program.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    // The text around an offset, taken from its own line: a line of the report is the
    // widest unit any boundary needs, and no call reads the whole report.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    ReportViewText* View() const { return m_text; }
    int Offset(starfold::TextSpot spot) const;
    starfold::TextSpot Spot(int offset) const;
    // textAtOffset (direction 0), textBeforeOffset (-1) and textAfterOffset (1).
    QString AroundOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset, int direction) const;

    ReportViewText* m_text;
};
