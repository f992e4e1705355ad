/*
 * Inserts a fill's rows in one step between the header and the spare row.
 */
#include "GridFill.h"

#include <utility>

GridFill::GridFill(TextGrid& grid)
    : m_grid(grid)
{
    m_grid.SetRowCount(2);
    m_grid.SetFixedRows(1);
}

GridFill::~GridFill()
{
    if (!m_finished && m_rows)
        m_grid.InsertRows(1, std::move(m_rows), m_count);
}

void GridFill::Finish()
{
    m_finished = true;
    if (m_rows)
        m_grid.InsertRows(1, std::move(m_rows), m_count);
    // Three records take the grid from 2 rows to 5, then to 4 here.
    m_grid.SetRowCount(m_grid.RowCount() - 1);
}
