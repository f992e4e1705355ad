// Fuzz target of --csv: after each load every list's CSV reads back under RFC 4180's strict
// rules (CRLF after each row, quotes only around a whole field, a quote inside doubled) with a
// header row of the field names and the same count of fields in every row; one row per record
// up to the counter, texts reading back as the report's bytes and numbers as the stored
// values. A counter beyond its list gives the list-index error, and only then.
#include "FuzzSupport.h"

#include "CsvWriter.h"
#include "ReportErrors.h"

#include <charconv>
#include <vector>

namespace {

using namespace starfold;
using fuzz::CsvRow;

template <typename Record>
void CheckCsv(outputs::ListKind kind, const RecordList<Record>& records, std::int32_t last)
{
    std::string csv;
    try {
        csv = fuzz::Written([&](outputs::BufferedWriter& out) {
            outputs::WriteListCsv(out, CurrentReportModel(), kind);
        });
    } catch (const ListIndexError&) {
        fuzz::Check(fuzz::WalkStops(records.Count(), last), "a list-index error inside the list");
        return;
    }
    fuzz::Check(!fuzz::WalkStops(records.Count(), last), "a walk beyond the list went through");
    fuzz::Check(fuzz::IsUtf8(csv), "CSV that is no UTF-8", csv);
    const std::vector<CsvRow> rows = fuzz::ReadCsv(csv);
    const auto& fields = FieldTable<Record>::kFields;
    fuzz::Check(static_cast<std::int64_t>(rows.size()) == std::int64_t{last} + 2,
        "one row per record up to the counter, after the header", csv);
    for (std::size_t f = 0; f < fields.size(); ++f)
        fuzz::Check(
            rows[0].size() == fields.size() && rows[0][f] == fields[f].Name, "the header row", csv);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        fuzz::Check(row.size() == fields.size(), "a row's count of fields", csv);
        const Record& record = records[static_cast<std::int64_t>(r) - 1];
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].Text) {
                fuzz::Check(fuzz::Latin1Bytes(row[f]) == std::string(record.*fields[f].Text),
                    "a text that does not read back", row[f]);
            } else {
                double value = 0;
                const char* end = row[f].data() + row[f].size();
                const auto [stop, ec] = std::from_chars(row[f].data(), end, value);
                fuzz::Check(ec == std::errc() && stop == end && value == record.*fields[f].Number,
                    "a number that does not read back", row[f]);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ForEachLoad(fuzz::BytesOf(data, size), [](const std::optional<std::string>&) {
        CheckCsv(outputs::ListKind::Empires, Empires, LastEmpire);
        CheckCsv(outputs::ListKind::ShipTypes, ShipTypes, LastShipType);
        CheckCsv(outputs::ListKind::Systems, Systems, LastSystem);
        CheckCsv(outputs::ListKind::Groups, Groups, LastGroup);
    });
    return 0;
}
