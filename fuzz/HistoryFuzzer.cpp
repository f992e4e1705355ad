// Fuzz target of --history: the fuzzed bytes are the turns of a series, split at form feeds,
// each turn a file of its own. For the empires and the systems alike, the CSV reads back under
// RFC 4180's strict rules with a header row of Turn first and every row of the header's count
// of fields; every JSON line parses with a strict JSON parser into an object of the header's
// keys in the header's order; both formats have one row per record, and agree cell by cell
// (a text as the same text, a number as the same value, JSON null as an empty field).
#include "FuzzSupport.h"

#include "EmpireFigures.h"
#include "HistoryWriter.h"
#include "PlayerFigures.h"
#include "ReportFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace starfold;
using Json = nlohmann::ordered_json;

// More turns than this add nothing that fewer do not.
constexpr std::size_t kMostTurns = 6;

// A file that holds `bytes` while it lives.
class TurnFile {
public:
    explicit TurnFile(std::string_view bytes)
    {
        char path[] = "/tmp/starfold-fuzz-turn-XXXXXX";
        const int fd = ::mkstemp(path);
        if (fd < 0)
            fuzz::Fail("cannot create a temporary file");
        m_path = path;
        for (std::size_t at = 0; at < bytes.size();) {
            const ::ssize_t wrote = ::write(fd, bytes.data() + at, bytes.size() - at);
            if (wrote <= 0)
                fuzz::Fail("cannot write a temporary file");
            at += static_cast<std::size_t>(wrote);
        }
        ::close(fd);
    }
    TurnFile(const TurnFile&) = delete;
    TurnFile& operator=(const TurnFile&) = delete;
    ~TurnFile() { std::remove(m_path.c_str()); }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

std::string History(
    const std::vector<std::string>& files, outputs::HistoryList list, outputs::HistoryFormat format)
{
    return fuzz::Written([&](outputs::BufferedWriter& out) {
        outputs::WriteHistory(out, files, cli::LoadReportFileAfresh, list, format,
            [](const std::string&, const ReportError&) {});
    });
}

// The JSON lines of text.
std::vector<std::string_view> JsonLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        fuzz::Check(end != std::string::npos, "a JSON line without its line feed", text);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// A turn number of this many digits lies beyond the doubles, which the parser reads numbers
// into: valid JSON that it does not read.
constexpr std::size_t kTurnBeyondDoubles = 309;

void CheckCell(const Json& value, const std::string& field, const std::string& json)
{
    if (value.is_null()) {
        fuzz::Check(field.empty(), "null in JSON, a value in CSV", json);
    } else if (value.is_string()) {
        fuzz::Check(value.get_ref<const std::string&>() == field, "a text apart", json);
    } else {
        fuzz::Check(value.is_number(), "a value that is no number, text or null", json);
        double number = 0;
        const char* end = field.data() + field.size();
        const auto [stop, ec] = std::from_chars(field.data(), end, number);
        fuzz::Check(ec == std::errc() && stop == end && number == value.get<double>(),
            "a number apart", field);
    }
}

// Turn, the list's fields, for empires the players' own figures and the seen ones.
fuzz::CsvRow HeaderOf(outputs::HistoryList list)
{
    fuzz::CsvRow names{"Turn"};
    if (list == outputs::HistoryList::Systems) {
        for (const auto& field : kSystemFields)
            names.emplace_back(field.Name);
        return names;
    }
    for (const auto& field : kEmpireFields)
        names.emplace_back(field.Name);
    for (const PlayerFigure& figure : kPlayerFigures)
        names.emplace_back(figure.Name);
    names.insert(names.end(), outputs::kEmpireSeenNames.begin(), outputs::kEmpireSeenNames.end());
    return names;
}

void CheckList(const std::vector<std::string>& files, outputs::HistoryList list)
{
    const std::string csv = History(files, list, outputs::HistoryFormat::Csv);
    const std::string json = History(files, list, outputs::HistoryFormat::Json);
    fuzz::Check(fuzz::IsUtf8(csv), "CSV that is no UTF-8", csv);
    fuzz::Check(fuzz::IsUtf8(json), "JSON that is no UTF-8", json);
    const std::vector<fuzz::CsvRow> rows = fuzz::ReadCsv(csv);
    const std::vector<std::string_view> lines = JsonLines(json);
    if (rows.empty()) {
        fuzz::Check(lines.empty(), "JSON rows without CSV", json);
        return;
    }
    const fuzz::CsvRow& header = rows.front();
    fuzz::Check(header == HeaderOf(list), "the header row", csv);
    fuzz::Check(lines.size() == rows.size() - 1, "as many JSON rows as CSV rows", json);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const fuzz::CsvRow& row = rows[r];
        fuzz::Check(row.size() == header.size(), "a row's count of fields", csv);
        const std::string& turn = row.front();
        fuzz::Check(!turn.empty() && turn.find_first_not_of("0123456789") == std::string::npos
                && (turn == "0" || turn.front() != '0'),
            "a whole turn number without leading zeros", csv);
        Json object;
        try {
            object = Json::parse(lines[r - 1]);
        } catch (const Json::out_of_range& parseError) {
            fuzz::Check(turn.size() >= kTurnBeyondDoubles, parseError.what(), lines[r - 1]);
            continue;
        } catch (const Json::exception& parseError) {
            fuzz::Fail(parseError.what(), lines[r - 1]);
        }
        fuzz::Check(object.is_object() && object.size() == header.size(), "a row's keys", json);
        auto key = object.begin();
        for (std::size_t f = 0; f < header.size(); ++f, ++key) {
            fuzz::Check(key.key() == header[f], "a key apart from the header's", json);
            CheckCell(key.value(), row[f], json);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::BytesOf(data, size);
    std::vector<std::unique_ptr<TurnFile>> turns;
    std::vector<std::string> files;
    for (std::size_t at = 0; at <= bytes.size() && turns.size() < kMostTurns;) {
        const std::size_t end = std::min(bytes.find('\f', at), bytes.size());
        turns.push_back(std::make_unique<TurnFile>(bytes.substr(at, end - at)));
        files.push_back(turns.back()->Path());
        at = end + 1;
    }
    CheckList(files, outputs::HistoryList::Empires);
    CheckList(files, outputs::HistoryList::Systems);
    return 0;
}
