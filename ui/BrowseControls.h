#pragma once

#include "Latin1.h"
#include "Records.h"
#include "TextGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QString>

// Controls that the three browse dialogs share.

// A label that shows a figure or a report word; named `name`, showing `text` until a
// handler writes it. Report words are shown as they stand, never as markup.
inline QLabel* NewValueLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// An unnamed label that titles a control.
inline QLabel* NewTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A text grid named `name`, about five rows high.
inline TextGrid* NewGrid(const QString& name, int columns, QWidget* parent)
{
    auto* grid = new TextGrid(columns, parent);
    grid->setObjectName(name);
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() + 5 * TextGrid::kRowHeight
        + 2 * grid->frameWidth());
    return grid;
}

// A number as the dialogs show it: seven characters wide, two decimals unless told.
inline QString Shown(starfold::Real value, int decimals = 2)
{
    return ToQString(starfold::FormatReal(value, 7, decimals));
}

// The selectors: pick-only drop-down lists whose entries stay sorted.

// A pick-only drop-down list named `name`. Only the user's picks emit QComboBox::activated,
// so the dialogs run their change handlers on that signal alone.
inline QComboBox* NewSelector(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// The selectors' order: letter case aside first, then by case, so that it does not depend on
// the user's locale.
inline bool SelectorLess(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

// Inserts text at its sorted place, after the entries equal to it; duplicates are kept.
inline void AddSorted(QComboBox& box, const QString& text)
{
    int low = 0;
    int high = box.count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (SelectorLess(text, box.itemText(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    box.insertItem(low, text);
}

// Refills a selector: Clear, then Add each name. However the filling ends, normally or by an
// error part way, the selector then selects the entry it selected before when it still has
// it, else its first entry.
class SelectorRefill {
public:
    explicit SelectorRefill(QComboBox& box)
        : m_box(box)
        , m_hadSelection(box.currentIndex() >= 0)
        , m_selected(box.currentText())
    {
        m_box.clear();
    }

    SelectorRefill(const SelectorRefill&) = delete;
    SelectorRefill& operator=(const SelectorRefill&) = delete;

    ~SelectorRefill()
    {
        const int kept = m_hadSelection
            ? m_box.findText(m_selected, Qt::MatchExactly | Qt::MatchCaseSensitive)
            : -1;
        m_box.setCurrentIndex(kept >= 0 ? kept : (m_box.count() > 0 ? 0 : -1));
    }

    void Add(const QString& name) { AddSorted(m_box, name); }

private:
    QComboBox& m_box;
    bool m_hadSelection;
    QString m_selected;
};
