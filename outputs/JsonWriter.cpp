#include "JsonWriter.h"

#include "ReportModel.h"
#include "ReportOptions.h"
#include "ShortestNumber.h"
#include "TextEncoding.h"

namespace starfold::outputs {

namespace {

    void AppendKey(std::string& out, std::string_view key)
    {
        AppendJsonString(out, key);
        out += ':';
    }

    void AppendInteger(std::string& out, std::int64_t value) { out += std::to_string(value); }

    // ,"key":{"last": counter, "items": [every record the list holds]}
    template <typename Record>
    void WriteList(BufferedWriter& writer, std::string_view key, const RecordList<Record>& list,
        std::int32_t last)
    {
        std::string& out = writer.Pending();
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
            AppendJsonRecord(out, record);
            writer.Push();
        }
        out += "]}";
    }

    void AppendTextMember(std::string& out, std::string_view key, std::string_view value)
    {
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

    // Bytes that a JSON string holds as they are: printable ASCII but '"' and '\'.
    bool IsPlainJson(unsigned char byte)
    {
        return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
    }

} // namespace

void AppendJsonString(std::string& out, std::string_view bytes)
{
    out += '"';
    std::size_t plain = 0; // start of the run of plain bytes not yet appended
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (IsPlainJson(byte))
            continue;
        out.append(bytes.data() + plain, i - plain);
        plain = i + 1;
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
            if (byte < 0x20)
                AppendControlEscape(out, byte);
            else
                AppendLatin1(out, bytes.substr(i, 1));
        }
    }
    out.append(bytes.data() + plain, bytes.size() - plain);
    out += '"';
}

void AppendJsonNumber(std::string& out, Real value)
{
    if (!AppendShortestNumber(out, value))
        out += "null";
}

void WriteLoadJson(BufferedWriter& writer, const ReportModel& model, std::string_view file,
    std::optional<std::string_view> error)
{
    std::string& out = writer.Pending();
    out += '{';
    AppendKey(out, "file");
    AppendJsonString(out, file);
    out += ',';
    AppendKey(out, "error");
    if (error)
        AppendJsonString(out, *error);
    else
        out += "null";
    AppendIntegerMember(out, "lineCount", model.Lines->Count());
    AppendIntegerMember(out, "searchLimit", model.SearchLimit);
    AppendTextMember(out, "gameName", model.GameName);
    AppendTextMember(out, "raceName", model.RaceName);
    AppendTextMember(out, "turnNumber", model.TurnNumber);
    out += ',';
    AppendKey(out, "reportOptions");
    out += '{';
    bool first = true;
    for (const OptionInfo& option : kOptionTable) {
        if (!first)
            out += ',';
        first = false;
        AppendKey(out, option.Name);
        out += model.ReportOptions.*option.Flag ? "true" : "false";
    }
    out += '}';
    AppendIntegerMember(out, "playersLine", model.PlayersLine);
    AppendIntegerMember(out, "ownShipTypesLine", model.OwnShipTypesLine);
    AppendIntegerMember(out, "ownSystemsLine", model.OwnSystemsLine);
    AppendIntegerMember(out, "ownGroupsLine", model.OwnGroupsLine);
    WriteList(writer, "empires", model.Empires, model.LastEmpire);
    WriteList(writer, "shipTypes", model.ShipTypes, model.LastShipType);
    WriteList(writer, "systems", model.Systems, model.LastSystem);
    WriteList(writer, "groups", model.Groups, model.LastGroup);
    out += "}\n";
    writer.Push();
}

} // namespace starfold::outputs
