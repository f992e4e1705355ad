#pragma once

#include "RecordTypes.h"
#include "SelectorNames.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string_view>

class QComboBox;
class SortedNames;

// Refills a selector made by NewSelector: Clear, then Add each name, or AddNames (either
// drops what the other added). However the filling ends, normally or by an error part way,
// the selector then holds the names added, sorted by ReportTextLess (names equal to each other
// in the order they were added), and selects the entry it selected before when it still has
// it, else its first entry. The names are sorted once and handed to the selector whole.
class SelectorRefill {
public:
    explicit SelectorRefill(QComboBox& box);
    ~SelectorRefill();

    SelectorRefill(const SelectorRefill&) = delete;
    SelectorRefill& operator=(const SelectorRefill&) = delete;

    // A report text, shown as Latin-1 characters; the refill copies it.
    void Add(std::string_view name);

    // Adds the `name` of each record of `list` that a walk from index 0 to `last` reaches, read
    // where they are (the selector holds a copy of the list, which shares its records); then,
    // when `last` lies beyond the list, throws the ListIndexError of that walk. Instead of Add.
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

    QComboBox& m_box;
    bool m_hadSelection;
    QString m_selected;
    std::unique_ptr<SortedNames> m_names;
    CopiedNames* m_copied = nullptr;
    std::future<void> m_sorted;
};
