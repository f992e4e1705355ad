// starfold-report: runs the report model without a window and prints what it holds.

#include "BufferedWriter.h"
#include "ChangesWriter.h"
#include "CompanionErrors.h"
#include "CsvWriter.h"
#include "DigestWriter.h"
#include "HistoryWriter.h"
#include "JsonWriter.h"
#include "MapWriter.h"
#include "ProgramStart.h"
#include "ReportErrors.h"
#include "ReportFile.h"
#include "ReportModel.h"
#include "StarfoldVersion.h"
#include "SummaryWriter.h"
#include "TextEncoding.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using starfold::outputs::ExitStatus;
using starfold::outputs::StatusOf;
using starfold::outputs::UsageError;

constexpr std::string_view kUsage
    = "Usage: starfold-report [--json | --csv LIST | --summary | --map] FILE...\n"
      "       starfold-report --changes [--json] OLD NEW\n"
      "       starfold-report --history empires|systems [--json] FILE...\n"
      "       starfold-report --html FILE...\n"
      "Try 'starfold-report --help' for more information.\n";

constexpr std::string_view kFooter
    = "  starfold-report [--json | --csv LIST | --summary | --map] FILE...\n"
      "  starfold-report --changes [--json] OLD NEW\n"
      "  starfold-report --history empires|systems [--json] FILE...\n"
      "  starfold-report --html FILE...\n"
      "\n"
      "The FILEs are loaded one after another, as the viewer opens them: each load starts from\n"
      "the state the one before left, also when that one stopped at an error. The summary, the\n"
      "CSV and the map walk each list up to its last-index counter; a counter that a stopped\n"
      "load left beyond its list stops that walk with \"List index out of bounds\" (the summary\n"
      "says where), and the later FILEs are still loaded and summarised.\n"
      "\n"
      "A FILE - is standard input, read to its end (a pipe, a terminal or a file) and named -\n"
      "in the output and the messages; it may be given once (a second - is a usage error).\n"
      "Any other FILE must be a regular file.\n"
      "\n"
      "--map writes an SVG picture of the systems after the last load: each system at its X\n"
      "(to the right) and Y (downward), its area growing with its size, coloured by owner (the\n"
      "own race red, uninhabited grey, unknown hollow, every other race a colour of its own),\n"
      "markers beside it for the own and the other races' groups located there, and a legend.\n"
      "\n"
      "--changes OLD NEW loads OLD, then NEW, and lists what changed in the empires (keyed by\n"
      "name), the systems (by number) and the ship types (by owner and name): records that are\n"
      "new, gone, or changed with every differing field, as readable text or, with --json, one\n"
      "JSON object per change. Records of the same key pair up in list order.\n"
      "\n"
      "--history and --html take each FILE as one turn, loaded on its own from a fresh model.\n"
      "A FILE is left out (with a line on standard error, and exit status 1) when its load\n"
      "stops, its turn is no whole number, it belongs to another game or race than the latest\n"
      "turn, or it repeats a turn number (the first on the command line stays); the rest, in\n"
      "turn order, make the series. With no FILE left, nothing is written.\n"
      "\n"
      "--history empires|systems writes one row per turn and record, Turn first, as CSV or,\n"
      "with --json, JSON Lines; empires add the players table's own Population, Industry,\n"
      "Planets, Relation and Votes (empty where the report gives none), then what the report\n"
      "lists for the race: PlanetsSeen, PopulationSeen, IndustrySeen and SizeSeen (over the\n"
      "systems listed with it as owner, sums as exact decimals) and ShipTypes.\n"
      "\n"
      "--html writes one self-contained HTML page about the latest turn: its summary, the map\n"
      "(a click shows a system's figures and groups, the wheel zooms, a drag pans), the changes\n"
      "since the turn before, charts of planets, population, industry and tech per race over\n"
      "the turns, and the four lists as tables that sort by a click on a column header and\n"
      "filter by a text box. It fetches nothing and runs only its own script.\n"
      "\n"
      "Every output is UTF-8: each byte of a report is written as the Latin-1 character of the\n"
      "same number. The summary and the changes' text write control characters (0x00-0x1F,\n"
      "0x7F-0x9F) as \\u00XX, so that no report can drive the terminal.\n"
      "\n"
      "Exit status: 0 when every load and every walk over a list completed, 1 when one stopped\n"
      "at an error (each such error is written to standard error as \"FILE: MESSAGE.\", or as\n"
      "\"FILE:LINE: MESSAGE.\" when it arose at line LINE of the report, counted from 1), 2 for\n"
      "a usage error. Control characters of names and messages (0x00-0x1F, 0x7F-0x9F) are\n"
      "written there as \\u00XX.";

