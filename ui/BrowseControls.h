#pragma once

#include "RecordIndex.h"
#include "ReportBound.h"
#include "ReportModel.h"
#include "TextGrid.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <future>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class SelectorNames;
class QPushButton;
class QWidget;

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

// The cells of a grid row that shows a record, column by column.
template <typename Record> using RecordCell = QString (*)(const Record& record, int col);

// Grid rows that show records of the current report, read where they are in their list;
// when the report is about to change, each cell is made once and kept instead.
template <typename Record> class RecordRows final : public GridRows, private ReportBound {
public:
    RecordRows(const starfold::RecordList<Record>& list, std::vector<std::int32_t> indices,
        int columns, RecordCell<Record> cell)
        : m_list(&list)
        , m_indices(std::move(indices))
        , m_columns(columns)
        , m_cell(cell)
    {
    }

    QString Cell(std::int32_t row, int col) const override
    {
        const auto at = static_cast<std::size_t>(row);
        if (m_list)
            return m_cell(m_list->Items()[static_cast<std::size_t>(m_indices[at])], col);
        return m_kept[at * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(col)];
    }

private:
    void Detach() override
    {
        m_kept.reserve(m_indices.size() * static_cast<std::size_t>(m_columns));
        for (std::size_t row = 0; row < m_indices.size(); ++row) {
            for (int col = 0; col < m_columns; ++col)
                m_kept.push_back(Cell(static_cast<std::int32_t>(row), col));
        }
        m_list = nullptr;
        m_indices = {};
    }

    const starfold::RecordList<Record>* m_list;
    std::vector<std::int32_t> m_indices;
    int m_columns;
    RecordCell<Record> m_cell;
    std::vector<QString> m_kept; // row by row, once detached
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
            list, std::vector<std::int32_t>(walked.begin(), walked.end()), m_grid.ColCount(), cell);
        starfold::CheckWalk(list, last);
    }

    void Finish();

private:
    TextGrid& m_grid;
    std::shared_ptr<const GridRows> m_rows;
    std::int32_t m_count = 0;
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

// Where the names of a selector are, in the order they were added.
class SelectorSource {
public:
    virtual ~SelectorSource() = default;

    virtual std::size_t Count() const = 0;

    // The name added n-th, n < Count().
    virtual std::string_view Name(std::size_t n) const = 0;

    // The list of the current report whose records' names these are, as long as they are read
    // from there; null otherwise.
    virtual const void* ListRead() const { return nullptr; }
};

// Names copied into one block of bytes.
class CopiedNames final : public SelectorSource {
public:
    void Reserve(std::size_t names);
    void Add(std::string_view name);

    std::size_t Count() const override { return m_ends.size(); }
    std::string_view Name(std::size_t n) const override;

private:
    std::string m_bytes;
    std::vector<std::size_t> m_ends;
};

// The names of records 0 to count - 1 of a list of the current report, read where they are
// until the report is about to change, and copied then.
template <typename Record> class RecordNames final : public SelectorSource, private ReportBound {
public:
    RecordNames(const starfold::RecordList<Record>& list, std::size_t count,
        starfold::ReportText Record::*name)
        : m_list(&list)
        , m_count(count)
        , m_name(name)
    {
    }

    std::size_t Count() const override { return m_count; }

    std::string_view Name(std::size_t n) const override
    {
        return m_list ? m_list->Items()[n].*m_name : m_copy.Name(n);
    }

    const void* ListRead() const override { return m_list; }

private:
    void Detach() override
    {
        m_copy.Reserve(m_count);
        for (std::size_t n = 0; n < m_count; ++n)
            m_copy.Add(Name(n));
        m_list = nullptr;
    }

    const starfold::RecordList<Record>* m_list;
    std::size_t m_count;
    starfold::ReportText Record::*m_name;
    CopiedNames m_copy;
};

// Refills a selector: Clear, then Add each name, or AddNames (either drops what the other
// added). However the filling ends, normally or by an error part way, the selector then holds
// the names added, sorted by SelectorLess (names equal to each other in the order they were
// added), and selects the entry it selected before when it still has it, else its first
// entry. The names are sorted once and handed to the selector whole.
class SelectorRefill {
public:
    explicit SelectorRefill(QComboBox& box);
    ~SelectorRefill();

    SelectorRefill(const SelectorRefill&) = delete;
    SelectorRefill& operator=(const SelectorRefill&) = delete;

    // A report text, shown as Latin-1 characters; the refill copies it.
    void Add(std::string_view name);

    // Adds the `name` of each record of `list` that a walk from index 0 to `last` reaches, read
    // where they are until the report changes; then, when `last` lies beyond the list, throws
    // the ListIndexError of that walk. Instead of Add.
    template <typename Record>
    void AddNames(const starfold::RecordList<Record>& list, std::int64_t last,
        starfold::ReportText Record::*name)
    {
        const std::int64_t count = std::clamp<std::int64_t>(last + 1, 0, list.Count());
        Use(std::make_unique<RecordNames<Record>>(list, static_cast<std::size_t>(count), name));
        starfold::CheckWalk(list, last);
    }

    // AddNames of at least this many names sorts them on another thread until the refill ends,
    // while the caller goes on with work that changes neither the report nor the selector.
    static constexpr std::size_t kSortAside = 4096;

private:
    void Use(std::unique_ptr<SelectorSource> source);
    // Waits for a sort on another thread, if one runs, and lets go of its names.
    void DropNames();
    void SortNames();

    QComboBox& m_box;
    bool m_hadSelection;
    QString m_selected;
    std::unique_ptr<SelectorNames> m_names;
    CopiedNames* m_copied = nullptr;
    std::future<void> m_sorted;
};

// The index in `list` of the record whose name a selector filled by AddNames selects (of equal
// names, the one added last), while the selector still reads that list of the current report;
// none otherwise.
std::optional<std::int64_t> SelectedRecord(const QComboBox& box, const void* list);
