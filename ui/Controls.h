#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

// Factories for the controls the dialogs share, one per kind of control; like Qt's own
// constructors they take the parent last.

// A label named `name`, showing `text` until a handler writes it. Labels show report words
// as they stand, never as markup.
QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent);

// An unnamed label that titles a control.
QLabel* NewTitle(const QString& text, QWidget* parent);

// A push button named `name` that does not become the dialog's default when it takes the
// focus.
QPushButton* NewButton(const QString& name, const QString& text, QWidget* parent);

// Rows of `layout` from row 0 down: a title (a label of `titleParent`) in column `column`,
// its value label in the column to its right. Gives the first row after them.
int AddTitledRows(QGridLayout& layout, std::initializer_list<std::pair<QString, QLabel*>> rows,
    QWidget* titleParent, int column = 0);
