// starfold-report: runs the report model without a window and prints what it holds.

#include "CsvWriter.h"
#include "JsonWriter.h"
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
    = "Usage: starfold-report [--json | --csv LIST | --summary] FILE...\n"
      "Try 'starfold-report --help' for more information.\n";

struct Options {
    bool json = false;
    bool summary = false;
    std::string csv;
    std::vector<std::string> files;
};

// "starfold-report: FILE: MESSAGE." on standard error, after what is already printed.
void ReportFailure(std::string_view file, std::string_view message)
{
    std::cout.flush();
    std::cerr << "starfold-report: " << file << ": " << message << ".\n";
}

// Loads the files one after another into the one model, as the viewer opens them: each load
// starts from the state the one before left, also when that one stopped at an error. Returns
// the exit status; an error of a walk over the lists propagates, with `current` naming the
// file loaded last.
int Run(const Options& options, std::string& current)
{
    const std::optional<starfold::cli::ListKind> csvList
        = starfold::cli::ListKindFromName(options.csv);
    bool stopped = false;
    bool firstSummary = true;
    for (const std::string& file : options.files) {
        current = file;
        std::optional<std::string> error;
        try {
            starfold::LoadReport(file);
        } catch (const starfold::ReportError& loadError) {
            error = loadError.what();
            stopped = true;
            ReportFailure(file, *error);
        }
        if (options.json) {
            starfold::cli::WriteLoadJson(std::cout, file, error);
        } else if (!csvList) {
            if (!firstSummary)
                std::cout << '\n';
            firstSummary = false;
            starfold::cli::WriteSummary(std::cout, file);
        }
    }
    if (csvList) {
        const std::string csv = starfold::cli::ListCsv(*csvList);
        std::cout.write(csv.data(), static_cast<std::streamsize>(csv.size()));
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "starfold-report: cannot write to standard output.\n";
        return 1;
    }
    return stopped ? 1 : 0;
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
    CLI::Option* json
        = app.add_flag("--json", options.json, "one JSON object per load (JSON Lines)");
    CLI::Option* csv
        = app.add_option("--csv", options.csv,
                 "CSV of one list after the last load: empires, shiptypes, systems or groups")
              ->type_name("LIST")
              ->check(CLI::IsMember(std::vector<std::string>(
                  starfold::cli::kListNames.begin(), starfold::cli::kListNames.end())));
    CLI::Option* summary
        = app.add_flag("--summary", options.summary, "a readable overview per load (the default)");
    json->excludes(csv)->excludes(summary);
    csv->excludes(summary);
    app.add_option("FILE", options.files, "turn reports, loaded in the order given")
        ->required()
        ->type_name("");
    app.footer("Exit status: 0 when every load completed, 1 when a load or a walk over a list "
               "stopped at an error, 2 for a usage error.");

    std::string current;
    try {
        app.parse(argc, argv);
        return Run(options, current);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0)
            return app.exit(error); // --help, --version
        std::cerr << "starfold-report: " << error.what() << "\n" << kUsage;
        return 2;
    } catch (const starfold::ReportError& error) {
        ReportFailure(current, error.what());
        return 1;
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "starfold-report: " << error.what() << ".\n";
        return 1;
    }
}
