#include "SummaryWriter.h"

#include "RecordFields.h"
#include "ReportModel.h"
#include "ReportOptions.h"
#include "ShownNumber.h"
#include "TextEncoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace starfold::outputs {

namespace {

    constexpr std::size_t kLabelWidth = 16;
    constexpr std::size_t kOptionsWidth = 100;

    // "label   text": the text as it is (several lines start under the text's column).
    void WriteLine(BufferedWriter& writer, std::string_view label, std::string_view text)
    {
        std::string& out = writer.Pending();
        out += label;
        out.append(std::max(kLabelWidth, label.size() + 1) - label.size(), ' ');
        out += text;
        out += '\n';
        writer.Push();
    }

    // "label   value": the value's bytes as Latin-1 characters, control characters escaped.
    void WriteValue(BufferedWriter& writer, std::string_view label, std::string_view value)
    {
        std::string text;
        AppendTerminalText(text, value);
        WriteLine(writer, label, text);
    }

    // The names of the flags of `options` that are on, wrapped under the label's column.
    void WriteOptions(BufferedWriter& out, const TReportOptions& options)
    {
        std::vector<std::string_view> on;
        for (const OptionInfo& option : kOptionTable) {
            if (options.*option.Flag)
                on.push_back(option.Name);
        }
        if (on.empty()) {
            WriteLine(out, "Options on", "none");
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
        WriteLine(out, "Options on", text);
    }

    // The heading of a list: its count of records ("8 empires"), or, when a stopped load left
    // its counter and its count apart, both ("Empires (last 7, 8 in the list)").
    std::string ListHeading(std::string_view title, std::string_view one, std::string_view many,
        std::int64_t count, std::int32_t last)
    {
        if (last + std::int64_t{1} == count)
            return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
        return std::string(title) + " (last " + std::to_string(last) + ", " + std::to_string(count)
            + " in the list)";
    }

    // The characters a cell takes when written.
    std::size_t CellWidth(std::string_view cell, bool text)
    {
        return text ? TerminalTextWidth(cell) : cell.size();
    }

    // One list as a table: texts left-aligned, numbers right-aligned (at least 7 characters
    // wide), columns two blanks apart, widths in characters (a report byte is one character, a
    // control character the six of its escape). A column is as wide as its widest cell up to
    // kSummaryWidestPaddedCell; a wider cell is written whole and unpadded and leaves the column
    // to the others. A first pass over the walk finds the widths, a second writes the rows, so no
    // table is held in memory (formatting a number again costs less than keeping it).
    template <typename Record>
    void WriteList(BufferedWriter& writer, std::string_view title, std::string_view one,
        std::string_view many, const RecordList<Record>& list, std::int32_t last)
    {
        constexpr std::size_t kNumberWidth = 7;
        const auto& fields = FieldTable<Record>::kFields;
        constexpr std::size_t n = std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>;
        std::array<std::size_t, n> widths{};
        for (std::size_t f = 0; f < n; ++f)
            widths[f] = std::max(fields[f].Name.size(), fields[f].Text ? 0 : kNumberWidth);
        const auto widen = [&](std::size_t f, std::size_t width) {
            if (width <= kSummaryWidestPaddedCell)
                widths[f] = std::max(widths[f], width);
        };
        std::string number; // one number cell's text
        std::int64_t end = 0; // rows walked without error
        std::optional<ListIndexError> stop;
        for (; end <= last; ++end) {
            const Record* record = nullptr;
            try {
                record = &list[end];
            } catch (const ListIndexError& error) {
                stop = error;
                break;
            }
            for (std::size_t f = 0; f < n; ++f) {
                if (fields[f].Text) {
                    widen(f, CellWidth(record->*fields[f].Text, true));
                } else {
                    number.clear();
                    AppendShownNumber(number, record->*fields[f].Number, fields[f].Kind);
                    widen(f, number.size());
                }
            }
        }

        std::string& out = writer.Pending();
        out += '\n';
        out += ListHeading(title, one, many, list.Count(), last);
        out += '\n';
        if (end > 0) {
            const auto writeRow = [&](auto&& cellOf) {
                for (std::size_t f = 0; f < n; ++f) {
                    const std::string_view cell = cellOf(f);
                    const bool text = fields[f].Text != nullptr;
                    const std::size_t width = CellWidth(cell, text);
                    const std::size_t pad = width < widths[f] ? widths[f] - width : 0;
                    if (f > 0)
                        out += "  ";
                    if (text) {
                        AppendTerminalText(out, cell);
                        if (f + 1 < n)
                            out.append(pad, ' ');
                    } else {
                        out.append(pad, ' ');
                        out += cell;
                    }
                }
                out += '\n';
                writer.Push();
            };
            writeRow([&](std::size_t f) { return fields[f].Name; });
            for (std::int64_t i = 0; i < end; ++i) {
                const Record& record = list[i];
                writeRow([&](std::size_t f) -> std::string_view {
                    if (fields[f].Text)
                        return record.*fields[f].Text;
                    number.clear();
                    AppendShownNumber(number, record.*fields[f].Number, fields[f].Kind);
                    return number;
                });
            }
        }
        if (stop) {
            out += "The walk stopped at index ";
            out += std::to_string(end);
            out += ": ";
            out += stop->Message();
            out += ".\n";
            writer.Push();
            throw *stop;
        }
        writer.Push();
    }

} // namespace

void WriteSummary(BufferedWriter& out, const ReportModel& model, std::string_view file)
{
    WriteValue(out, "File", file);
    WriteValue(out, "Game", model.GameName);
    WriteValue(out, "Race", model.RaceName);
    WriteValue(out, "Turn", model.TurnNumber);
    WriteValue(out, "Lines", std::to_string(model.Lines->Count()));
    WriteValue(out, "Search limit", std::to_string(model.SearchLimit));
    WriteOptions(out, model.ReportOptions);
    WriteValue(out, "Players line", std::to_string(model.PlayersLine));
    WriteValue(out, "Ship types line", std::to_string(model.OwnShipTypesLine));
    WriteValue(out, "Systems line", std::to_string(model.OwnSystemsLine));
    WriteValue(out, "Groups line", std::to_string(model.OwnGroupsLine));
    WriteList(out, "Empires", "empire", "empires", model.Empires, model.LastEmpire);
    WriteList(out, "Ship types", "ship type", "ship types", model.ShipTypes, model.LastShipType);
    WriteList(out, "Systems", "system", "systems", model.Systems, model.LastSystem);
    WriteList(out, "Groups", "group", "groups", model.Groups, model.LastGroup);
}

} // namespace starfold::outputs
