// Fuzz target of --summary: after each load the overview is UTF-8, each list's table has a row
// per record walked (after its row of field names) with its columns aligned by characters
// (but for a cell too wide to pad), no control character but the line feed, and the walk stops with
// the list-index error exactly when a counter lies beyond its list, saying so after the rows it
// read.
#include "FuzzSupport.h"

#include "ReportErrors.h"
#include "ShownNumber.h"
#include "SummaryWriter.h"
#include "TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using namespace starfold;

// The lines of text, without their line feeds.
std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        fuzz::Check(end != std::string_view::npos, "a last line without a line feed");
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Checks the table of one list that follows its title line at lines[at]; returns the line
// after it, or none when the walk stopped there.
template <typename Record>
std::optional<std::size_t> CheckTable(const std::vector<std::string_view>& lines, std::size_t at,
    std::string_view title, const RecordList<Record>& records, std::int32_t last)
{
    // "8 empires", "1 ship type"; the counter and the count both when a stopped load left
    // them apart.
    std::string heading;
    if (last + std::int64_t{1} == records.Count()) {
        std::string name(title);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (records.Count() == 1)
            name.pop_back();
        heading = std::to_string(records.Count()) + ' ' + name;
    } else {
        heading = std::string(title) + " (last " + std::to_string(last) + ", "
            + std::to_string(records.Count()) + " in the list)";
    }
    fuzz::Check(at < lines.size() && lines[at] == heading, "a list's title", heading);
    ++at;
    const std::int64_t walked = std::min<std::int64_t>(std::int64_t{last} + 1, records.Count());
    const auto& fields = FieldTable<Record>::kFields;
    // The characters of a row's cells as written (the field names for r < 0).
    const auto cellWidth = [&](std::int64_t r, const auto& field) -> std::size_t {
        if (r < 0)
            return field.Name.size();
        if (field.Text)
            return outputs::TerminalTextWidth(records[r].*field.Text);
        return outputs::ShownNumber(records[r].*field.Number, field.Kind).size();
    };
    // A last text column is not padded: the rows are as wide as each other without it, all
    // but those with a cell wider than the widest padded one, which is written whole; no row
    // is wider than its cells, each at least that width, and the blanks between them.
    const bool lastText = fields.back().Text != nullptr;
    std::optional<std::size_t> width;
    for (std::int64_t r = -1; walked > 0 && r < walked; ++r, ++at) {
        fuzz::Check(at < lines.size(), "a list's rows", heading);
        std::size_t characters = fuzz::CharacterCount(lines[at]);
        if (lastText) {
            const std::size_t cell = cellWidth(r, fields.back());
            fuzz::Check(characters >= cell, "a row narrower than its last cell", lines[at]);
            characters -= cell;
        }
        bool wide = false;
        std::size_t most = 2 * (fields.size() - 1);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const std::size_t cell = cellWidth(r, fields[f]);
            wide = wide || cell > outputs::kSummaryWidestPaddedCell;
            if (f + 1 < fields.size() || !lastText)
                most += std::max(cell, outputs::kSummaryWidestPaddedCell);
        }
        fuzz::Check(characters <= most, "a row padded beyond its widest cells", lines[at]);
        if (wide)
            continue;
        fuzz::Check(!width || *width == characters, "columns not aligned", lines[at]);
        width = characters;
    }
    if (fuzz::WalkStops(records.Count(), last)) {
        const std::string stop = "The walk stopped at index " + std::to_string(records.Count());
        fuzz::Check(at + 1 == lines.size() && lines[at].starts_with(stop),
            "the last line says where the walk stopped", stop);
        return std::nullopt;
    }
    return at;
}

void CheckSummary(const std::optional<std::string>&)
{
    std::string text;
    bool stopped = false;
    text = fuzz::Written([&](outputs::BufferedWriter& out) {
        try {
            outputs::WriteSummary(out, CurrentReportModel(), fuzz::kFileName);
        } catch (const ListIndexError&) {
            stopped = true;
        }
    });
    fuzz::Check(fuzz::IsUtf8(text), "a summary that is no UTF-8", text);
    fuzz::Check(!fuzz::HoldsTerminalControl(text), "a control character in the summary", text);
    const std::vector<std::string_view> lines = LinesOf(text);
    fuzz::Check(!lines.empty() && lines[0] == "File            fuzzed.txt", "the first line", text);
    std::size_t at = 0;
    while (at < lines.size() && !lines[at].empty())
        ++at;
    bool walkStopped = false;
    const auto table = [&](std::string_view title, const auto& records, std::int32_t last) {
        if (walkStopped)
            return;
        fuzz::Check(at < lines.size() && lines[at].empty(), "a blank line before a list", text);
        const std::optional<std::size_t> next = CheckTable(lines, at + 1, title, records, last);
        walkStopped = !next;
        at = next.value_or(lines.size());
    };
    table("Empires", Empires, LastEmpire);
    table("Ship types", ShipTypes, LastShipType);
    table("Systems", Systems, LastSystem);
    table("Groups", Groups, LastGroup);
    fuzz::Check(stopped == walkStopped, "a list-index error without a walk beyond a list", text);
    fuzz::Check(at == lines.size(), "lines after the last list", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ForEachLoad(fuzz::BytesOf(data, size), CheckSummary);
    return 0;
}