struct Options {
    bool json = false;
    bool summary = false;
    bool map = false;
    bool changes = false;
    bool html = false;
    std::string csv;
    std::string history;
    std::vector<std::string> files;
};

// A file name or message for standard error, as the summary writes report words: the
// control characters on which terminals act written visibly as \u00XX.
std::string ForStandardError(std::string_view bytes)
{
    std::string text;
    starfold::outputs::AppendTerminalText(text, bytes);
    return text;
}

// "starfold-report: FILE: MESSAGE." on standard error, after what is already written; with
// the line (counted from 1) as "FILE:LINE: MESSAGE." when the error arose at a report line.
void ReportFailure(starfold::outputs::BufferedWriter& out, std::string_view file,
    const starfold::ReportError& error)
{
    out.Flush();
    std::cerr << "starfold-report: " << ForStandardError(file);
    if (const std::optional<std::int64_t> index = error.LineIndex())
        std::cerr << ':' << *index + 1;
    std::cerr << ": " << ForStandardError(error.Message()) << ".\n";
}

// Loads one file, as the viewer opens it, or standard input to its end for "-"; a stopped load
// is reported and its message given.
std::optional<std::string> Load(starfold::outputs::BufferedWriter& out, const std::string& file)
{
    try {
        starfold::cli::LoadReportFile(file);
    } catch (const starfold::ReportError& error) {
        ReportFailure(out, file, error);
        return error.Message();
    }
    return std::nullopt;
}

// Loads the files one after another into the one model, as the viewer opens them: each load
// starts from the state the one before left, also when that one stopped at an error; the
// writers read the model as each load leaves it. A walk that stops at a counter beyond its list
// is reported for the load it belongs to, and the batch goes on.
ExitStatus RunLoads(const Options& options, starfold::outputs::BufferedWriter& out)
{
    const std::optional<starfold::outputs::ListKind> csvList
        = starfold::outputs::ListKindFromName(options.csv);
    const bool summary = !options.json && !csvList && !options.map;
    bool stopped = false;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const std::string& file = options.files[i];
        const std::optional<std::string> error = Load(out, file);
        // A walk stops only at a counter that a stopped load left beyond its list, so the loads
        // alone decide the status.
        stopped = stopped || error.has_value();
        const starfold::ReportModel& model = starfold::CurrentReportModel();
        if (options.json) {
            starfold::outputs::WriteLoadJson(out, model, file, error);
        } else if (summary) {
            if (i > 0)
                out.Pending() += '\n';
            try {
                starfold::outputs::WriteSummary(out, model, file);
            } catch (const starfold::ReportError& walkError) {
                ReportFailure(out, file, walkError);
            }
        }
    }
    if (csvList || options.map) {
        const starfold::ReportModel& model = starfold::CurrentReportModel();
        try {
            if (csvList)
                starfold::outputs::WriteListCsv(out, model, *csvList);
            else
                starfold::outputs::WriteMap(out, model);
        } catch (const starfold::ReportError& walkError) {
            ReportFailure(out, options.files.back(), walkError);
        }
    }
    return StatusOf(!stopped);
}

// Loads OLD and NEW one after the other and writes what changed; nothing when either load
// (or the walk over its lists) stops.
ExitStatus RunChanges(const Options& options, starfold::outputs::BufferedWriter& out)
{
    // Each turn is held as a value once loaded; NEW loads afresh, which a complete load
    // does whatever came before it.
    std::optional<starfold::ReportModel> turns[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& file = options.files[i];
        if (Load(out, file))
            return ExitStatus::Stopped;
        turns[i] = starfold::TakeReportModel();
        try {
            starfold::outputs::CheckChangesLists(*turns[i]);
        } catch (const starfold::ReportError& walkError) {
            ReportFailure(out, file, walkError);
            return ExitStatus::Stopped;
        }
    }
    starfold::outputs::WriteChanges(out, *turns[0], *turns[1],
        options.json ? starfold::outputs::ChangesFormat::Json
                     : starfold::outputs::ChangesFormat::Text);
    return ExitStatus::Complete;
}

// Reports a FILE left out of a series.
auto LeftOutReporter(starfold::outputs::BufferedWriter& out)
{
    return [&out](const std::string& file, const starfold::ReportError& reason) {
        ReportFailure(out, file, reason);
    };
}

ExitStatus RunHistory(const Options& options, starfold::outputs::BufferedWriter& out)
{
    const bool whole
        = starfold::outputs::WriteHistory(out, options.files, starfold::cli::LoadReportFileAfresh,
            *starfold::outputs::HistoryListFromName(options.history),
            options.json ? starfold::outputs::HistoryFormat::Json
                         : starfold::outputs::HistoryFormat::Csv,
            LeftOutReporter(out));
    return StatusOf(whole);
}

