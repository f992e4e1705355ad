#pragma once

#include "RecordIndex.h"
#include "RecordTypes.h"
#include "TextGrid.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The cells of a grid row that shows a record, column by column.
template <typename Record> using RecordCell = QString (*)(const Record& record, int col);

// Grid rows that show records of a list, read where they are: the rows hold a copy of the
// list, which shares its records and keeps them as they are.
template <typename Record> class RecordRows final : public GridRows {
public:
    RecordRows(starfold::RecordList<Record> list, std::vector<std::int32_t> indices,
        RecordCell<Record> cell)
        : m_list(std::move(list))
        , m_indices(std::move(indices))
        , m_cell(cell)
    {
    }

    QString Cell(std::int32_t row, int col) const override
    {
        return m_cell(
            m_list.Items()[static_cast<std::size_t>(m_indices[static_cast<std::size_t>(row)])],
            col);
    }

private:
    starfold::RecordList<Record> m_list;
    std::vector<std::int32_t> m_indices;
    RecordCell<Record> m_cell;
};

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

    // Adds a row for each record at `indices` (ascending) of `list` that a walk of the list
    // from index 0 to `last` reaches, its cells given by `cell`; then, when `last` lies beyond
    // the list, throws the ListIndexError of that walk (RecordIndex.h's WalkRecords). Once
    // per fill.
    template <typename Record>
    void AddRecords(const starfold::RecordList<Record>& list, std::int64_t last,
        starfold::RecordIndices indices, RecordCell<Record> cell)
    {
        const starfold::RecordIndices walked = starfold::WalkedPart(indices, last);
        m_count = static_cast<std::int32_t>(walked.size());
        m_rows = std::make_shared<RecordRows<Record>>(
            list, std::vector<std::int32_t>(walked.begin(), walked.end()), cell);
        starfold::CheckWalk(list, last);
    }

    void Finish();

private:
    TextGrid& m_grid;
    std::shared_ptr<const GridRows> m_rows;
    std::int32_t m_count = 0;
    bool m_finished = false;
};
