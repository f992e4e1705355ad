#include "SelectedRecord.h"

#include "Latin1.h"
#include "SelectorEntries.h"

#include <QComboBox>

std::optional<SelectedEntry> SelectedEntryOf(const QComboBox& box)
{
    const SelectorEntries* entries = SelectorEntries::Of(box);
    const int row = box.currentIndex();
    if (!entries || row < 0)
        return std::nullopt;
    // Equal names stand together in the order they were added: the last of them.
    int last = row;
    while (last + 1 < entries->rowCount({}) && entries->Entry(last + 1) == entries->Entry(row))
        ++last;
    return SelectedEntry{&entries->Source(), entries->Order()[static_cast<std::size_t>(last)]};
}

std::string SelectedText(const QComboBox& box) { return ToReportText(box.currentText()); }
