#include "BrowseControls.h"

#include "Controls.h"
#include "Latin1.h"
#include "TextGrid.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

QString NumberText(starfold::Real value, int decimals)
{
    return ToQString(starfold::FormatReal(value, 7, decimals));
}

QPushButton* NewRenameButton(const QString& name, const QString& text, QWidget* parent)
{
    QPushButton* button = NewButton(name, text, parent);
    button->setEnabled(false);
    return button;
}

TextGrid* NewGrid(const QString& name, int columns, QWidget* parent)
{
    auto* grid = new TextGrid(columns, parent);
    grid->setObjectName(name);
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() + 5 * TextGrid::kRowHeight
        + 2 * grid->frameWidth());
    return grid;
}

void WriteHeader(TextGrid& grid, std::initializer_list<const char*> texts)
{
    int col = 0;
    for (const char* text : texts)
        grid.SetCells(col++, 0, QString::fromLatin1(text));
}

GridFill::GridFill(TextGrid& grid)
    : m_grid(grid)
{
    m_grid.SetRowCount(2);
    m_grid.SetFixedRows(1);
}

GridFill::~GridFill()
{
    if (!m_finished)
        m_grid.InsertRows(1, std::move(m_rows));
}

void GridFill::AddRow(std::initializer_list<QString> cells) { m_rows.emplace_back(cells); }

void GridFill::Finish()
{
    m_finished = true;
    m_grid.InsertRows(1, std::move(m_rows));
    m_grid.SetRowCount(m_grid.RowCount() - 1);
}

namespace {

// QChar::toCaseFolded of each Latin-1 character: what QString's case-insensitive comparison
// compares, character by character.
const std::array<char16_t, 256>& FoldedLatin1()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> folded{};
        for (std::size_t c = 0; c < folded.size(); ++c)
            folded[c] = QChar(static_cast<char16_t>(c)).toCaseFolded().unicode();
        return folded;
    }();
    return table;
}

// The order of the folded Latin-1 characters as ranks from 1 up, 0 being below all of them:
// the first eight ranks of a text, big-endian in a 64-bit key, order texts as ReportTextLess
// does as far as the keys differ.
const std::array<std::uint8_t, 256>& FoldedRanks()
{
    static const std::array<std::uint8_t, 256> table = [] {
        const std::array<char16_t, 256>& folded = FoldedLatin1();
        std::vector<char16_t> distinct(folded.begin(), folded.end());
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        std::array<std::uint8_t, 256> ranks{};
        for (std::size_t c = 0; c < ranks.size(); ++c) {
            ranks[c] = static_cast<std::uint8_t>(
                std::lower_bound(distinct.begin(), distinct.end(), folded[c]) - distinct.begin()
                + 1);
        }
        return ranks;
    }();
    return table;
}

} // namespace

// The names of a selector being refilled, in the order they were added, and sorted.
class SelectorNames {
public:
    void Reserve(std::size_t names) { m_keys.reserve(names); }

    void Add(std::string_view name)
    {
        const std::array<std::uint8_t, 256>& ranks = FoldedRanks();
        std::uint64_t prefix = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            prefix <<= 8;
            if (i < name.size())
                prefix |= ranks[static_cast<unsigned char>(name[i])];
        }
        m_keys.push_back({prefix, m_bytes.size(), name.size()});
        m_bytes += name;
    }

    std::size_t Count() const { return m_keys.size(); }
    std::size_t Bytes() const { return m_bytes.size(); }

    // Sorts the names by ReportTextLess, names equal to each other in the order they were
    // added, and hands them to `take` in that order.
    template <typename Take> void Sorted(Take take)
    {
        std::stable_sort(m_keys.begin(), m_keys.end(), [this](const Key& a, const Key& b) {
            if (a.prefix != b.prefix)
                return a.prefix < b.prefix;
            return ReportTextLess(Text(a), Text(b));
        });
        for (const Key& key : m_keys)
            take(Text(key));
    }

private:
    struct Key {
        std::uint64_t prefix;
        std::size_t begin;
        std::size_t size;
    };

    std::string_view Text(const Key& key) const
    {
        return std::string_view(m_bytes).substr(key.begin, key.size);
    }

    std::string m_bytes;
    std::vector<Key> m_keys;
};

namespace {

// The entries of a selector, kept in one block of bytes in their sorted order.
class SelectorEntries : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Sorts `names` and makes them the entries.
    void Reset(SelectorNames names)
    {
        beginResetModel();
        m_bytes.clear();
        m_bytes.shrink_to_fit();
        m_bytes.reserve(names.Bytes());
        m_ends.clear();
        m_ends.shrink_to_fit();
        m_ends.reserve(names.Count());
        names.Sorted([this](std::string_view name) {
            m_bytes += name;
            m_ends.push_back(m_bytes.size());
        });
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_ends.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return ToQString(Entry(index.row()));
    }

