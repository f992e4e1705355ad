/*
 * Builds the controls that the browse dialogs have in common and formats their numbers, adding to
 * the general factories the disabled state and the height these dialogs need.
 */
#include "BrowseControls.h"

#include "Controls.h"
#include "Latin1.h"
#include "TextGrid.h"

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
    // Header, five rows and the frame's top and bottom edges; as a minimum, it still lets a layout
    // make the grid taller.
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
