#pragma once

#include "FindLine.h"
#include "PseudoEmpires.h"
#include "RealNumbers.h"
#include "RecordTypes.h"
#include "ReportErrors.h"
#include "ReportHeader.h"
#include "ReportModel.h"
#include "ReportWords.h"
#include "TablesRead.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace starfold {

// Calls readRow for each row of a table of `model` whose first row stands at line `first`:
// every line from there up to the first empty one (a line of blanks is a row; the end of the
// report is empty).
template <typename ReadRow>
void ForEachTableRow(const ReportModel& model, std::int64_t first, ReadRow readRow)
{
    const LineStore& lines = *model.Lines;
    for (std::int64_t row = first; !lines.Line(row).empty(); ++row)
        readRow(row);
}

// The counter value of a list of `count` records.
inline std::int32_t LastIndexOf(std::int64_t count) { return static_cast<std::int32_t>(count - 1); }

// One field of a kind of row: the number of the word that fills it, and the member it fills,
// a text or a number.
template <typename Record> struct RowField {
    int Word;
    ReportText Record::*Text;
    Real Record::*Number;
};

template <typename Record> constexpr RowField<Record> TextAt(int word, ReportText Record::*member)
{
    return {word, member, nullptr};
}

template <typename Record> constexpr RowField<Record> NumberAt(int word, Real Record::*member)
{
    return {word, nullptr, member};
}

// The fields of a kind of row, in the order they are read.
template <typename Record, std::size_t N> using RowFields = std::array<RowField<Record>, N>;

// Starts `list`, a list of `model`, anew for this load: its records' texts view the model's
// lines.
template <typename Record> void StartList(const ReportModel& model, RecordList<Record>& list)
{
    list = RecordList<Record>(model.Lines);
}

// Starts `list`, a list of `model`, anew for this load, its records' texts viewing the model's
// lines or a copy of its RaceName that the list keeps; returns the view of that copy, the owner
// of the own rows.
template <typename Record>
ReportText StartOwnList(const ReportModel& model, RecordList<Record>& list)
{
    struct Texts {
        std::shared_ptr<const LineStore> Lines;
        std::string RaceName;
    };
    auto texts = std::make_shared<const Texts>(Texts{model.Lines, model.RaceName});
    const ReportText raceName = texts->RaceName;
    list = RecordList<Record>(std::move(texts));
    return raceName;
}

// Appends to `list`, a list of `model`, a record for each row of the table at line `first`:
// `start` fills what no word holds, then the fields are read in their order, so that a row that
// stops at a bad number keeps the fields before it. Sets `last`, the list's counter, once the
// table has ended.
template <typename Record, std::size_t N, typename Start>
void ReadTable(const ReportModel& model, RecordList<Record>& list, std::int32_t& last,
    std::int64_t first, const RowFields<Record, N>& fields, Start start)
{
    std::size_t wordsRead = 0;
    for (const RowField<Record>& field : fields)
        wordsRead = std::max(wordsRead, static_cast<std::size_t>(field.Word));
    std::vector<std::string_view> words;
    words.reserve(wordsRead);
    ForEachTableRow(model, first, [&](std::int64_t row) {
        SplitWords(model, row, wordsRead, words);
        Record& record = list.Add();
        start(record);
        try {
            for (const RowField<Record>& field : fields) {
                const auto n = static_cast<std::size_t>(field.Word);
                const std::string_view word = n <= words.size() ? words[n - 1] : std::string_view();
                if (field.Text)
                    record.*field.Text = word;
                else
                    record.*field.Number = ParseReal(word);
            }
        } catch (ReportError& error) {
            // The row's line goes with the error: the user is told where the word stands.
            error.SetLineIndex(row);
            throw;
        }
    });
    last = LastIndexOf(list.Count());
}

template <typename Record, std::size_t N>
void ReadTable(const ReportModel& model, RecordList<Record>& list, std::int32_t& last,
    std::int64_t first, const RowFields<Record, N>& fields)
{
    ReadTable(model, list, last, first, fields, [](Record&) {});
}

// Whether `name` is a race other than the own one of `model`: neither its RaceName nor a
// pseudo-empire.
inline bool IsOtherRace(const ReportModel& model, ReportText name)
{
    return name != model.RaceName && name != kUninhabited && name != kUnknown;
}

// The tables an empire may have; each is headed by the empire's name and its heading.
enum class EmpireTable : std::size_t { ShipTypeTable, SystemTable, GroupTable };
inline constexpr std::array<std::string_view, 3> kEmpireHeadings{
    " Ship Types", " Systems", " Groups"};

// The table of TablesRead.h that `table` of an empire is.
constexpr HeadedTable EmpireHeadedTable(EmpireTable table)
{
    return static_cast<HeadedTable>(
        static_cast<std::size_t>(HeadedTable::EmpireShipTypes) + static_cast<std::size_t>(table));
}

// Announces the searches for the tables of every entry of model.Empires: those the parsers
// after the players table make.
inline void ExpectEmpireTableSearches(ReportModel& model)
{
    std::vector<std::string_view> names;
    names.reserve(static_cast<std::size_t>(model.Empires.Count()));
    for (const TEmpire& empire : model.Empires.Items())
        names.push_back(empire.Name);
    ExpectSuffixedSearches(model, names, {kEmpireHeadings.begin(), kEmpireHeadings.end()});
}

// FindLine(model, model.Empires[e].Name + the table's heading).
inline std::int32_t FindEmpireTable(const ReportModel& model, std::int32_t e, EmpireTable table)
{
    const auto heading = static_cast<std::size_t>(table);
    return FindSuffixedLine(model, static_cast<std::size_t>(e), model.Empires[e].Name, heading,
        kEmpireHeadings[heading]);
}

// Calls readTable(name, first row line) for each entry of model.Empires, 0 to
// model.LastEmpire, whose name `takes` accepts and whose table the report holds, in list order;
// notes each such table in the model (NoteTableRead) before it is read.
template <typename Takes, typename ReadTableAt>
void ForEachEmpireTable(ReportModel& model, EmpireTable table, Takes takes, ReadTableAt readTable)
{
    for (std::int32_t e = 0; e <= model.LastEmpire; ++e) {
        const ReportText name = model.Empires[e].Name;
        if (!takes(name))
            continue;
        const std::int32_t found = FindEmpireTable(model, e, table);
        if (found > 0) {
            NoteTableRead(model, {found, e, EmpireHeadedTable(table)});
            readTable(name, std::int64_t{found} + kRowsBelowHeading);
        }
    }
}

} // namespace starfold
