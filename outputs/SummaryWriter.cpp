#include "SummaryWriter.h"

#include "RealNumbers.h"
#include "RecordFields.h"
#include "ReportModel.h"
#include "ReportOptions.h"
#include "TextEncoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace starfold::outputs {

namespace {

    constexpr std::size_t kLabelWidth = 16;
    constexpr std::size_t kOptionsWidth = 100;

    // "label   value": the value's bytes as Latin-1 characters.
    void WriteValue(BufferedWriter& writer, std::string_view label, std::string_view value)
    {
        std::string& out = writer.Pending();
        out += label;
        out.append(std::max(kLabelWidth, label.size() + 1) - label.size(), ' ');
        AppendLatin1(out, value);
        out += '\n';
        writer.Push();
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

    // The fields that hold counts and identities: whole numbers, shown without decimals.
    constexpr std::array<std::string_view, 4> kWholeFields{
        "Number", "Ships", "BuiltToDate", "Existing"};

    // Whether a field's whole numbers are shown without decimals.
    bool IsWholeField(std::string_view name)
    {
        return std::find(kWholeFields.begin(), kWholeFields.end(), name) != kWholeFields.end();
    }

    // A number as the viewer's dialogs show it (two decimals), a whole number of a
    // whole-number field without decimals; not padded (the dialogs pad to 7 characters).
    void AppendNumberCell(std::string& out, Real value, bool wholeField)
    {
        const bool whole = wholeField && std::isfinite(value) && value == std::trunc(value);
        AppendReal(out, value, 0, whole ? 0 : 2);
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

    // One list as a table: texts left-aligned, numbers right-aligned (at least 7 characters
    // wide), columns two blanks apart, widths in characters (a report byte is one character).
    // A first pass over the walk finds the widths, a second writes the rows in place, so no
    // table is held in memory (formatting a number again costs less than keeping it).
    template <typename Record>
    void WriteList(BufferedWriter& writer, std::string_view title, std::string_view one,
        std::string_view many, const RecordList<Record>& list, std::int32_t last)
    {
        constexpr std::size_t kNumberWidth = 7;
        const auto& fields = FieldTable<Record>::kFields;
        constexpr std::size_t n = std::tuple_size_v<std::remove_cvref_t<decltype(fields)>>;
        std::array<std::size_t, n> widths{};
        std::array<bool, n> wholeFields{};
        for (std::size_t f = 0; f < n; ++f) {
            widths[f] = fields[f].Name.size();
            wholeFields[f] = IsWholeField(fields[f].Name);
        }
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
                std::size_t width = 0;
                if (fields[f].Text) {
                    width = (record->*fields[f].Text).size();
                } else {
                    number.clear();
                    AppendNumberCell(number, record->*fields[f].Number, wholeFields[f]);
                    width = std::max(kNumberWidth, number.size());
                }
                widths[f] = std::max(widths[f], width);
            }
        }

        std::string& out = writer.Pending();
        out += '\n';
        out += ListHeading(title, one, many, list.Count(), last);
        out += '\n';
        if (end > 0) {
            std::size_t rowWidth = 1; // the newline
            for (std::size_t f = 0; f < n; ++f)
                rowWidth += widths[f] + (f > 0 ? 2 : 0);
            // A row is written in place: the pending text grows by the row's most bytes (a
            // byte from 0x80 up takes two), then shrinks to what was written.
            const auto writeRow = [&](auto&& cellOf) {
                std::array<std::string_view, n> cells;
                std::size_t most = rowWidth;
                for (std::size_t f = 0; f < n; ++f) {
                    cells[f] = cellOf(f);
                    if (fields[f].Text)
                        most += cells[f].size();
                }
                const std::size_t start = out.size();
                out.resize(start + most);
                char* const begin = out.data() + start;
                char* at = begin;
                for (std::size_t f = 0; f < n; ++f) {
                    const std::string_view cell = cells[f];
                    const std::size_t pad = widths[f] - cell.size();
                    if (f > 0) {
                        at[0] = ' ';
                        at[1] = ' ';
                        at += 2;
                    }
                    if (fields[f].Number) {
                        std::memset(at, ' ', pad);
                        at += pad;
                    }
                    for (const char c : cell) {
                        const auto byte = static_cast<unsigned char>(c);
                        if (byte < 0x80) {
                            *at++ = c;
                        } else {
                            // U+0080 to U+00FF take two bytes in UTF-8.
                            *at++ = static_cast<char>(0xC0 | (byte >> 6));
                            *at++ = static_cast<char>(0x80 | (byte & 0x3F));
                        }
                    }
                    if (fields[f].Text && f + 1 < n) {
                        std::memset(at, ' ', pad);
                        at += pad;
                    }
                }
                *at++ = '\n';
                out.resize(start + static_cast<std::size_t>(at - begin));
                writer.Push();
            };
            writeRow([&](std::size_t f) { return fields[f].Name; });
            std::array<std::string, n> numberCells; // a row's number cells' texts
            for (std::int64_t i = 0; i < end; ++i) {
                const Record& record = list[i];
                writeRow([&](std::size_t f) -> std::string_view {
                    if (fields[f].Text)
                        return record.*fields[f].Text;
                    std::string& text = numberCells[f];
                    text.clear();
                    AppendNumberCell(text, record.*fields[f].Number, wholeFields[f]);
                    return text;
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
