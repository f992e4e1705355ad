#include "HistoryWriter.h"

#include "CompanionErrors.h"
#include "CsvWriter.h"
#include "EmpireFigures.h"
#include "JsonWriter.h"
#include "RecordFields.h"
#include "ReportModel.h"
#include "ShortestNumber.h"
#include "TurnSeries.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#ifdef _WIN32
#include <cerrno>
#include <chrono>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace starfold::outputs {

namespace {

    constexpr std::string_view kTurn = "Turn";

    // One row: Turn, then the cells `cells(out, format)` appends, each after a separator.
    class RowWriter {
    public:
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

        // A number in plain decimal notation, as it stands (a JSON number too).
        void Decimal(std::string_view name, std::string_view text)
        {
            Key(name);
            m_out += text;
        }

        // An empty CSV field, or JSON null.
        void Empty(std::string_view name)
        {
            Key(name);
            if (m_format == HistoryFormat::Json)
                m_out += "null";
        }

        void Number(std::string_view name, const std::optional<Real>& value)
        {
            if (value)
                Number(name, *value);
            else
                Empty(name);
        }

        void Text(std::string_view name, const std::optional<ReportText>& value)
        {
            if (value)
                Text(name, *value);
            else
                Empty(name);
        }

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

#ifdef _WIN32
    // A stream over a descriptor of the C library.
    class DescriptorStream : public std::iostream {
    public:
        explicit DescriptorStream(int fd)
            : std::iostream(nullptr)
            , m_buffer(fd, std::ios::in | std::ios::out | std::ios::binary)
        {
            rdbuf(&m_buffer);
            if (!m_buffer.is_open())
                setstate(std::ios::failbit);
        }

    private:
        __gnu_cxx::stdio_filebuf<char> m_buffer;
    };

    // A temporary file that Windows removes as its descriptor closes, also when the process
    // ends any other way (it cannot remove an open file: "Sharing violation").
    std::unique_ptr<std::iostream> OpenSpill()
    {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        if (error)
            throw TemporaryFileError();
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::wstring path = (folder
                / ("starfold-report-" + std::to_string(::_getpid()) + "-" + std::to_string(now)
                    + "-" + std::to_string(attempt)))
                                          .wstring();
            const int fd = ::_wsopen(path.c_str(),
                _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY | _O_NOINHERIT, _SH_DENYNO,
                _S_IREAD | _S_IWRITE);
            if (fd >= 0) {
                auto spill = std::make_unique<DescriptorStream>(fd);
                if (!*spill)
                    throw TemporaryFileError();
                return spill;
            }
            if (errno != EEXIST)
                break;
        }
        throw TemporaryFileError();
    }
#else
    // A temporary file that is gone from the directory as soon as it is open.
    std::unique_ptr<std::iostream> OpenSpill()
    {
        std::string path
            = (std::filesystem::temp_directory_path() / "starfold-report-XXXXXX").string();
        const int fd = ::mkstemp(path.data());
        if (fd < 0)
            throw TemporaryFileError();
        ::close(fd);
        auto spill = std::make_unique<std::fstream>(
            path, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
        std::filesystem::remove(path);
        if (!*spill)
            throw TemporaryFileError();
        return spill;
    }
#endif

    // Where one turn's rows lie in the spill file.
    struct SpilledRows {
        std::streamoff offset = 0;
        std::streamoff size = 0;
    };

} // namespace

std::optional<HistoryList> HistoryListFromName(std::string_view name)
{
    if (name == kHistoryListNames[0])
        return HistoryList::Empires;
    if (name == kHistoryListNames[1])
        return HistoryList::Systems;
    return std::nullopt;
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
        for (const PlayerFigure& figure : kPlayerFigures)
            add(figure.Name);
        for (const std::string_view name : kEmpireSeenNames)
            add(name);
    } else {
        for (const auto& field : kSystemFields)
            add(field.Name);
    }
    text += "\r\n";
    out.Push();
}

void WriteHistoryRows(BufferedWriter& out, const ReportModel& model, HistoryList list,
    HistoryFormat format, std::string_view turn)
{
    if (list == HistoryList::Empires) {
        const std::vector<EmpireFigures> figures = ComputeEmpireFigures(model);
        for (std::int32_t i = 0; i <= model.LastEmpire; ++i) {
            RowWriter row(out.Pending(), format, turn);
            row.Fields(model.Empires[i]);
            const EmpireFigures& empire = figures[static_cast<std::size_t>(i)];
            const PlayerFigures& players = empire.Players;
            for (const PlayerFigure& figure : kPlayerFigures) {
                if (figure.Number)
                    row.Number(figure.Name, players.*figure.Number);
                else
                    row.Text(figure.Name, players.*figure.Text);
            }
            for (std::size_t c = 0; c < kEmpireSeenNames.size(); ++c)
                row.Decimal(kEmpireSeenNames[c], empire.Seen[c].Text);
            row.End();
            out.Push();
        }
        return;
    }
    CheckWalk(model.Systems, model.LastSystem);
    for (std::int32_t i = 0; i <= model.LastSystem; ++i) {
        RowWriter row(out.Pending(), format, turn);
        row.Fields(model.Systems[i]);
        row.End();
        out.Push();
    }
}

bool WriteHistory(BufferedWriter& out, const std::vector<std::string>& files,
    const TurnLoader& load, HistoryList list, HistoryFormat format,
    const std::function<void(const std::string&, const ReportError&)>& leftOut,
    const std::optional<std::string>& race)
{
    // One temporary file for every turn, opened at the first turn's rows: a descriptor for the
    // run, whatever the count of FILEs.
    std::unique_ptr<std::iostream> spill;
    std::vector<SpilledRows> spilled(files.size());
    const std::vector<TurnFile> turns
        = LoadTurns(files, load, [&](std::size_t i, ReportModel& model) {
              const std::string turn = WholeTurnNumber(model.TurnNumber).value_or("");
              if (turn.empty())
                  return; // left out anyway
              if (!spill)
                  spill = OpenSpill();
              spill->seekp(0, std::ios::end);
              const std::streamoff offset = spill->tellp();
              BufferedWriter rows(*spill);
              WriteHistoryRows(rows, model, list, format, turn);
              rows.Flush();
              if (!*spill)
                  throw TemporaryFileWriteError();
              spilled[i] = {offset, static_cast<std::streamoff>(spill->tellp()) - offset};
          });
    const TurnSeries series = ChooseSeries(turns, race);
    out.Flush();
    if (!TellLeftOut(series, files, leftOut, race))
        return false;
    if (format == HistoryFormat::Csv)
        WriteHistoryHeader(out, list);
    spill->flush();
    for (const std::size_t i : series.turns) {
        spill->seekg(spilled[i].offset);
        char chunk[BufferedWriter::kChunk];
        for (std::streamoff left = spilled[i].size; left > 0;) {
            const std::streamsize want
                = std::min<std::streamoff>(left, static_cast<std::streamoff>(sizeof chunk));
            if (!spill->read(chunk, want))
                throw TemporaryFileReadError();
            out.Pending().append(chunk, static_cast<std::size_t>(want));
            out.Push();
            left -= want;
        }
    }
    return series.leftOut.empty();
}

} // namespace starfold::outputs
