#pragma once

#include <QTableView>

#include <stdexcept>
#include <vector>

class TextGridModel;

// An operation the text grid refuses (a fixed row too many, an index outside the grid);
// what() is the sentence the error report shows.
class GridError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A grid of text cells addressed by column and row, with an optional fixed header row.
//
// Row 0 is the fixed row while FixedRows() is 1: it is drawn as the grid's header, stays in
// view when the rows scroll, takes no selection, and its column borders resize the
// columns. With FixedRows() 0 it is an ordinary row, drawn and selectable like the others,
// and the grid has no header. The fixed rows must stay fewer than the rows: lowering the
// row count to the fixed-row count lowers the fixed rows with it, and a fixed-row count
// that is not below the row count is refused with GridError, so a caller learns of it
// instead of getting a grid that silently differs from what it asked for.
//
// Cells are plain text and never editable; the grid has no row numbers, its rows are
// kRowHeight pixels high, and the user selects ranges of cells and resizes columns. A grid
// told so lets the user resize its rows too, by a row's lower edge in a narrow row header
// without text.
class TextGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 15;
    static constexpr int kColWidth = 64;
    static constexpr int kRowHandleWidth = 8;

    // A grid of colCount columns and one row, with no fixed row.
    explicit TextGrid(int colCount, QWidget* parent = nullptr);

    int ColCount() const;
    int RowCount() const;

    // Rows kept keep their texts, rows added start empty. Throws GridError for a count
    // below 1. When rows <= FixedRows(), the fixed rows fall to rows - 1.
    void SetRowCount(int rows);

    int FixedRows() const;

    // Whether the user may resize the rows; no by default.
    void SetRowsResizable(bool resizable);

    // Throws GridError unless 0 <= rows < RowCount() and rows <= 1 (the grid draws at most
    // one header row).
    void SetFixedRows(int rows);

    // Inserts `rows` (each its cells from column 0) before row `at`, 1 <= at <= RowCount(),
    // as one change of the grid. Throws GridError for another `at`.
    void InsertRows(int at, std::vector<QStringList> rows);

    // The text of a cell; throws GridError outside the grid's columns and rows.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

private:
    void ShowFixedRow();

    TextGridModel* m_model;
};
