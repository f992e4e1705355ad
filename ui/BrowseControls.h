#pragma once

#include "RealNumbers.h"

#include <QString>

#include <initializer_list>

class QPushButton;
class QWidget;
class TextGrid;

// Controls that the three browse dialogs share. Factories take the parent last.

// A number as the dialogs show it: seven characters wide, two decimals unless told.
QString NumberText(starfold::Real value, int decimals = 2);

// A rename button named `name`: never the default button, and disabled until the dialog
// shows the player's own race, planet or ship type.
QPushButton* NewRenameButton(const QString& name, const QString& text, QWidget* parent);

// A text grid named `name`, about five rows high.
TextGrid* NewGrid(const QString& name, int columns, QWidget* parent);

// Writes a grid's header row, row 0, one text per column.
void WriteHeader(TextGrid& grid, std::initializer_list<const char*> texts);
