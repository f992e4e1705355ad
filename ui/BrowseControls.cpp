#include "BrowseControls.h"

#include "Controls.h"
#include "Latin1.h"
#include "TextGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>

QString NumberText(starfold::Real value, int decimals)
{
    return ToQString(starfold::FormatReal(value, 7, decimals));
}

QPushButton* NewRenameButton(const QString& name, const QString& text, QWidget* parent)
{
    QPushButton* button = NewButton(name, text, parent);
    button->setEnabled(false);
    return button;
}

TextGrid* NewGrid(const QString& name, int columns, QWidget* parent)
{
    auto* grid = new TextGrid(columns, parent);
    grid->setObjectName(name);
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() + 5 * TextGrid::kRowHeight
        + 2 * grid->frameWidth());
    return grid;
}

void WriteHeader(TextGrid& grid, std::initializer_list<const char*> texts)
{
    int col = 0;
    for (const char* text : texts)
        grid.SetCells(col++, 0, QString::fromLatin1(text));
}

GridFill::GridFill(TextGrid& grid)
    : m_grid(grid)
{
    m_grid.SetRowCount(2);
    m_grid.SetFixedRows(1);
}

void GridFill::AddRow(std::initializer_list<QString> cells)
{
    m_grid.SetRowCount(m_grid.RowCount() + 1);
    int col = 0;
    for (const QString& text : cells)
        m_grid.SetCells(col++, m_next, text);
    ++m_next;
}

void GridFill::Finish() { m_grid.SetRowCount(m_grid.RowCount() - 1); }

QComboBox* NewSelector(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

bool SelectorLess(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void AddSorted(QComboBox& box, const QString& text)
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

SelectorRefill::SelectorRefill(QComboBox& box)
    : m_box(box)
    , m_hadSelection(box.currentIndex() >= 0)
    , m_selected(box.currentText())
{
    m_box.clear();
}

SelectorRefill::~SelectorRefill()
{
    const int kept = m_hadSelection
        ? m_box.findText(m_selected, Qt::MatchExactly | Qt::MatchCaseSensitive)
        : -1;
    m_box.setCurrentIndex(kept >= 0 ? kept : (m_box.count() > 0 ? 0 : -1));
}

void SelectorRefill::Add(const QString& name) { AddSorted(m_box, name); }
