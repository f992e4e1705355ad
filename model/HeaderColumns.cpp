#include "HeaderColumns.h"

#include "ReportModel.h"
#include "TableRows.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace starfold {

namespace {

    // The header's words are read this many at a time.
    constexpr std::size_t kHeaderRun = 64;

    // One column of a table read by its header word: the word, whether it holds a number, and
    // the member it fills.
    template <typename Columns> struct HeaderColumn {
        std::string_view Word;
        bool Number;
        std::optional<ColumnValue> Columns::*Member;
    };

    using GroupColumn = HeaderColumn<GroupColumns>;
    constexpr std::array<GroupColumn, 5> kOwnGroupColumns{{
        {"G", true, &GroupColumns::Group},
        {"Fleet", false, &GroupColumns::Fleet},
        {"Status", false, &GroupColumns::Status},
        {"Speed", true, &GroupColumns::Speed},
        {"Mass", true, &GroupColumns::Mass},
    }};
    constexpr std::array<GroupColumn, 3> kOtherGroupColumns{{
        {"Status", false, &GroupColumns::Status},
        {"Speed", true, &GroupColumns::Speed},
        {"Mass", true, &GroupColumns::Mass},
    }};
    constexpr std::array<HeaderColumn<ShipTypeColumns>, 1> kOtherShipTypeColumns{{
        {"Mass", true, &ShipTypeColumns::Mass},
    }};

    // A column's value of a row's word: empty for a missing word and, where a number stands,
    // for a word that is no number.
    std::optional<ColumnValue> ValueOf(std::string_view word, bool number)
    {
        if (word.empty())
            return std::nullopt;
        if (!number)
            return ColumnValue{word, std::nullopt};
        const std::optional<Real> value = ColumnNumber(word);
        if (!value)
            return std::nullopt;
        return ColumnValue{word, value};
    }

    // Fills records[next], records[next + 1], ... from the rows of the table whose heading
    // stands at line `heading`, by `columns` of its header line, while next < `end`; returns
    // the index after the table's last row (the rows beyond `end` are counted, not read).
    template <typename Columns, std::size_t N>
    std::size_t ReadRows(const ReportModel& model, std::int64_t heading,
        const std::array<HeaderColumn<Columns>, N>* columns, std::vector<Columns>& records,
        std::size_t next, std::size_t end)
    {
        const LineStore& lines = *model.Lines;
        const std::int64_t first = heading + kRowsBelowHeading;
        std::array<std::size_t, N> wordOf{};
        if (columns) {
            std::array<std::string_view, N> names;
            for (std::size_t c = 0; c < N; ++c)
                names[c] = (*columns)[c].Word;
            const std::vector<std::size_t> numbers
                = HeaderWordNumbers(lines.Line(first - 1), names);
            std::copy(numbers.begin(), numbers.end(), wordOf.begin());
        }
        const std::size_t wordsRead = *std::max_element(wordOf.begin(), wordOf.end());
        std::vector<std::string_view> words;
        std::int64_t row = first;
        for (; !lines.Line(row).empty(); ++row, ++next) {
            if (wordsRead == 0 || next >= end)
                continue;
            SplitWords(model, row, wordsRead, words);
            for (std::size_t c = 0; c < N; ++c) {
                const std::size_t n = wordOf[c];
                const std::string_view word = n > 0 && n <= words.size() ? words[n - 1] : "";
                records[next].*(*columns)[c].Member = ValueOf(word, (*columns)[c].Number);
            }
        }
        return next;
    }

    // The count of records a list's columns are read for: its counter's, at most its records'.
    std::size_t RecordsRead(std::int32_t last, std::int64_t count)
    {
        return static_cast<std::size_t>(
            std::max<std::int64_t>(0, std::min<std::int64_t>(std::int64_t{last} + 1, count)));
    }

} // namespace

std::vector<GroupColumns> ReadGroupColumns(const ReportModel& model)
{
    std::vector<GroupColumns> groups(static_cast<std::size_t>(std::max(model.LastGroup + 1, 0)));
    const std::size_t end = RecordsRead(model.LastGroup, model.Groups.Count());
    // The groups list holds the rows of the own table, then those of each other race's table,
    // as the load read them (model.TablesRead keeps that order).
    std::size_t next = 0;
    for (const TableHeading& table : model.TablesRead) {
        if (table.Table == HeadedTable::OwnGroups) {
            next = ReadRows(model, table.Line, &kOwnGroupColumns, groups, next, end);
        } else if (table.Table == HeadedTable::EmpireGroups) {
            next = ReadRows(model, table.Line, &kOtherGroupColumns, groups, next, end);
        }
    }
    return groups;
}

std::vector<ShipTypeColumns> ReadShipTypeColumns(const ReportModel& model)
{
    std::vector<ShipTypeColumns> types(
        static_cast<std::size_t>(std::max(model.LastShipType + 1, 0)));
    const std::size_t end = RecordsRead(model.LastShipType, model.ShipTypes.Count());
    const decltype(kOtherShipTypeColumns)* none = nullptr;
    std::size_t next = 0;
    for (const TableHeading& table : model.TablesRead) {
        if (table.Table == HeadedTable::OwnShipTypes) {
            next = ReadRows(model, table.Line, none, types, next, end);
        } else if (table.Table == HeadedTable::EmpireShipTypes) {
            const bool other = IsOtherRace(model, model.Empires[table.Empire].Name);
            next = ReadRows(
                model, table.Line, other ? &kOtherShipTypeColumns : none, types, next, end);
        }
    }
    return types;
}

std::vector<std::size_t> HeaderWordNumbers(
    std::string_view header, std::span<const std::string_view> names)
{
    std::vector<std::size_t> numbers(names.size(), 0);
    std::vector<bool> repeated(names.size(), false);
    // The rest of the line after a run's last word is split as the line would be.
    std::vector<std::string_view> words;
    std::string_view rest = header;
    for (std::size_t before = 0;; before += words.size()) {
        SplitTextWords(rest, kHeaderRun, words);
        for (std::size_t k = 0; k < words.size(); ++k) {
            for (std::size_t c = 0; c < names.size(); ++c) {
                if (names[c] != words[k])
                    continue;
                if (numbers[c] != 0)
                    repeated[c] = true;
                numbers[c] = before + k + 1;
            }
        }
        if (words.size() < kHeaderRun)
            break;
        rest.remove_prefix(
            static_cast<std::size_t>(words.back().data() + words.back().size() - rest.data()));
    }
    for (std::size_t c = 0; c < names.size(); ++c) {
        if (repeated[c])
            numbers[c] = 0;
    }
    return numbers;
}

std::optional<Real> ColumnNumber(std::string_view word)
{
    if (word.empty())
        return std::nullopt;
    try {
        return ParseReal(word);
    } catch (const ReportError&) {
        return std::nullopt;
    }
}

} // namespace starfold