ExitStatus RunDigest(const Options& options, starfold::outputs::BufferedWriter& out)
{
    return StatusOf(starfold::digest::WriteDigest(
        out, options.files, starfold::cli::LoadReportFileAfresh, LeftOutReporter(out)));
}

// Where the program's own errors become what the user reads and the exit status: a usage error
// as "starfold-report: MESSAGE" and the usage text, any other as "starfold-report: MESSAGE."
// after what is already written.
int Fail(starfold::outputs::BufferedWriter& out, const starfold::outputs::ProgramError& error)
{
    if (dynamic_cast<const UsageError*>(&error)) {
        std::cerr << "starfold-report: " << error.what() << "\n" << kUsage;
    } else {
        out.Flush();
        std::cerr << "starfold-report: " << error.what() << ".\n";
    }
    return static_cast<int>(error.Status());
}

} // namespace

int main(int argc, char** argv)
{
    starfold::cli::UseBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> words = starfold::cli::CommandLineWords(argc, argv);
    std::vector<const char*> wordPointers;
    for (const std::string& word : words)
        wordPointers.push_back(word.c_str());

    Options options;
    CLI::App app{"Loads Blind Nebrix turn reports one after another, as the Starfold viewer "
                 "opens them, and prints what the report model holds after each load.",
        "starfold-report"};
    // A FILE such as /tmp/turn12.txt is a FILE everywhere, never a Windows-style option.
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", "starfold-report " STARFOLD_VERSION);
    CLI::Option* json = app.add_flag("--json", options.json,
        "one JSON object per load (JSON Lines); with --changes, one per change; with --history, "
        "one per row");
    CLI::Option* csv
        = app.add_option("--csv", options.csv,
                 "CSV of one list after the last load: empires, shiptypes, systems or groups")
              ->type_name("LIST")
              ->check(CLI::IsMember(std::vector<std::string>(
                  starfold::outputs::kListNames.begin(), starfold::outputs::kListNames.end())));
    CLI::Option* summary
        = app.add_flag("--summary", options.summary, "a readable overview per load (the default)");
    CLI::Option* map
        = app.add_flag("--map", options.map, "an SVG picture of the systems after the last load");
    CLI::Option* changes = app.add_flag("--changes", options.changes,
        "--changes OLD NEW: what changed in the empires, systems and ship types from OLD to NEW");
    CLI::Option* history
        = app.add_option("--history", options.history,
                 "one row per turn and record of a list over the turns: empires or systems")
              ->type_name("LIST")
              ->check(CLI::IsMember(
                  std::vector<std::string>(starfold::outputs::kHistoryListNames.begin(),
                      starfold::outputs::kHistoryListNames.end())));
    CLI::Option* html
        = app.add_flag("--html", options.html, "an HTML page about the latest of the turns");
    history->excludes(csv)->excludes(summary)->excludes(map)->excludes(changes)->excludes(html);
    html->excludes(json)->excludes(csv)->excludes(summary)->excludes(map)->excludes(changes);
    json->excludes(csv)->excludes(summary)->excludes(map);
    csv->excludes(summary)->excludes(map)->excludes(changes);
    summary->excludes(map)->excludes(changes);
    map->excludes(changes);
    app.add_option("FILE", options.files, "turn reports, loaded in the order given")
        ->required()
        ->type_name("");
    app.footer(std::string(kFooter));

    starfold::outputs::BufferedWriter out(std::cout);
    try {
        app.parse(static_cast<int>(wordPointers.size()), wordPointers.data());
        if (options.changes && options.files.size() != 2)
            throw UsageError::ChangesWithoutTwoFiles();
        // Standard input is read to its end once: a second "-" would have nothing to read.
        if (std::count(options.files.begin(), options.files.end(), starfold::cli::kStandardInput)
            > 1)
            throw UsageError::StandardInputTwice();
        const ExitStatus status = options.changes ? RunChanges(options, out)
            : !options.history.empty()            ? RunHistory(options, out)
            : options.html                        ? RunDigest(options, out)
                                                  : RunLoads(options, out);
        out.Flush();
        if (!std::cout)
            throw starfold::outputs::OutputWriteError();
        return static_cast<int>(status);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0)
            return app.exit(error); // --help, --version
        return Fail(out, UsageError(error.what()));
    } catch (const starfold::outputs::ProgramError& error) {
        return Fail(out, error);
    } catch (const std::exception& error) {
        // Any other failure (memory, above all) ends the run as the program's own do.
        out.Flush();
        std::cerr << "starfold-report: " << error.what() << ".\n";
        return static_cast<int>(ExitStatus::Stopped);
    }
}
