// starfold-report: runs the report model without a window and prints what it holds.

#include "BufferedWriter.h"
#include "ChangesWriter.h"
#include "CsvWriter.h"
#include "JsonWriter.h"
#include "MapWriter.h"
#include "ReportErrors.h"
#include "ReportLoader.h"
#include "StarfoldVersion.h"
#include "SummaryWriter.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kUsage
    = "Usage: starfold-report [--json | --csv LIST | --summary | --map] FILE...\n"
      "       starfold-report --changes [--json] OLD NEW\n"
      "Try 'starfold-report --help' for more information.\n";

constexpr std::string_view kFooter
    = "  starfold-report [--json | --csv LIST | --summary | --map] FILE...\n"
      "  starfold-report --changes [--json] OLD NEW\n"
      "\n"
      "The FILEs are loaded one after another, as the viewer opens them: each load starts from\n"
      "the state the one before left, also when that one stopped at an error. The summary, the\n"
      "CSV and the map walk each list up to its last-index counter; a counter that a stopped\n"
      "load left beyond its list stops that walk with \"List index out of bounds\" (the summary\n"
      "says where), and the later FILEs are still loaded and summarised.\n"
      "\n"
      "--map writes an SVG picture of the systems after the last load: each system at its X\n"
      "(to the right) and Y (downward), its area growing with its size, coloured by owner (the\n"
      "own race red, uninhabited grey, unknown hollow, every other race a colour of its own),\n"
      "a marker beside it for the groups located there, and a legend of the owners.\n"
      "\n"
      "--changes OLD NEW loads OLD, then NEW, and lists what changed in the empires (keyed by\n"
      "name), the systems (by number) and the ship types (by owner and name): records that are\n"
      "new, gone, or changed with every differing field, as readable text or, with --json, one\n"
      "JSON object per change. Records of the same key pair up in list order.\n"
      "\n"
      "Every output is UTF-8: each byte of a report is written as the Latin-1 character of the\n"
      "same number.\n"
      "\n"
      "Exit status: 0 when every load and every walk over a list completed, 1 when one stopped\n"
      "at an error (each such error is written to standard error), 2 for a usage error.";

struct Options {
    bool json = false;
    bool summary = false;
    bool map = false;
    bool changes = false;
    std::string csv;
    std::vector<std::string> files;
};

// A file name or message for standard error: a report's bytes as Latin-1 characters in UTF-8,
// the control characters (a NUL of a report word among them) written visibly as \u00XX.
std::string ForStandardError(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20)
            starfold::cli::AppendControlEscape(text, byte);
        else
            starfold::cli::AppendLatin1(text, std::string_view(&c, 1));
    }
    return text;
}

// "starfold-report: FILE: MESSAGE." on standard error, after what is already written.
void ReportFailure(
    starfold::cli::BufferedWriter& out, std::string_view file, const starfold::ReportError& error)
{
    out.Flush();
    std::cerr << "starfold-report: " << ForStandardError(file) << ": "
              << ForStandardError(error.Message()) << ".\n";
}

// Loads one file, as the viewer opens it; a stopped load is reported and its message given.
std::optional<std::string> Load(starfold::cli::BufferedWriter& out, const std::string& file)
{
    try {
        starfold::LoadReport(file);
    } catch (const starfold::ReportError& error) {
        ReportFailure(out, file, error);
        return error.Message();
    }
    return std::nullopt;
}

