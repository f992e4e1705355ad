#include "SummaryWriter.h"

#include "Players.h"
#include "RecordFields.h"
#include "Records.h"
#include "ReportHeader.h"
#include "ReportLines.h"

#include <algorithm>
#include <string>
#include <vector>

namespace starfold::cli {

namespace {

    constexpr std::size_t kLabelWidth = 16;
    constexpr std::size_t kOptionsWidth = 100;

    void WriteValue(std::ostream& out, std::string_view label, std::string_view value)
    {
        std::string line(label);
        line.resize(std::max(kLabelWidth, label.size() + 1), ' ');
        line += value;
        out << line << '\n';
    }

    // The names of the flags that are on, wrapped under the label's column.
    void WriteOptions(std::ostream& out)
    {
        std::vector<std::string_view> on;
        for (const OptionInfo& option : kOptionTable) {
            if (ReportOptions.*option.Flag)
                on.push_back(option.Name);
        }
        if (on.empty()) {
            WriteValue(out, "Options on", "none");
            return;
        }
        std::string text;
        std::size_t column = kLabelWidth;
        for (const std::string_view name : on) {
            if (!text.empty()) {
                if (column + 1 + name.size() > kOptionsWidth) {
                    text += '\n';
                    text.append(kLabelWidth, ' ');
                    column = kLabelWidth;
                } else {
                    text += ' ';
                    ++column;
                }
            }
            text += name;
            column += name.size();
        }
        WriteValue(out, "Options on", text);
    }

    // One list as a table: texts left-aligned, numbers right-aligned, columns two blanks apart.
    template <typename Record, std::size_t N>
    void WriteList(std::ostream& out, std::string_view title, const RecordList<Record>& list,
        std::int32_t last, const std::array<Field<Record>, N>& fields)
    {
        // Every row is read before anything of the table is written, so a stale counter
        // leaves no half table behind.
        std::vector<std::array<std::string, N>> rows;
        for (std::int64_t i = 0; i <= last; ++i) {
            const Record& record = list[i];
            std::array<std::string, N>& row = rows.emplace_back();
            for (std::size_t f = 0; f < N; ++f) {
                row[f] = fields[f].Text ? record.*fields[f].Text
                                        : FormatReal(record.*fields[f].Number, 7, 2);
            }
        }

        out << '\n' << title << " (last " << last << ", " << list.Count() << " in the list)\n";
        if (rows.empty())
            return;
        std::array<std::size_t, N> widths{};
        for (std::size_t f = 0; f < N; ++f) {
            widths[f] = fields[f].Name.size();
            for (const auto& row : rows)
                widths[f] = std::max(widths[f], row[f].size());
        }
        const auto writeRow = [&](auto&& cellOf) {
            std::string line;
            for (std::size_t f = 0; f < N; ++f) {
                const std::string_view cell = cellOf(f);
                const std::size_t pad = widths[f] - cell.size();
                if (f > 0)
                    line += "  ";
                if (fields[f].Number)
                    line.append(pad, ' ');
                line += cell;
                if (fields[f].Text && f + 1 < N)
                    line.append(pad, ' ');
            }
            out << line << '\n';
        };
        writeRow([&](std::size_t f) { return fields[f].Name; });
        for (const auto& row : rows)
            writeRow([&](std::size_t f) { return std::string_view(row[f]); });
    }

} // namespace

void WriteSummary(std::ostream& out, std::string_view file)
{
    WriteValue(out, "File", file);
    WriteValue(out, "Game", GameName);
    WriteValue(out, "Race", RaceName);
    WriteValue(out, "Turn", TurnNumber);
    WriteValue(out, "Lines", std::to_string(ReportLines().Count()));
    WriteValue(out, "Search limit", std::to_string(SearchLimit));
    WriteOptions(out);
    WriteValue(out, "Players line", std::to_string(PlayersLine));
    WriteValue(out, "Ship types line", std::to_string(OwnShipTypesLine));
    WriteValue(out, "Systems line", std::to_string(OwnSystemsLine));
    WriteValue(out, "Groups line", std::to_string(OwnGroupsLine));
    WriteList(out, "Empires", Empires, LastEmpire, kEmpireFields);
    WriteList(out, "Ship types", ShipTypes, LastShipType, kShipTypeFields);
    WriteList(out, "Systems", Systems, LastSystem, kSystemFields);
    WriteList(out, "Groups", Groups, LastGroup, kGroupFields);
}

} // namespace starfold::cli
