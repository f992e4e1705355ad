#pragma once

#include "Records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

class QComboBox;
class SelectorNames;
class QPushButton;
class QWidget;
class TextGrid;

// Controls that the three browse dialogs share. Factories take the parent last.

// A number as the dialogs show it: seven characters wide, two decimals unless told.
QString NumberText(starfold::Real value, int decimals = 2);

// A rename button named `name`: never the default button, and disabled until the dialog
// shows the player's own race, planet or ship type.
QPushButton* NewRenameButton(const QString& name, const QString& text, QWidget* parent);

// The grids.

// A text grid named `name`, about five rows high.
TextGrid* NewGrid(const QString& name, int columns, QWidget* parent);

// Writes a grid's header row, row 0, one text per column.
void WriteHeader(TextGrid& grid, std::initializer_list<const char*> texts);

// Fills a grid's rows below the header, as the dialogs always have: the grid starts at two
// rows, one of them fixed; each row added grows the grid by one, so that a spare row stays
// below the last one written; Finish drops the spare row. A fill that an error stops keeps
// what it wrote, spare row included. The rows reach the grid together, at Finish or when the
// fill ends by an error.
class GridFill {
public:
    explicit GridFill(TextGrid& grid);
    ~GridFill();

    GridFill(const GridFill&) = delete;
    GridFill& operator=(const GridFill&) = delete;

    // Adds a row of `cells` under the last one added.
    void AddRow(std::initializer_list<QString> cells);

    void Finish();

private:
    TextGrid& m_grid;
    std::vector<QStringList> m_rows;
    bool m_finished = false;
};

// The selectors: pick-only drop-down lists whose entries stay sorted.

// A pick-only drop-down list named `name`, whose entries are report texts. Only the user's picks
// emit QComboBox::activated, so the dialogs run their change handlers on that signal alone.
QComboBox* NewSelector(const QString& name, QWidget* parent);

// The selectors' order: letter case aside first, then by case, so that it does not depend on
// the user's locale.
bool SelectorLess(const QString& a, const QString& b);

// SelectorLess of two report texts, each byte a Latin-1 character, without converting them.
bool ReportTextLess(std::string_view a, std::string_view b);

// Refills a selector: Clear, then Add each name. However the filling ends, normally or by an
// error part way, the selector then holds the names added, sorted by SelectorLess (names
// equal to each other in the order they were added), and selects the entry it selected
// before when it still has it, else its first entry. The names are sorted once and handed to
// the selector whole.
class SelectorRefill {
public:
    explicit SelectorRefill(QComboBox& box);
    ~SelectorRefill();

    SelectorRefill(const SelectorRefill&) = delete;
    SelectorRefill& operator=(const SelectorRefill&) = delete;

    // Room for `names` names to come.
    void Reserve(std::int64_t names);

    // A report text, shown as Latin-1 characters; the refill copies it.
    void Add(std::string_view name);

private:
    QComboBox& m_box;
    bool m_hadSelection;
    QString m_selected;
    std::unique_ptr<SelectorNames> m_names;
};