// Loads the files one after another into the one model, as the viewer opens them: each load
// starts from the state the one before left, also when that one stopped at an error. A walk
// that stops at a counter beyond its list is reported for the load it belongs to, and the
// batch goes on. Returns the exit status.
int RunLoads(const Options& options, starfold::cli::BufferedWriter& out)
{
    const std::optional<starfold::cli::ListKind> csvList
        = starfold::cli::ListKindFromName(options.csv);
    const bool summary = !options.json && !csvList && !options.map;
    bool stopped = false;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        const std::string& file = options.files[i];
        const std::optional<std::string> error = Load(out, file);
        // A walk stops only at a counter that a stopped load left beyond its list, so the loads
        // alone decide the status.
        stopped = stopped || error.has_value();
        if (options.json) {
            starfold::cli::WriteLoadJson(out, file, error);
        } else if (summary) {
            if (i > 0)
                out.Pending() += '\n';
            try {
                starfold::cli::WriteSummary(out, file);
            } catch (const starfold::ReportError& walkError) {
                ReportFailure(out, file, walkError);
            }
        }
    }
    if (csvList || options.map) {
        try {
            if (csvList)
                starfold::cli::WriteListCsv(out, *csvList);
            else
                starfold::cli::WriteMap(out);
        } catch (const starfold::ReportError& walkError) {
            ReportFailure(out, options.files.back(), walkError);
        }
    }
    return stopped ? 1 : 0;
}

// Loads OLD and NEW one after the other and writes what changed; nothing when either load
// (or the walk over its lists) stops.
int RunChanges(const Options& options, starfold::cli::BufferedWriter& out)
{
    // Each turn is held as a value once loaded; NEW loads afresh, which a complete load
    // does whatever came before it.
    std::optional<starfold::ReportModel> turns[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& file = options.files[i];
        if (Load(out, file))
            return 1;
        try {
            starfold::cli::CheckChangesLists(starfold::CurrentReportModel());
        } catch (const starfold::ReportError& walkError) {
            ReportFailure(out, file, walkError);
            return 1;
        }
        turns[i] = starfold::TakeReportModel();
    }
    starfold::cli::WriteChanges(out, *turns[0], *turns[1],
        options.json ? starfold::cli::ChangesFormat::Json : starfold::cli::ChangesFormat::Text);
    return 0;
}

int UsageError(std::string_view message)
{
    std::cerr << "starfold-report: " << message << "\n" << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);

    Options options;
    CLI::App app{"Loads Blind Nebrix turn reports one after another, as the Starfold viewer "
                 "opens them, and prints what the report model holds after each load.",
        "starfold-report"};
    app.set_version_flag("--version", "starfold-report " STARFOLD_VERSION);
    CLI::Option* json = app.add_flag("--json", options.json,
        "one JSON object per load (JSON Lines); with --changes, one per change");
    CLI::Option* csv
        = app.add_option("--csv", options.csv,
                 "CSV of one list after the last load: empires, shiptypes, systems or groups")
              ->type_name("LIST")
              ->check(CLI::IsMember(std::vector<std::string>(
                  starfold::cli::kListNames.begin(), starfold::cli::kListNames.end())));
    CLI::Option* summary
        = app.add_flag("--summary", options.summary, "a readable overview per load (the default)");
    CLI::Option* map
        = app.add_flag("--map", options.map, "an SVG picture of the systems after the last load");
    CLI::Option* changes = app.add_flag("--changes", options.changes,
        "--changes OLD NEW: what changed in the empires, systems and ship types from OLD to NEW");
    json->excludes(csv)->excludes(summary)->excludes(map);
    csv->excludes(summary)->excludes(map)->excludes(changes);
    summary->excludes(map)->excludes(changes);
    map->excludes(changes);
    app.add_option("FILE", options.files, "turn reports, loaded in the order given")
        ->required()
        ->type_name("");
    app.footer(std::string(kFooter));

    starfold::cli::BufferedWriter out(std::cout);
    try {
        app.parse(argc, argv);
        if (options.changes && options.files.size() != 2)
            return UsageError("--changes takes two files, OLD and NEW");
        const int status = options.changes ? RunChanges(options, out) : RunLoads(options, out);
        out.Flush();
        if (!std::cout) {
            std::cerr << "starfold-report: cannot write to standard output.\n";
            return 1;
        }
        return status;
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0)
            return app.exit(error); // --help, --version
        return UsageError(error.what());
    } catch (const std::exception& error) {
        out.Flush();
        std::cerr << "starfold-report: " << error.what() << ".\n";
        return 1;
    }
}
