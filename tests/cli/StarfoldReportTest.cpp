// End-to-end runs of the built starfold-report, from the source directory so that the FILE
// arguments (and so the output) do not depend on where the tree lies.

#include "TestCases.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs starfold-report with args in the source directory; its standard output and error
// go to files of their own.
RunResult RunReport(const std::vector<std::string>& args)
{
    const std::string base = ::testing::TempDir() + "starfold-report-" + std::to_string(::getpid());
    const std::string outPath = base + ".out";
    const std::string errPath = base + ".err";
    std::vector<char*> argv;
    std::string program = STARFOLD_REPORT;
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || ::chdir(STARFOLD_SOURCE_DIR) != 0 || ::dup2(out, 1) < 0
            || ::dup2(err, 2) < 0)
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    RunResult result;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return result;
    result.status = WEXITSTATUS(status);
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    ::unlink(outPath.c_str());
    ::unlink(errPath.c_str());
    return result;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

const std::string kFirst = "tests/data/cli-first.txt";
const std::string kStoppedSystems = "tests/data/cli-stopped-systems.txt";
const std::string kStoppedGroups = "tests/data/cli-stopped-groups.txt";
const std::string kMissing = "tests/data/cli-missing.txt";

// The groups of kFirst.
const std::string kFirstGroups
    = R"("groups":{"last":2,"items":[)"
      R"({"Number":0,"Ships":2,"ShipType":"Moth","DriveTech":1.5,"WeaponsTech":0,)"
      R"("ShieldsTech":0,"CargoTech":0,"Location":"Quorra"},)"
      R"({"Number":0,"Ships":1,"ShipType":"Moth","DriveTech":1.5,"WeaponsTech":0,)"
      R"("ShieldsTech":0,"CargoTech":0,"Location":"Lisk"},)"
      R"({"Number":0,"Ships":4,"ShipType":"Moth","DriveTech":1.5,"WeaponsTech":0,)"
      R"("ShieldsTech":0,"CargoTech":0,"Location":"11"}]}})";

} // namespace

TEST(StarfoldReport, JsonOfTheExampleReport)
{
    const RunResult run = RunReport({"--json", "examples/turn12.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadFile(STARFOLD_SOURCE_DIR "/tests/cli/data/turn12.jsonl"));
}

TEST(StarfoldReport, EachLoadStartsFromTheStateTheLastOneLeft)
{
    const RunResult run = RunReport({"--json", kFirst, kStoppedSystems, kMissing, kStoppedGroups});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "starfold-report: tests/data/cli-stopped-systems.txt: '?' is not a valid floating point "
        "value.\n"
        "starfold-report: tests/data/cli-missing.txt: Cannot open file "
        "tests/data/cli-missing.txt.\n"
        "starfold-report: tests/data/cli-stopped-groups.txt: 'n/a' is not a valid floating point "
        "value.\n");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], StartsWith(R"({"file":"tests/data/cli-first.txt","error":null,)"));
    EXPECT_THAT(lines[0], HasSubstr(kFirstGroups));

    // The systems load stopped in the second table: the counter is still the own table's,
    // the other race's rows and the partly filled record lie beyond it, and the groups are
    // still the first report's.
    EXPECT_THAT(lines[1],
        StartsWith(R"({"file":"tests/data/cli-stopped-systems.txt",)"
                   R"("error":"'?' is not a valid floating point value","lineCount":20,)"
                   R"("searchLimit":20,"gameName":"Lantern","raceName":"Quor","turnNumber":"8",)"));
    EXPECT_THAT(lines[1], HasSubstr(R"("shipTypes":{"last":-1,"items":[]},)"));
    EXPECT_THAT(lines[1],
        HasSubstr(R"("systems":{"last":0,"items":[{"Name":"Quorra","Number":3,"Owner":"Quor",)"
                  R"("X":10.5,"Y":20.25,"Size":800,"Population":655,"Industry":310,)"
                  R"("Resources":5,"Production":"Drive","Colonists":1,"Capital":0,)"
                  R"("Material":2.75},{"Name":"Peltra","Number":21,"Owner":"Pelt","X":40,)"
                  R"("Y":44.5,"Size":900,"Population":700,"Industry":500,"Resources":4,)"
                  R"("Production":"Wasp","Colonists":0,"Capital":0,"Material":1},)"
                  R"({"Name":"Vosk","Number":24,"Owner":"Pelt","X":0,"Y":0,"Size":0,)"
                  R"("Population":0,"Industry":0,"Resources":0,"Production":"","Colonists":0,)"
                  R"("Capital":0,"Material":0}]},)"));
    EXPECT_THAT(lines[1], HasSubstr(kFirstGroups));

    // A file that cannot be opened changes nothing.
    const std::string before = R"({"file":"tests/data/cli-stopped-systems.txt",)"
                               R"("error":"'?' is not a valid floating point value",)";
    const std::string missing = R"({"file":"tests/data/cli-missing.txt",)"
                                R"("error":"Cannot open file tests/data/cli-missing.txt",)";
    ASSERT_THAT(lines[1], StartsWith(before));
    EXPECT_EQ(lines[2], missing + lines[1].substr(before.size()));

    // The groups load stopped at its first row: the list holds that one partly filled
    // record, and the counter still says 2.
    EXPECT_THAT(lines[3], HasSubstr(R"("systems":{"last":-1,"items":[]},)"));
    EXPECT_THAT(lines[3],
        HasSubstr(R"("groups":{"last":2,"items":[{"Number":0,"Ships":2,"ShipType":"Moth",)"
                  R"("DriveTech":1.5,"WeaponsTech":0,"ShieldsTech":0,"CargoTech":0,)"
                  R"("Location":""}]}})"));
}

