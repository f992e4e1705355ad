#include "TextGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>

#include <algorithm>
#include <iterator>
#include <vector>

// The grid's cells, row by row: its own texts, or a row of rows read as needed. The view sees
// the rows below the fixed ones; the fixed row is the view's horizontal header.
class TextGridModel : public QAbstractTableModel {
public:
    explicit TextGridModel(int colCount, QObject* parent)
        : QAbstractTableModel(parent)
        , m_colCount(colCount)
        , m_rows(1)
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
            m_rows.resize(static_cast<std::size_t>(rows));
            endInsertRows();
        } else if (rows < old) {
            beginRemoveRows({}, rows - m_fixed, old - m_fixed - 1);
            m_rows.resize(static_cast<std::size_t>(rows));
            endRemoveRows();
            DropUnreadSources();
        }
    }

    // Inserts rows before row `at`, below the fixed rows; each row holds every column.
    void Insert(int at, std::vector<QStringList> rows)
    {
        Insert(at, static_cast<int>(rows.size()), [this, &rows](Row& row, int i) {
            QStringList& texts = rows[static_cast<std::size_t>(i)];
            texts.resize(m_colCount);
            row.texts = std::make_unique<QStringList>(std::move(texts));
        });
    }

    void Insert(int at, std::shared_ptr<const GridRows> source, std::int32_t count)
    {
        Insert(at, count, [&source](Row& row, int i) {
            row.source = source.get();
            row.at = i;
        });
        if (count > 0)
            m_sources.push_back(std::move(source));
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

    QString Cell(int col, int row) const
    {
        const Row& cells = m_rows[static_cast<std::size_t>(row)];
        if (cells.source)
            return cells.source->Cell(cells.at, col);
        return cells.texts ? (*cells.texts)[col] : QString();
    }

    void SetCell(int col, int row, const QString& text)
    {
        Row& cells = m_rows[static_cast<std::size_t>(row)];
        if (!cells.texts) {
            // The row takes its own texts, then this one.
            auto texts = std::make_unique<QStringList>();
            texts->reserve(m_colCount);
            for (int c = 0; c < m_colCount; ++c)
                *texts << Cell(c, row);
            cells = Row{nullptr, 0, std::move(texts)};
        }
        (*cells.texts)[col] = text;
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
    // Row `at` of `source`, or a row of texts of its own (source null; no texts yet for a
    // row whose cells are all empty).
    struct Row {
        const GridRows* source = nullptr;
        std::int32_t at = 0;
        std::unique_ptr<QStringList> texts;
    };

    // Inserts `count` rows before row `at` as one change, each written by fill(row, i). In
    // place: a grid refilled again and again keeps the room its rows took before.
    template <typename Fill> void Insert(int at, int count, Fill fill)
    {
        if (count <= 0)
            return;
        beginInsertRows({}, at - m_fixed, at - m_fixed + count - 1);
        const std::size_t old = m_rows.size();
        m_rows.resize(old + static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            fill(m_rows[old + static_cast<std::size_t>(i)], i);
        std::rotate(
            m_rows.begin() + at, m_rows.begin() + static_cast<std::ptrdiff_t>(old), m_rows.end());
        endInsertRows();
    }

    // Lets go of the sources that no row reads any more.
    void DropUnreadSources()
    {
        std::vector<const GridRows*> read;
        for (const Row& row : m_rows) {
            if (row.source && (read.empty() || read.back() != row.source))
                read.push_back(row.source);
        }
        std::erase_if(m_sources, [&read](const std::shared_ptr<const GridRows>& source) {
            return std::find(read.begin(), read.end(), source.get()) == read.end();
        });
    }

    int m_colCount;
    int m_fixed = 0;
    std::vector<Row> m_rows;
    std::vector<std::shared_ptr<const GridRows>> m_sources;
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

void TextGrid::InsertRows(int at, std::shared_ptr<const GridRows> rows, std::int32_t count)
{
    if (at < std::max(1, FixedRows()) || at > RowCount())
        throw GridError("Grid index out of range");
    m_model->Insert(at, std::move(rows), count);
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
