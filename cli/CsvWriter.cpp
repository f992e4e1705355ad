#include "CsvWriter.h"

#include "RecordFields.h"
#include "Records.h"

namespace starfold::cli {

namespace {

    template <typename Record, std::size_t N>
    std::string Csv(const RecordList<Record>& list, std::int32_t last,
        const std::array<Field<Record>, N>& fields)
    {
        std::string out;
        const auto appendRow = [&out](auto&& cellOf) {
            for (std::size_t f = 0; f < N; ++f) {
                if (f > 0)
                    out += ',';
                cellOf(f);
            }
            out += "\r\n";
        };
        appendRow([&](std::size_t f) { AppendCsvField(out, fields[f].Name); });
        for (std::int64_t i = 0; i <= last; ++i) {
            const Record& record = list[i]; // checked: a stale counter stops the walk here
            appendRow([&](std::size_t f) {
                if (fields[f].Text)
                    AppendCsvField(out, record.*fields[f].Text);
                else
                    out += ShortestNumber(record.*fields[f].Number);
            });
        }
        return out;
    }

} // namespace

std::optional<ListKind> ListKindFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kListNames.size(); ++i) {
        // The position becomes the enum value, so kListNames and ListKind must keep the same
        // order.
        if (kListNames[i] == name)
            return static_cast<ListKind>(i);
    }
    return std::nullopt;
}

void AppendCsvField(std::string& out, std::string_view field)
{
    if (field.find_first_of("\",\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string ListCsv(ListKind list)
{
    switch (list) {
    case ListKind::Empires:
        return Csv(Empires, LastEmpire, kEmpireFields);
    case ListKind::ShipTypes:
        return Csv(ShipTypes, LastShipType, kShipTypeFields);
    case ListKind::Systems:
        return Csv(Systems, LastSystem, kSystemFields);
    case ListKind::Groups:
        return Csv(Groups, LastGroup, kGroupFields);
    }
    return {};
}

} // namespace starfold::cli