TEST(StarfoldReport, CsvOfTheListAfterTheLastLoad)
{
    const RunResult run = RunReport({"--csv", "systems", kFirst, "tests/data/cli-quoted.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Texts are the report's bytes: the Latin-1 name stays as it is.
    EXPECT_EQ(run.out,
        "Name,Number,Owner,X,Y,Size,Population,Industry,Resources,Production,Colonists,Capital,"
        "Material\r\n"
        "\"Home,One\",3,Quor,10.5,20.25,800,640,300,5,\"\"\"Drive\"\"\",1,0,2.5\r\n"
        "Lisk,8,Quor,1000,-0.125,200,50,0,1.2,Cap,0,0,0\r\n"
        "\xc6r\xf8,12,Quor,0.1,7,1,0,0,0,-,0,0,0\r\n");
}

TEST(StarfoldReport, CsvLoadErrorsAreReportedAndTheLastStateWritten)
{
    const RunResult run = RunReport({"--csv", "empires", kFirst, kMissing});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "starfold-report: tests/data/cli-missing.txt: Cannot open file "
        "tests/data/cli-missing.txt.\n");
    EXPECT_EQ(run.out,
        "Name,DriveTech,WeaponsTech,ShieldsTech,CargoTech\r\nQuor,1.5,1,1.25,1\r\n"
        "Pelt,2,1.1,1,1.3\r\nUninhabited,0,0,0,0\r\nUnknown,0,0,0,0\r\n");
}

struct WalkCase {
    const char* name;
    std::vector<std::string> mode;
};

namespace {

class StarfoldReportWalks : public ::testing::TestWithParam<WalkCase> { };

} // namespace

TEST_P(StarfoldReportWalks, ACounterBeyondItsListStopsWithTheListIndexError)
{
    std::vector<std::string> args = GetParam().mode;
    args.insert(args.end(), {kFirst, kStoppedGroups});
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "starfold-report: tests/data/cli-stopped-groups.txt: 'n/a' is not a valid floating point "
        "value.\n"
        "starfold-report: tests/data/cli-stopped-groups.txt: List index out of bounds.\n");
    // No CSV at all; a summary up to the groups of the stopped load.
    if (GetParam().mode.empty() || GetParam().mode[0] == "--summary") {
        EXPECT_THAT(run.out, HasSubstr("File            tests/data/cli-stopped-groups.txt\n"));
        EXPECT_THAT(run.out.substr(run.out.find("cli-stopped-groups")), Not(HasSubstr("Groups (")));
    } else {
        EXPECT_EQ(run.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, StarfoldReportWalks,
    ::testing::Values(WalkCase{"Csv", {"--csv", "groups"}}, WalkCase{"Summary", {"--summary"}},
        WalkCase{"Default", {}}),
    CaseName());

TEST(StarfoldReport, SummaryIsTheDefault)
{
    const RunResult run = RunReport({"examples/turn12.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, StartsWith("File            examples/turn12.txt\nGame            Tarn\n"));
    EXPECT_THAT(run.out, HasSubstr("\nGroups (last 16, 17 in the list)\n"));
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

namespace {

class StarfoldReportUsage : public ::testing::TestWithParam<UsageCase> { };

} // namespace

TEST_P(StarfoldReportUsage, IsExitStatusTwoWithTheUsageOnStandardError)
{
    const RunResult run = RunReport(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, StartsWith("starfold-report: "));
    EXPECT_THAT(
        run.err, HasSubstr("\nUsage: starfold-report [--json | --csv LIST | --summary] FILE...\n"));
}

INSTANTIATE_TEST_SUITE_P(Errors, StarfoldReportUsage,
    ::testing::Values(UsageCase{"NoFile", {}}, UsageCase{"OnlyAMode", {"--json"}},
        UsageCase{"UnknownOption", {"--xml", "examples/turn12.txt"}},
        UsageCase{"UnknownList", {"--csv", "planets", "examples/turn12.txt"}},
        UsageCase{"MissingList", {"--csv"}},
        UsageCase{"JsonAndCsv", {"--json", "--csv", "systems", "examples/turn12.txt"}},
        UsageCase{"JsonAndSummary", {"--summary", "--json", "examples/turn12.txt"}},
        UsageCase{"CsvAndSummary", {"--csv", "groups", "--summary", "examples/turn12.txt"}}),
    CaseName());

TEST(StarfoldReport, HelpAndVersion)
{
    const RunResult version = RunReport({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "starfold-report 1.0\n");
    EXPECT_EQ(version.err, "");

    const RunResult help = RunReport({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage: starfold-report"));
    EXPECT_THAT(help.out, HasSubstr("--csv LIST"));
    EXPECT_EQ(help.err, "");
}
