#include "HistoryWriter.h"

#include "CsvWriter.h"
#include "JsonWriter.h"
#include "RecordFields.h"
#include "ReportModel.h"
#include "TurnSeries.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <unordered_map>

namespace starfold::cli {

namespace {

    constexpr std::string_view kTurn = "Turn";

    // One row: Turn, then the cells `cells(out, format)` appends, each after a separator.
    class RowWriter {
    public:
        // The turn is written bare in both formats, so it must be a valid number. For turn 12, a
        // following Decimal of PlanetsSeen with 3 gives {"Turn":12,"PlanetsSeen":3} in JSON and
        // 12,3 in CSV.
        RowWriter(std::string& out, HistoryFormat format, std::string_view turn)
            : m_out(out)
            , m_format(format)
        {
            if (m_format == HistoryFormat::Json) {
                m_out += "{\"Turn\":";
            }
            m_out += turn;
        }

        void Key(std::string_view name)
        {
            // The separator always comes first, which is right because the turn already stands at
            // the start of the row. CSV drops the name, so there a cell is identified by its
            // position alone.
            m_out += ',';
            if (m_format == HistoryFormat::Json) {
                AppendJsonString(m_out, name);
                m_out += ':';
            }
        }

        void Text(std::string_view name, std::string_view value)
        {
            Key(name);
            if (m_format == HistoryFormat::Json)
                AppendJsonString(m_out, value);
            else
                AppendCsvField(m_out, value);
        }

        void Number(std::string_view name, Real value)
        {
            Key(name);
            if (m_format == HistoryFormat::Json)
                AppendJsonNumber(m_out, value);
            else
                AppendShortestNumber(m_out, value);
        }

        // Each entry of the field table points at either a text member or a number member; a null
        // Text pointer means that Number is the one to read.
        template <typename Record> void Fields(const Record& record)
        {
            for (const Field<Record>& field : FieldTable<Record>::kFields) {
                if (field.Text)
                    Text(field.Name, record.*field.Text);
                else
                    Number(field.Name, record.*field.Number);
            }
        }

        void End() { m_out += m_format == HistoryFormat::Json ? "}\n" : "\r\n"; }

    private:
        std::string& m_out;
        HistoryFormat m_format;
    };

