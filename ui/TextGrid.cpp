#include "TextGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>

#include <algorithm>
#include <iterator>
#include <vector>

// The grid's cells, row by row. The view sees the rows below the fixed ones; the fixed row
// is the view's horizontal header.
class TextGridModel : public QAbstractTableModel {
public:
    explicit TextGridModel(int colCount, QObject* parent)
        : QAbstractTableModel(parent)
        , m_colCount(colCount)
        , m_rows(1, QStringList(colCount))
    {
    }

    int ColCount() const { return m_colCount; }
    int Rows() const { return static_cast<int>(m_rows.size()); }
    int Fixed() const { return m_fixed; }

    void Resize(int rows)
    {
        const int old = Rows();
        if (rows > old) {
            beginInsertRows({}, old - m_fixed, rows - m_fixed - 1);
            m_rows.resize(static_cast<std::size_t>(rows), QStringList(m_colCount));
            endInsertRows();
        } else if (rows < old) {
            beginRemoveRows({}, rows - m_fixed, old - m_fixed - 1);
            m_rows.resize(static_cast<std::size_t>(rows));
            endRemoveRows();
        }
    }

    // Inserts rows before row `at`, below the fixed rows; each row holds every column.
    void Insert(int at, std::vector<QStringList> rows)
    {
        if (rows.empty())
            return;
        for (QStringList& row : rows)
            row.resize(m_colCount);
        beginInsertRows({}, at - m_fixed, at - m_fixed + static_cast<int>(rows.size()) - 1);
        m_rows.insert(m_rows.begin() + at, std::make_move_iterator(rows.begin()),
            std::make_move_iterator(rows.end()));
        endInsertRows();
    }

    void SetFixed(int fixed)
    {
        // Row 0 moves between the header and the body as a row of its own, so the columns
        // keep the widths the user gave them.
        if (fixed == m_fixed)
            return;
        if (fixed < m_fixed) {
            beginInsertRows({}, 0, 0);
            m_fixed = fixed;
            endInsertRows();
        } else {
            beginRemoveRows({}, 0, 0);
            m_fixed = fixed;
            endRemoveRows();
        }
        emit headerDataChanged(Qt::Horizontal, 0, m_colCount - 1);
    }

    const QString& Cell(int col, int row) const
    {
        return m_rows[static_cast<std::size_t>(row)][col];
    }

    void SetCell(int col, int row, const QString& text)
    {
        m_rows[static_cast<std::size_t>(row)][col] = text;
        if (row < m_fixed) {
            emit headerDataChanged(Qt::Horizontal, col, col);
        } else {
            const QModelIndex changed = index(row - m_fixed, col);
            emit dataChanged(changed, changed, {Qt::DisplayRole});
        }
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : Rows() - m_fixed;
    }

    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_colCount;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return Cell(index.column(), index.row() + m_fixed);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || m_fixed == 0 || section < 0
            || section >= m_colCount)
            return {};
        return Cell(section, 0);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    }

private:
    int m_colCount;
    int m_fixed = 0;
    std::vector<QStringList> m_rows;
};

TextGrid::TextGrid(int colCount, QWidget* parent)
    : QTableView(parent)
    , m_model(new TextGridModel(colCount, this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* header = horizontalHeader();
    header->setDefaultSectionSize(kColWidth);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A fixed cell takes no click: it neither selects nor sorts.
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    ShowFixedRow();
}

int TextGrid::ColCount() const { return m_model->ColCount(); }

int TextGrid::RowCount() const { return m_model->Rows(); }

int TextGrid::FixedRows() const { return m_model->Fixed(); }

void TextGrid::SetRowCount(int rows)
{
    if (rows < 1)
        throw GridError("A grid needs at least one row");
    if (rows <= m_model->Fixed()) {
        m_model->SetFixed(rows - 1);
        ShowFixedRow();
    }
    m_model->Resize(rows);
}

void TextGrid::SetRowsResizable(bool resizable)
{
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    rows->setFixedWidth(kRowHandleWidth);
    // The header is a handle only: a click on it selects nothing.
    rows->setSectionsClickable(false);
    rows->setHighlightSections(false);
    rows->setVisible(resizable);
}

void TextGrid::SetFixedRows(int rows)
{
    if (rows < 0 || rows > 1)
        throw GridError("A grid shows at most one fixed row");
    if (rows >= RowCount())
        throw GridError("A grid's fixed rows must be fewer than its rows");
    m_model->SetFixed(rows);
    ShowFixedRow();
}

void TextGrid::InsertRows(int at, std::vector<QStringList> rows)
{
    if (at < std::max(1, FixedRows()) || at > RowCount())
        throw GridError("Grid index out of range");
    m_model->Insert(at, std::move(rows));
}

QString TextGrid::Cells(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw GridError("Grid index out of range");
    return m_model->Cell(col, row);
}

void TextGrid::SetCells(int col, int row, const QString& text)
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw GridError("Grid index out of range");
    m_model->SetCell(col, row, text);
}

void TextGrid::ShowFixedRow() { horizontalHeader()->setVisible(m_model->Fixed() > 0); }
