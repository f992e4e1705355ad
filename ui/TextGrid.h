#pragma once

#include <QTableView>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

class TextGridModel;

// Rows of a grid whose cells are made as they are read (when shown, or asked for by Cells).
class GridRows {
public:
    virtual ~GridRows() = default;

    // The text of column `col` of row `row`, 0 <= row < the rows handed over.
    virtual QString Cell(std::int32_t row, int col) const = 0;
};

// An operation the text grid refuses (a fixed row too many, an index outside the grid);
// what() is the sentence the error report shows.
class GridError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only grid of text cells addressed by (column, row), rows kRowHeight high, no row
// numbers. With FixedRows() 1, row 0 is a fixed header row (Qt's horizontal header): it stays
// in view, takes no selection and resizes the columns. Invariant: FixedRows() < RowCount().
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

    // The same for rows 0 to count - 1 of `rows`, whose cells are read from it as needed; a
    // cell written by SetCells keeps its own text.
    void InsertRows(int at, std::shared_ptr<const GridRows> rows, std::int32_t count);

    // The text of a cell; throws GridError outside the grid's columns and rows.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

private:
    void ShowFixedRow();

    TextGridModel* m_model;
};
