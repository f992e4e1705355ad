#pragma once

#include "RecordTypes.h"
#include "ReportBound.h"

#include <cstddef>
#include <string>
#include <string_view>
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
    void Reserve(std::size_t names);
    void Add(std::string_view name);

    std::size_t Count() const override { return m_ends.size(); }
    std::string_view Name(std::size_t n) const override;

private:
    std::string m_bytes;
    std::vector<std::size_t> m_ends;
};

// The names of records 0 to count - 1 of a list of the current report, read where they are
// until the report is about to change, and copied then: the n-th name is that of record n.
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

    // Whether these are still read from the field `name` of the records of `list`.
    bool Reads(const starfold::RecordList<Record>& list, starfold::ReportText Record::*name) const
    {
        return m_list == &list && m_name == name;
    }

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
