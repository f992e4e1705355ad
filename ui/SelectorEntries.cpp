/*
 * Presents sorted names to a combo box as a list model. A row goes through the sort order to a
 * position in the source, and the name there is converted to a QString only when data() is asked
 * for it. Reset swaps in a whole new set as one model reset, and match relies on the set being
 * sorted by ReportTextLess.
 */
#include "SelectorEntries.h"

#include "Latin1.h"
#include "SelectorNames.h"

#include <QComboBox>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

// An empty source from the start lets Source() and rowCount() work before the first refill.
SelectorEntries::SelectorEntries(QObject* parent)
    : QAbstractListModel(parent)
    , m_names(std::make_unique<CopiedNames>())
{
}

const SelectorEntries* SelectorEntries::Of(const QComboBox& box)
{
    return dynamic_cast<const SelectorEntries*>(box.model());
}

SelectorEntries* SelectorEntries::Of(QComboBox& box)
{
    return dynamic_cast<SelectorEntries*>(box.model());
}

void SelectorEntries::Reset(SortedNames names)
{
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

std::string_view SelectorEntries::Entry(int row) const
{
    return m_names.Source().Name(m_names.Order()[static_cast<std::size_t>(row)]);
}

int SelectorEntries::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_names.Order().size());
}

QVariant SelectorEntries::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return ToQString(Entry(index.row()));
}

QModelIndexList SelectorEntries::match(
    const QModelIndex& start, int role, const QVariant& value, int hits, Qt::MatchFlags flags) const
{
    // On an empty list findText passes an invalid start index, whose row is -1, so that case goes
    // to the base too.
    if (start.row() != 0 || role != Qt::DisplayRole || hits != 1
        || flags != (Qt::MatchExactly | Qt::MatchCaseSensitive)
        || value.typeId() != QMetaType::QString)
        return QAbstractListModel::match(start, role, value, hits, flags);
    const QString text = value.toString();
    // Entries are Latin-1, so a text with a character above 0xFF matches none of them and is not
    // converted.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; }))
        return {};
    const std::string wanted = ToReportText(text);
    // Entries before low sort below the wanted text, those from high on do not, so the loop ends
    // at the first of equal names. In "Alpha", "alpha", "Beta", a search for "alpha" tests rows 1
    // and 0 and ends at row 1.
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
