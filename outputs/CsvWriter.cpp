#include "CsvWriter.h"

#include "RecordFields.h"
#include "ReportModel.h"
#include "ShortestNumber.h"
#include "TextEncoding.h"

namespace starfold::outputs {

namespace {

    template <typename Record>
    void WriteCsv(BufferedWriter& writer, const RecordList<Record>& list, std::int32_t last)
    {
        CheckWalk(list, last);
        const auto& fields = FieldTable<Record>::kFields;
        std::string& out = writer.Pending();
        const auto appendRow = [&](auto&& cellOf) {
            for (std::size_t f = 0; f < fields.size(); ++f) {
                if (f > 0)
                    out += ',';
                cellOf(f);
            }
            out += "\r\n";
            writer.Push();
        };
        appendRow([&](std::size_t f) { AppendCsvField(out, fields[f].Name); });
        for (std::int64_t i = 0; i <= last; ++i) {
            const Record& record = list[i];
            appendRow([&](std::size_t f) {
                if (fields[f].Text)
                    AppendCsvField(out, record.*fields[f].Text);
                else
                    AppendShortestNumber(out, record.*fields[f].Number);
            });
        }
    }

} // namespace

std::optional<ListKind> ListKindFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kListNames.size(); ++i) {
        if (kListNames[i] == name)
            return static_cast<ListKind>(i);
    }
    return std::nullopt;
}

void AppendCsvField(std::string& out, std::string_view field)
{
    if (field.find_first_of("\",\r\n") == std::string_view::npos) {
        AppendLatin1(out, field);
        return;
    }
    out += '"';
    std::size_t start = 0;
    for (std::size_t quote = field.find('"'); quote != std::string_view::npos;
         quote = field.find('"', start)) {
        AppendLatin1(out, field.substr(start, quote + 1 - start));
        out += '"';
        start = quote + 1;
    }
    AppendLatin1(out, field.substr(start));
    out += '"';
}

void WriteListCsv(BufferedWriter& out, const ReportModel& model, ListKind list)
{
    switch (list) {
    case ListKind::Empires:
        WriteCsv(out, model.Empires, model.LastEmpire);
        break;
    case ListKind::ShipTypes:
        WriteCsv(out, model.ShipTypes, model.LastShipType);
        break;
    case ListKind::Systems:
        WriteCsv(out, model.Systems, model.LastSystem);
        break;
    case ListKind::Groups:
        WriteCsv(out, model.Groups, model.LastGroup);
        break;
    }
}

} // namespace starfold::outputs
