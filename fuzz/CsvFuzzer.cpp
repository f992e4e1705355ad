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
using Row = std::vector<std::string>;

// The rows of strict RFC 4180 CSV; a text that breaks a rule fails the run.
std::vector<Row> ReadCsv(std::string_view csv)
{
    std::vector<Row> rows;
    std::size_t at = 0;
    while (at < csv.size()) {
        Row row;
        for (;;) {
            std::string field;
            if (at < csv.size() && csv[at] == '"') {
                for (++at;; ++at) {
                    fuzz::Check(at < csv.size(), "a quoted field that does not end", csv);
                    if (csv[at] == '"') {
                        if (at + 1 < csv.size() && csv[at + 1] == '"')
                            ++at;
                        else
                            break;
                    }
                    field += csv[at];
                }
                ++at;
            } else {
                while (at < csv.size() && csv[at] != ',' && csv[at] != '\r') {
                    fuzz::Check(
                        csv[at] != '"' && csv[at] != '\n', "a bare quote or line feed", csv);
                    field += csv[at++];
                }
            }
            row.push_back(std::move(field));
            fuzz::Check(at < csv.size(), "a row without its line end", csv);
            if (csv[at] == ',') {
                ++at;
                continue;
            }
            fuzz::Check(csv.substr(at, 2) == "\r\n", "a row not ended by CRLF", csv);
            at += 2;
            break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

template <typename Record>
void CheckCsv(cli::ListKind kind, const RecordList<Record>& records, std::int32_t last)
{
    std::string csv;
    try {
        csv = fuzz::Written([&](cli::BufferedWriter& out) { cli::WriteListCsv(out, kind); });
    } catch (const ListIndexError&) {
        fuzz::Check(fuzz::WalkStops(records.Count(), last), "a list-index error inside the list");
        return;
    }
    fuzz::Check(!fuzz::WalkStops(records.Count(), last), "a walk beyond the list went through");
    fuzz::Check(fuzz::IsUtf8(csv), "CSV that is no UTF-8", csv);
    const std::vector<Row> rows = ReadCsv(csv);
    const auto& fields = FieldTable<Record>::kFields;
    fuzz::Check(static_cast<std::int64_t>(rows.size()) == std::int64_t{last} + 2,
        "one row per record up to the counter, after the header", csv);
    for (std::size_t f = 0; f < fields.size(); ++f)
        fuzz::Check(
            rows[0].size() == fields.size() && rows[0][f] == fields[f].Name, "the header row", csv);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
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
        CheckCsv(cli::ListKind::Empires, Empires, LastEmpire);
        CheckCsv(cli::ListKind::ShipTypes, ShipTypes, LastShipType);
        CheckCsv(cli::ListKind::Systems, Systems, LastSystem);
        CheckCsv(cli::ListKind::Groups, Groups, LastGroup);
    });
    return 0;
}
