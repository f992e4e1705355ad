#pragma once

#include "RecordTypes.h"
#include "SelectorNames.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;

// The entry a selector made by NewSelector selects: where its names are read from, and when
// its name was added (of equal names, the one added last). None when nothing is selected.
struct SelectedEntry {
    const SelectorSource* source;
    std::size_t added;
};
std::optional<SelectedEntry> SelectedEntryOf(const QComboBox& box);

// The selected text of a selector, as report text.
std::string SelectedText(const QComboBox& box);

// The record of `list` that a browse dialog shows for its selector's entry, as the indices a
// walk of the list takes (RecordIndex.h's WalkRecords): none, or the last of the records 0 to
// `last` whose `name` is the entry's text. While the selector reads its names from that field
// of `list` (SelectorRefill::AddNames), its entry tells the record without a scan.
template <typename Record>
std::vector<std::int32_t> SelectedRecord(const QComboBox& box,
    const starfold::RecordList<Record>& list, std::int64_t last, starfold::ReportText Record::*name)
{
    if (const std::optional<SelectedEntry> entry = SelectedEntryOf(box)) {
        const auto* names = dynamic_cast<const RecordNames<Record>*>(entry->source);
        if (names && names->Reads(list, name))
            return {static_cast<std::int32_t>(entry->added)};
    }
    const std::string text = SelectedText(box);
    for (std::int64_t i = std::min(last, list.Count() - 1); i >= 0; --i) {
        if (list.Items()[static_cast<std::size_t>(i)].*name == text)
            return {static_cast<std::int32_t>(i)};
    }
    return {};
}