    // An exact, case-sensitive search for a text from the first entry (QComboBox::findText)
    // is a binary search; any other goes through the base.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
        Qt::MatchFlags flags) const override
    {
        if (start.row() != 0 || role != Qt::DisplayRole || hits != 1
            || flags != (Qt::MatchExactly | Qt::MatchCaseSensitive)
            || value.typeId() != QMetaType::QString)
            return QAbstractListModel::match(start, role, value, hits, flags);
        const QString text = value.toString();
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; }))
            return {};
        const std::string wanted = ToReportText(text);
        int low = 0;
        int high = rowCount({});
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (ReportTextLess(Entry(middle), wanted))
                low = middle + 1;
            else
                high = middle;
        }
        if (low < rowCount({}) && Entry(low) == wanted)
            return {index(low)};
        return {};
    }

    std::string_view Entry(int row) const
    {
        const auto at = static_cast<std::size_t>(row);
        const std::size_t begin = at == 0 ? 0 : m_ends[at - 1];
        return std::string_view(m_bytes).substr(begin, m_ends[at] - begin);
    }

private:
    std::string m_bytes;
    std::vector<std::size_t> m_ends;
};

// A selector whose size fits its widest entry, as QComboBox::AdjustToContents has it, without
// measuring every entry: the entries widest by their characters' advances are measured, by a
// combo box of the same font and style that holds them alone.
class SelectorBox : public QComboBox {
public:
    explicit SelectorBox(QWidget* parent)
        : QComboBox(parent)
    {
    }

    QSize sizeHint() const override { return Hints().first; }
    QSize minimumSizeHint() const override { return Hints().second; }

    void EntriesChanged()
    {
        m_hints.reset();
        updateGeometry();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_hints.reset();
        QComboBox::changeEvent(event);
    }

private:
    // How many of the entries widest by their advances are measured whole.
    static constexpr int kMeasured = 64;

    std::pair<QSize, QSize> Hints() const
    {
        if (m_hints)
            return *m_hints;
        const QFontMetrics metrics = fontMetrics();
        std::array<int, 256> advance{};
        for (std::size_t c = 0; c < advance.size(); ++c)
            advance[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
        std::vector<std::pair<int, int>> widths; // (advances, row)
        widths.reserve(static_cast<std::size_t>(count()));
        const auto* entries = dynamic_cast<const SelectorEntries*>(model());
        for (int row = 0; entries && row < count(); ++row) {
            int width = 0;
            for (const char c : entries->Entry(row))
                width += advance[static_cast<unsigned char>(c)];
            widths.emplace_back(width, row);
        }
        const auto measured = std::min<std::size_t>(widths.size(), kMeasured);
        std::partial_sort(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(measured),
            widths.end(), std::greater<>());
        QComboBox twin;
        twin.setStyle(style());
        twin.setFont(font());
        twin.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        for (std::size_t i = 0; i < measured; ++i)
            twin.addItem(itemText(widths[i].second));
        m_hints.emplace(twin.sizeHint(), twin.minimumSizeHint());
        return *m_hints;
    }

    mutable std::optional<std::pair<QSize, QSize>> m_hints;
};

} // namespace

QComboBox* NewSelector(const QString& name, QWidget* parent)
{
    auto* box = new SelectorBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    auto* entries = new SelectorEntries(box);
    box->setModel(entries);
    QObject::connect(entries, &QAbstractItemModel::modelReset, box, &SelectorBox::EntriesChanged);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

bool SelectorLess(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

bool ReportTextLess(std::string_view a, std::string_view b)
{
    const std::array<char16_t, 256>& folded = FoldedLatin1();
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t x = folded[static_cast<unsigned char>(a[i])];
        const char16_t y = folded[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b; // byte by byte, as unsigned characters: the Latin-1 characters' order
}

SelectorRefill::SelectorRefill(QComboBox& box)
    : m_box(box)
    , m_hadSelection(box.currentIndex() >= 0)
    , m_selected(box.currentText())
    , m_names(std::make_unique<SelectorNames>())
{
}

SelectorRefill::~SelectorRefill()
{
    if (auto* entries = dynamic_cast<SelectorEntries*>(m_box.model()))
        entries->Reset(std::move(*m_names));
    const int kept = m_hadSelection
        ? m_box.findText(m_selected, Qt::MatchExactly | Qt::MatchCaseSensitive)
        : -1;
    m_box.setCurrentIndex(kept >= 0 ? kept : (m_box.count() > 0 ? 0 : -1));
}

void SelectorRefill::Reserve(std::int64_t names)
{
    m_names->Reserve(static_cast<std::size_t>(std::max<std::int64_t>(names, 0)));
}

void SelectorRefill::Add(std::string_view name) { m_names->Add(name); }
