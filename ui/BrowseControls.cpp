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
#include <system_error>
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
    if (!m_finished && m_rows)
        m_grid.InsertRows(1, std::move(m_rows), m_count);
}

void GridFill::Finish()
{
    m_finished = true;
    if (m_rows)
        m_grid.InsertRows(1, std::move(m_rows), m_count);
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

void CopiedNames::Reserve(std::size_t names) { m_ends.reserve(names); }

void CopiedNames::Add(std::string_view name)
{
    m_bytes += name;
    m_ends.push_back(m_bytes.size());
}

std::string_view CopiedNames::Name(std::size_t n) const
{
    const std::size_t begin = n == 0 ? 0 : m_ends[n - 1];
    return std::string_view(m_bytes).substr(begin, m_ends[n] - begin);
}

namespace {

// The advance of each Latin-1 character in a font.
using Advances = std::array<int, 256>;

Advances AdvancesOf(const QFontMetrics& metrics)
{
    Advances advance{};
    for (std::size_t c = 0; c < advance.size(); ++c)
        advance[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
    return advance;
}

// How many of a selector's names widest by their characters' advances it measures whole.
constexpr std::size_t kMeasured = 64;

// The kMeasured names widest by their advances, offered one by one.
class WidestNames {
public:
    explicit WidestNames(const Advances& advance)
        : m_advance(advance)
    {
        m_widest.reserve(kMeasured + 1);
    }

    void Offer(std::string_view name, std::size_t added)
    {
        int width = 0;
        for (const char c : name)
            width += m_advance[static_cast<unsigned char>(c)];
        Offer(width, added);
    }

    // Takes in the names that `other` holds.
    void Merge(const WidestNames& other)
    {
        for (const auto& [width, added] : other.m_widest)
            Offer(width, added);
    }

    // When each was added, the widest first.
    std::vector<std::uint32_t> Widest()
    {
        std::sort(m_widest.begin(), m_widest.end(), std::greater<>());
        std::vector<std::uint32_t> added;
        for (const auto& [width, n] : m_widest)
            added.push_back(static_cast<std::uint32_t>(n));
        return added;
    }

private:
    void Offer(int width, std::size_t added)
    {
        // Smallest first (a heap); of equal widths, the one added later is the wider.
        if (m_widest.size() == kMeasured && std::pair(width, added) < m_widest.front())
            return;
        m_widest.emplace_back(width, added);
        std::push_heap(m_widest.begin(), m_widest.end(), std::greater<>());
        if (m_widest.size() > kMeasured) {
            std::pop_heap(m_widest.begin(), m_widest.end(), std::greater<>());
            m_widest.pop_back();
        }
    }

    Advances m_advance;
    std::vector<std::pair<int, std::size_t>> m_widest; // (advances, added)
};

} // namespace

// The names of a selector, the order that sorts them and the ones it measures. Sorting reads
// nothing but the names and the advances it is given, so it may run on other threads: in
// steps, StartKeys, then MakeKeys of parts that cover every name once, each part on a thread
// of its own if need be, then SortKeys with the widest of every part.
class SelectorNames {
public:
    explicit SelectorNames(std::unique_ptr<SelectorSource> source)
        : m_source(std::move(source))
    {
    }

    const SelectorSource& Source() const { return *m_source; }

    // Orders the names by ReportTextLess, names equal to each other in the order they were
    // added: the n-th entry is Source().Name(Order()[n]) then. Notes the widest by `advance`
    // on the way.
    void Sort(const Advances& advance)
    {
        StartKeys(advance);
        SortKeys(MakeKeys(0, m_source->Count()));
    }

    void StartKeys(const Advances& advance)
    {
        m_advance = advance;
        // Left unwritten here: each part writes its own keys, and the pages they take.
        m_keys = std::make_unique_for_overwrite<Key[]>(m_source->Count());
    }

    // The sort keys of names begin to end - 1; gives the widest of them.
    WidestNames MakeKeys(std::size_t begin, std::size_t end)
    {
        const std::array<std::uint8_t, 256>& ranks = FoldedRanks();
        WidestNames widest(m_advance);
        for (std::size_t n = begin; n < end; ++n) {
            const std::string_view name = m_source->Name(n);
            std::uint64_t prefix = 0;
            for (std::size_t i = 0; i < 8; ++i) {
                prefix <<= 8;
                if (i < name.size())
                    prefix |= ranks[static_cast<unsigned char>(name[i])];
            }
            m_keys[n] = {static_cast<std::uint32_t>(prefix >> 32),
                static_cast<std::uint32_t>(prefix), static_cast<std::uint32_t>(n)};
            widest.Offer(name, n);
        }
        return widest;
    }

    void SortKeys(WidestNames widest)
    {
        m_widest = widest.Widest();
        const std::size_t count = m_source->Count();
        std::sort(m_keys.get(), m_keys.get() + count, [this](const Key& a, const Key& b) {
            if (a.high != b.high)
                return a.high < b.high;
            if (a.low != b.low)
                return a.low < b.low;
            const std::string_view x = m_source->Name(a.added);
            const std::string_view y = m_source->Name(b.added);
            if (x != y)
                return ReportTextLess(x, y);
            return a.added < b.added;
        });
        m_order.resize(count);
        for (std::size_t n = 0; n < count; ++n)
            m_order[n] = m_keys[n].added;
        m_keys.reset();
    }

    const std::vector<std::uint32_t>& Order() const { return m_order; }

    // When the names widest by `advance` were added, the widest first.
    std::vector<std::uint32_t> Widest(const Advances& advance) const
    {
        if (advance == m_advance)
            return m_widest;
        WidestNames widest(advance);
        for (std::size_t n = 0; n < m_source->Count(); ++n)
            widest.Offer(m_source->Name(n), n);
        return widest.Widest();
    }

private:
    // The first eight folded ranks of a name in two halves, and when it was added.
    struct Key {
        std::uint32_t high;
        std::uint32_t low;
        std::uint32_t added;
    };

    std::unique_ptr<SelectorSource> m_source;
    std::unique_ptr<Key[]> m_keys;
    std::vector<std::uint32_t> m_order;
    Advances m_advance{};
    std::vector<std::uint32_t> m_widest;
};

namespace {

// The entries of a selector, sorted.
class SelectorEntries : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Makes the sorted `names` the entries.
    void Reset(SelectorNames names)
    {
        beginResetModel();
        m_names = std::move(names);
        endResetModel();
    }

    const SelectorSource& Source() const { return m_names.Source(); }

    // When the name of each row was added.
    const std::vector<std::uint32_t>& Order() const { return m_names.Order(); }

    std::vector<std::uint32_t> Widest(const Advances& advance) const
    {
        return m_names.Widest(advance);
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_names.Order().size());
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
        return m_names.Source().Name(m_names.Order()[static_cast<std::size_t>(row)]);
    }

private:
    SelectorNames m_names{std::make_unique<CopiedNames>()};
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
    std::pair<QSize, QSize> Hints() const
    {
        if (m_hints)
            return *m_hints;
        const auto* entries = dynamic_cast<const SelectorEntries*>(model());
        const std::vector<std::uint32_t> widest
            = entries ? entries->Widest(AdvancesOf(fontMetrics())) : std::vector<std::uint32_t>();
        QComboBox twin;
        twin.setStyle(style());
        twin.setFont(font());
        twin.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        for (const std::uint32_t added : widest)
            twin.addItem(ToQString(entries->Source().Name(added)));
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
{
}

SelectorRefill::~SelectorRefill()
{
    if (m_sorted.valid())
        m_sorted.wait();
    else
        SortNames();
    if (auto* entries = dynamic_cast<SelectorEntries*>(m_box.model()))
        entries->Reset(std::move(*m_names));
    m_names.reset();
    const int kept = m_hadSelection
        ? m_box.findText(m_selected, Qt::MatchExactly | Qt::MatchCaseSensitive)
        : -1;
    m_box.setCurrentIndex(kept >= 0 ? kept : (m_box.count() > 0 ? 0 : -1));
}

void SelectorRefill::Add(std::string_view name)
{
    if (!m_copied) {
        DropNames();
        auto copied = std::make_unique<CopiedNames>();
        m_copied = copied.get();
        m_names = std::make_unique<SelectorNames>(std::move(copied));
    }
    m_copied->Add(name);
}

void SelectorRefill::DropNames()
{
    if (m_sorted.valid())
        m_sorted.wait();
    m_sorted = {};
    m_names.reset();
    m_copied = nullptr;
}

void SelectorRefill::Use(std::unique_ptr<SelectorSource> source)
{
    DropNames();
    m_names = std::make_unique<SelectorNames>(std::move(source));
    const std::size_t count = m_names->Source().Count();
    if (count < kSortAside)
        return;
    // The names stay as they are until the refill ends: the sort reads them alone. Another
    // thread makes the keys of the first half and sorts; this one makes those of the second
    // half meanwhile, and goes on (in the systems dialog, to the groups-at index).
    m_names->StartKeys(AdvancesOf(m_box.fontMetrics()));
    std::promise<WidestNames> secondHalf;
    try {
        m_sorted = std::async(std::launch::async,
            [names = m_names.get(), half = count / 2, rest = secondHalf.get_future()]() mutable {
                WidestNames widest = names->MakeKeys(0, half);
                widest.Merge(rest.get());
                names->SortKeys(std::move(widest));
            });
    } catch (const std::system_error&) {
        return; // no thread to be had: the refill sorts as it ends
    }
    secondHalf.set_value(m_names->MakeKeys(count / 2, count));
}

void SelectorRefill::SortNames()
{
    if (!m_names)
        m_names = std::make_unique<SelectorNames>(std::make_unique<CopiedNames>());
    m_names->Sort(AdvancesOf(m_box.fontMetrics()));
}

std::optional<std::int64_t> SelectedRecord(const QComboBox& box, const void* list)
{
    const auto* entries = dynamic_cast<const SelectorEntries*>(box.model());
    const int row = box.currentIndex();
    if (!entries || row < 0 || entries->Source().ListRead() != list)
        return std::nullopt;
    // Equal names stand together in the order they were added: the last of them.
    int last = row;
    while (last + 1 < entries->rowCount({}) && entries->Entry(last + 1) == entries->Entry(row))
        ++last;
    return entries->Order()[static_cast<std::size_t>(last)];
}
