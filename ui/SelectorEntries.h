#pragma once

#include "SelectorSort.h"

#include <QAbstractListModel>

#include <cstdint>
#include <string_view>
#include <vector>

class QComboBox;

// The entries of a selector: its sorted names, one row each, shown as Latin-1 characters.
class SelectorEntries final : public QAbstractListModel {
public:
    explicit SelectorEntries(QObject* parent);

    // The entries of `box` when it shows a SelectorEntries; null otherwise.
    static const SelectorEntries* Of(const QComboBox& box);
    static SelectorEntries* Of(QComboBox& box);

    // Makes the sorted `names` the entries.
    void Reset(SortedNames names);

    const SelectorSource& Source() const { return m_names.Source(); }

    // When the name of each row was added.
    const std::vector<std::uint32_t>& Order() const { return m_names.Order(); }

    // When the names widest by `advance` were added, the widest first (WidestNames).
    std::vector<std::uint32_t> Widest(const Advances& advance) const
    {
        return m_names.Widest(advance);
    }

    // The name of a row.
    std::string_view Entry(int row) const;

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // An exact, case-sensitive search for a text from the first entry (QComboBox::findText)
    // is a binary search; any other goes through the base.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
        Qt::MatchFlags flags) const override;

private:
    SortedNames m_names;
};