    // A temporary file that is gone from the directory as soon as it is open.
    std::unique_ptr<std::fstream> OpenSpill()
    {
        std::string path
            = (std::filesystem::temp_directory_path() / "starfold-report-XXXXXX").string();
        // Replaces the X characters in path with a unique name and creates the file. The
        // descriptor is closed again because the stream below opens the file by its path.
        const int fd = ::mkstemp(path.data());
        if (fd < 0)
            throw std::runtime_error("cannot create a temporary file");
        ::close(fd);
        auto spill = std::make_unique<std::fstream>(
            path, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
        // On POSIX systems the open stream keeps the data reachable after the name is gone, and
        // the space is freed when the stream closes. Removing comes before the check, so a failed
        // open leaves no file behind either.
        std::filesystem::remove(path);
        if (!*spill)
            throw std::runtime_error("cannot create a temporary file");
        return spill;
    }

} // namespace

std::optional<HistoryList> HistoryListFromName(std::string_view name)
{
    if (name == kHistoryListNames[0])
        return HistoryList::Empires;
    if (name == kHistoryListNames[1])
        return HistoryList::Systems;
    return std::nullopt;
}

std::vector<EmpireTotals> ComputeEmpireTotals()
{
    CheckWalk(Empires, LastEmpire);
    CheckWalk(Systems, LastSystem);
    CheckWalk(ShipTypes, LastShipType);
    std::unordered_map<std::string_view, EmpireTotals> byOwner;
    for (std::int64_t i = 0; i <= LastEmpire; ++i)
        byOwner.try_emplace(Empires[i].Name);
    for (std::int64_t i = 0; i <= LastSystem; ++i) {
        const TSystem& system = Systems[i];
        const auto owner = byOwner.find(system.Owner);
        if (owner == byOwner.end())
            continue;
        EmpireTotals& totals = owner->second;
        ++totals.Planets;
        totals.Population += system.Population;
        totals.Industry += system.Industry;
        totals.Size += system.Size;
    }
    for (std::int64_t i = 0; i <= LastShipType; ++i) {
        const auto owner = byOwner.find(ShipTypes[i].Owner);
        if (owner != byOwner.end())
            ++owner->second.ShipTypes;
    }
    std::vector<EmpireTotals> totals;
    totals.reserve(static_cast<std::size_t>(LastEmpire + 1));
    for (std::int64_t i = 0; i <= LastEmpire; ++i)
        totals.push_back(byOwner[Empires[i].Name]);
    return totals;
}

Real EmpireTotal(const EmpireTotals& totals, std::size_t column)
{
    switch (column) {
    case 0:
        return totals.Planets;
    case 1:
        return totals.Population;
    case 2:
        return totals.Industry;
    case 3:
        return totals.Size;
    default:
        return totals.ShipTypes;
    }
}

void WriteHistoryHeader(BufferedWriter& out, HistoryList list)
{
    std::string& text = out.Pending();
    text += kTurn;
    const auto add = [&text](std::string_view name) {
        text += ',';
        AppendCsvField(text, name);
    };
    if (list == HistoryList::Empires) {
        for (const auto& field : kEmpireFields)
            add(field.Name);
        for (const std::string_view name : kEmpireTotalNames)
            add(name);
    } else {
        for (const auto& field : kSystemFields)
            add(field.Name);
    }
    text += "\r\n";
    out.Push();
}

void WriteHistoryRows(
    BufferedWriter& out, HistoryList list, HistoryFormat format, std::string_view turn)
{
    if (list == HistoryList::Empires) {
        const std::vector<EmpireTotals> totals = ComputeEmpireTotals();
        for (std::int64_t i = 0; i <= LastEmpire; ++i) {
            RowWriter row(out.Pending(), format, turn);
            row.Fields(Empires[i]);
            const EmpireTotals& figures = totals[static_cast<std::size_t>(i)];
            for (std::size_t c = 0; c < kEmpireTotalNames.size(); ++c)
                row.Number(kEmpireTotalNames[c], EmpireTotal(figures, c));
            row.End();
            out.Push();
        }
        return;
    }
    CheckWalk(Systems, LastSystem);
    for (std::int64_t i = 0; i <= LastSystem; ++i) {
        RowWriter row(out.Pending(), format, turn);
        row.Fields(Systems[i]);
        row.End();
        out.Push();
    }
}

bool WriteHistory(BufferedWriter& out, const std::vector<std::string>& files, HistoryList list,
    HistoryFormat format,
    const std::function<void(const std::string&, const ReportError&)>& leftOut)
{
    std::vector<std::unique_ptr<std::fstream>> spills(files.size());
    const std::vector<TurnFile> turns = LoadTurns(files, [&](std::size_t i) {
        const std::string turn = WholeTurnNumber(TurnNumber).value_or("");
        if (turn.empty())
            return; // left out anyway
        spills[i] = OpenSpill();
        BufferedWriter spill(*spills[i]);
        WriteHistoryRows(spill, list, format, turn);
    });
    const TurnSeries series = ChooseSeries(turns);
    out.Flush();
    for (const LeftOutFile& file : series.leftOut)
        leftOut(files[file.index], file.reason);
    if (series.turns.empty())
        return false;
    if (format == HistoryFormat::Csv)
        WriteHistoryHeader(out, list);
    for (const std::size_t i : series.turns) {
        std::fstream& spill = *spills[i];
        spill.flush();
        spill.seekg(0);
        char chunk[BufferedWriter::kChunk];
        while (spill.read(chunk, sizeof chunk) || spill.gcount() > 0) {
            out.Pending().append(chunk, static_cast<std::size_t>(spill.gcount()));
            out.Push();
        }
    }
    return series.leftOut.empty();
}

} // namespace starfold::cli
