#include "JsonWriter.h"

#include "Players.h"
#include "RecordFields.h"
#include "Records.h"
#include "ReportHeader.h"
#include "ReportLines.h"

namespace starfold::cli {

namespace {

    void AppendKey(std::string& out, std::string_view key)
    {
        AppendJsonString(out, key);
        out += ':';
    }

    void AppendNumber(std::string& out, double value)
    {
        const std::string text = ShortestNumber(value);
        out += text.empty() ? "null" : text; // JSON has no NaN or Infinity
    }

    // Whole numbers bypass AppendJsonNumber, so a 64-bit value keeps all its digits instead of
    // passing through a Real.
    void AppendInteger(std::string& out, std::int64_t value) { out += std::to_string(value); }

    template <typename Record, std::size_t N>
    void AppendRecord(
        std::string& out, const Record& record, const std::array<Field<Record>, N>& fields)
    {
        out += '{';
        bool first = true;
        for (const Field<Record>& field : fields) {
            if (!first)
                out += ',';
            first = false;
            AppendKey(out, field.Name);
            if (field.Text)
                AppendJsonString(out, record.*field.Text);
            else
                AppendNumber(out, record.*field.Number);
        }
        out += '}';
    }

    // {"last": counter, "items": [every record the list holds]}
    template <typename Record, std::size_t N>
    void AppendList(std::string& out, std::string_view key, const RecordList<Record>& list,
        std::int32_t last, const std::array<Field<Record>, N>& fields)
    {
        out += ',';
        AppendKey(out, key);
        out += "{\"last\":";
        AppendInteger(out, last);
        out += ",\"items\":[";
        bool first = true;
        for (const Record& record : list.Items()) {
            if (!first)
                out += ',';
            first = false;
            AppendRecord(out, record, fields);
        }
        out += "]}";
    }

    void AppendTextMember(std::string& out, std::string_view key, std::string_view value)
    {
        // The comma comes first, so this needs a member already written in the same object; as the
        // first one it would give "{,".
        out += ',';
        AppendKey(out, key);
        AppendJsonString(out, value);
    }

    void AppendIntegerMember(std::string& out, std::string_view key, std::int64_t value)
    {
        out += ',';
        AppendKey(out, key);
        AppendInteger(out, value);
    }

} // namespace

void AppendJsonString(std::string& out, std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else if (byte < 0x80) {
                out += c;
            } else {
                // Latin-1 to UTF-8: two bytes for U+0080 to U+00FF.
                out += static_cast<char>(0xC0 | (byte >> 6));
                out += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
    }
    out += '"';
}

std::string LoadJson(std::string_view file, std::optional<std::string_view> error)
{
    std::string out;
    out += '{';
    AppendKey(out, "file");
    AppendJsonString(out, file);
    out += ',';
    AppendKey(out, "error");
    if (error)
        AppendJsonString(out, *error);
    else
        out += "null";
    AppendIntegerMember(out, "lineCount", ReportLines().Count());
    AppendIntegerMember(out, "searchLimit", SearchLimit);
    AppendTextMember(out, "gameName", GameName);
    AppendTextMember(out, "raceName", RaceName);
    AppendTextMember(out, "turnNumber", TurnNumber);
    out += ',';
    AppendKey(out, "reportOptions");
    out += '{';
    bool first = true;
    for (const OptionInfo& option : kOptionTable) {
        if (!first)
            out += ',';
        first = false;
        AppendKey(out, option.Name);
        out += ReportOptions.*option.Flag ? "true" : "false";
    }
    out += '}';
    AppendIntegerMember(out, "playersLine", PlayersLine);
    AppendIntegerMember(out, "ownShipTypesLine", OwnShipTypesLine);
    AppendIntegerMember(out, "ownSystemsLine", OwnSystemsLine);
    AppendIntegerMember(out, "ownGroupsLine", OwnGroupsLine);
    AppendList(out, "empires", Empires, LastEmpire, kEmpireFields);
    AppendList(out, "shipTypes", ShipTypes, LastShipType, kShipTypeFields);
    AppendList(out, "systems", Systems, LastSystem, kSystemFields);
    AppendList(out, "groups", Groups, LastGroup, kGroupFields);
    out += '}';
    return out;
}

void WriteLoadJson(std::ostream& out, std::string_view file, std::optional<std::string_view> error)
{
    std::string line = LoadJson(file, error);
    line += '\n';
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

} // namespace starfold::cli
