#pragma once

#include "RecordTypes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where the names of a selector are, in the order they were added.
class SelectorSource {
public:
    virtual ~SelectorSource() = default;

    virtual std::size_t Count() const = 0;

    // The name added n-th, n < Count().
    virtual std::string_view Name(std::size_t n) const = 0;
};

// Names copied into one block of bytes.
class CopiedNames final : public SelectorSource {
public:
    void Add(std::string_view name);

    std::size_t Count() const override { return m_ends.size(); }
    std::string_view Name(std::size_t n) const override;

private:
    std::string m_bytes;
    std::vector<std::size_t> m_ends;
};

// The names of records 0 to count - 1 of a list, read where they are: the n-th name is that
// of record n. Holds a copy of the list, which shares its records and keeps them as they are.
template <typename Record> class RecordNames final : public SelectorSource {
public:
    RecordNames(
        starfold::RecordList<Record> list, std::size_t count, starfold::ReportText Record::*name)
        : m_list(std::move(list))
        , m_count(count)
        , m_name(name)
    {
    }

    std::size_t Count() const override { return m_count; }

    std::string_view Name(std::size_t n) const override { return m_list.Items()[n].*m_name; }

    // Whether these are the field `name` of the records that `list` holds.
    bool Reads(const starfold::RecordList<Record>& list, starfold::ReportText Record::*name) const
    {
        return m_list.SharesRecordsWith(list) && m_name == name;
    }

private:
    starfold::RecordList<Record> m_list;
    std::size_t m_count;
    starfold::ReportText Record::*m_name;
};
