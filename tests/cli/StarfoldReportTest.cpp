// End-to-end runs of the built starfold-report, from the source directory so that the FILE
// arguments (and so the output) do not depend on where the tree lies.

#include "SystemCalls.h"
#include "SystemFiles.h"
#include "TestCases.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// A status of -1 means that the program gave none: the pipe or the fork failed, or a signal ended
// it. Exit statuses are not negative, so no expected status matches it by chance.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps CR LF and every other byte as written. A file that cannot be opened reads as
// an empty string, without an error.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where a run's standard input comes from: the test's own, a pipe or a regular file that
// holds `text`; a pipe takes it `repeat` times, or until the program stops reading.
struct Input {
    enum class Kind { Inherited, Pipe, File };
    Kind kind = Kind::Inherited;
    std::string text;
    std::size_t repeat = 1;
};

// Limits of the run's resources (setrlimit in the child); 0 leaves one as it is. Windows has
// no such limits to set for a child: the tests that need one skip their point there.
struct Limits {
    std::uint64_t descriptors = 0; // RLIMIT_NOFILE
    std::uint64_t addressSpace = 0; // RLIMIT_AS, in bytes
    std::uint64_t fileSize = 0; // RLIMIT_FSIZE, in bytes; a write beyond it fails (SIGXFSZ ignored)
};

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

#ifdef _WIN32

// One word of a command line, quoted as the C runtime's splitting of it undoes.
std::wstring QuotedWord(const std::wstring& word)
{
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return word;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped; others stay.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted += c;
        backslashes = 0;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L'"';
}

// Runs program with args in the source directory (CreateProcess, the handles of standard input,
// output and error inherited); its standard output and error go to files of their own. The
// test's own standard input stands for the null device here.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
    const Input& input = {}, const Limits& = {})
{
    using starfold::files::WideFromUtf8;
    const std::string base = ::testing::TempDir() + "starfold-report-" + test_support::ProcessId();
    const std::string outPath = base + ".out";
    const std::string errPath = base + ".err";
    const std::string inPath = base + ".in";
    std::wstring commandLine = QuotedWord(WideFromUtf8(program));
    for (const std::string& arg : args)
        commandLine += L" " + QuotedWord(WideFromUtf8(arg));

    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto create = [&inherited](const std::string& path, DWORD access, DWORD disposition) {
        return ::CreateFileW(WideFromUtf8(path).c_str(), access,
            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited, disposition,
            FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE in = INVALID_HANDLE_VALUE;
    HANDLE feed = INVALID_HANDLE_VALUE;
    if (input.kind == Input::Kind::Pipe) {
        if (!::CreatePipe(&in, &feed, &inherited, 0))
            return {};
        ::SetHandleInformation(feed, HANDLE_FLAG_INHERIT, 0);
    } else if (input.kind == Input::Kind::File) {
        std::ofstream(inPath, std::ios::binary) << input.text;
        in = create(inPath, GENERIC_READ, OPEN_EXISTING);
    } else {
        in = create("NUL", GENERIC_READ, OPEN_EXISTING);
    }
    const HANDLE out = create(outPath, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = create(errPath, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION child{};
    const bool started = in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE
        && err != INVALID_HANDLE_VALUE
        && ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
            WideFromUtf8(STARFOLD_SOURCE_DIR).c_str(), &startup, &child);
    for (const HANDLE handle : {in, out, err}) {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
    }
    if (feed != INVALID_HANDLE_VALUE) {
        // A program that stops reading closes the pipe: the write fails, and the test goes on.
        bool open = started;
        for (std::size_t n = 0; open && n < input.repeat; ++n) {
            for (std::size_t at = 0; open && at < input.text.size();) {
                DWORD put = 0;
                const auto most = static_cast<DWORD>(
                    std::min<std::size_t>(input.text.size() - at, std::size_t{1} << 20));
                open = ::WriteFile(feed, input.text.data() + at, most, &put, nullptr) && put > 0;
                at += put;
            }
        }
        ::CloseHandle(feed);
    }
    std::remove(inPath.c_str());
    RunResult result;
    if (!started)
        return result;
    DWORD status = 0;
    ::WaitForSingleObject(child.hProcess, INFINITE);
    const bool exited = ::GetExitCodeProcess(child.hProcess, &status);
    ::CloseHandle(child.hProcess);
    ::CloseHandle(child.hThread);
    if (!exited)
        return result;
    result.status = static_cast<int>(status);
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return result;
}

#else

// Runs program with args in the source directory; its standard output and error go to files
// of their own.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
    const Input& input = {}, const Limits& limits = {})
{
    const std::string base = ::testing::TempDir() + "starfold-report-" + test_support::ProcessId();
    const std::string outPath = base + ".out";
    const std::string errPath = base + ".err";
    std::vector<std::string> copies{program};
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const std::string inPath = base + ".in";
    int in[2] = {-1, -1};
    if (input.kind == Input::Kind::Pipe && ::pipe(in) != 0)
        return {};
    if (input.kind == Input::Kind::File) {
        std::ofstream(inPath, std::ios::binary) << input.text;
        in[0] = ::open(inPath.c_str(), O_RDONLY);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || ::chdir(STARFOLD_SOURCE_DIR) != 0 || ::dup2(out, 1) < 0
            || ::dup2(err, 2) < 0)
            ::_exit(126);
        if (in[1] >= 0)
            ::close(in[1]);
        if (in[0] >= 0 && ::dup2(in[0], 0) < 0)
            ::_exit(126);
        if (limits.fileSize != 0)
            std::signal(SIGXFSZ, SIG_IGN);
        for (const auto& [resource, most] : {std::pair{RLIMIT_NOFILE, limits.descriptors},
                 std::pair{RLIMIT_AS, limits.addressSpace},
                 std::pair{RLIMIT_FSIZE, limits.fileSize}}) {
            const rlimit limit{static_cast<rlim_t>(most), static_cast<rlim_t>(most)};
            if (most != 0 && ::setrlimit(resource, &limit) != 0)
                ::_exit(126);
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    if (in[0] >= 0)
        ::close(in[0]);
    if (in[1] >= 0) {
        // A program that stops reading closes the pipe: the write fails, and the test goes on.
        const auto pipeSignal = std::signal(SIGPIPE, SIG_IGN);
        bool open = true;
        for (std::size_t n = 0; open && n < input.repeat; ++n) {
            for (std::size_t at = 0; open && at < input.text.size();) {
                const ssize_t put = ::write(in[1], input.text.data() + at, input.text.size() - at);
                open = put > 0;
                at += open ? static_cast<std::size_t>(put) : 0;
            }
        }
        ::close(in[1]);
        std::signal(SIGPIPE, pipeSignal);
    }
    ::unlink(inPath.c_str());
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

#endif

RunResult RunReport(
    const std::vector<std::string>& args, const Input& input = {}, const Limits& limits = {})
{
    return RunProgram(STARFOLD_REPORT, args, input, limits);
}

// A last line counts with or without its newline, and empty text gives no lines. A CR before the
// newline stays in the line, so checks of exact line ends compare the raw output instead.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// These paths are relative to the source directory, which RunProgram enters, and come back
// unchanged in output and messages. The test process itself does not change directory, so its own
// reads put STARFOLD_SOURCE_DIR in front.
const std::string kFirst = "tests/data/cli-first.txt";
const std::string kStoppedSystems = "tests/data/cli-stopped-systems.txt";
const std::string kStoppedGroups = "tests/data/cli-stopped-groups.txt";
// The tests depend on no file being there.
const std::string kMissing = "tests/data/cli-missing.txt";
const std::string kChangesOld = "tests/data/changes-old.txt";
const std::string kChangesNew = "tests/data/changes-new.txt";

// The groups of kFirst.
const std::string kFirstGroups
    = R"("groups":{"last":2,"items":[)"
      R"({"Number":0,"Ships":2,"ShipType":"Moth","DriveTech":1.5,"WeaponsTech":0,)"
      R"("ShieldsTech":0,"CargoTech":0,"Location":"Quorra","Owner":"Quor"},)"
      R"({"Number":0,"Ships":1,"ShipType":"Moth","DriveTech":1.5,"WeaponsTech":0,)"
      R"("ShieldsTech":0,"CargoTech":0,"Location":"Lisk","Owner":"Quor"},)"
      R"({"Number":0,"Ships":4,"ShipType":"Moth","DriveTech":1.5,"WeaponsTech":0,)"
      R"("ShieldsTech":0,"CargoTech":0,"Location":"11","Owner":"Quor"}]}})";

} // namespace

TEST(StarfoldReport, JsonOfTheExampleReport)
{
    const RunResult run = RunReport({"--json", "examples/turn12.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The expected file holds the FILE argument as it was given, so the run has to use this same
    // relative path.
    EXPECT_EQ(run.out, ReadFile(STARFOLD_SOURCE_DIR "/tests/cli/data/turn12.jsonl"));
}

TEST(StarfoldReport, EachLoadStartsFromTheStateTheLastOneLeft)
{
    // The order matters: kFirst fills the groups that the systems load then leaves alone, and the
    // missing file comes after a stopped load, so that the state it must keep is not a plain one.
    const RunResult run = RunReport({"--json", kFirst, kStoppedSystems, kMissing, kStoppedGroups});
    // One failed FILE is enough for status 1, although the first one loaded and every FILE still
    // gets its line.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "starfold-report: tests/data/cli-stopped-systems.txt:18: '?' is not a valid floating point "
        "value.\n"
        "starfold-report: tests/data/cli-missing.txt: Cannot open file "
        "tests/data/cli-missing.txt.\n"
        "starfold-report: tests/data/cli-stopped-groups.txt:11: 'n/a' is not a valid floating "
        "point "
        "value.\n");
    const std::vector<std::string> lines = Lines(run.out);
    // One line for each FILE, including the three that failed.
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
    // "last" is the index of the last record, so an empty list has -1.
    EXPECT_THAT(lines[1], HasSubstr(R"("shipTypes":{"last":-1,"items":[]},)"));
    // "items" holds the whole list, not just the records up to "last": with last 0 there are still
    // three. Vosk has its name, number and owner, and zeros or empty texts for the rest, because
    // the bad word stopped its row there.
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
    // Makes sure that `before` really is the beginning of the line, so that the part cut off below
    // is the file name and the error and no more.
    ASSERT_THAT(lines[1], StartsWith(before));
    // Everything after the error is compared at once: line count, game, turn and all lists are
    // those of the load before.
    EXPECT_EQ(lines[2], missing + lines[1].substr(before.size()));

    // The groups load stopped at its first row: the list holds that one partly filled
    // record, its owner set before its words, and the counter still says 2.
    EXPECT_THAT(lines[3], HasSubstr(R"("systems":{"last":-1,"items":[]},)"));
    // Only the words before the bad one were stored. The technologies after DriveTech are 0 and
    // Location is empty, while Quor was already set as the owner.
    EXPECT_THAT(lines[3],
        HasSubstr(R"("groups":{"last":2,"items":[{"Number":0,"Ships":2,"ShipType":"Moth",)"
                  R"("DriveTech":1.5,"WeaponsTech":0,"ShieldsTech":0,"CargoTech":0,)"
                  R"("Location":"","Owner":"Quor"}]}})"));
}

TEST(StarfoldReport, CsvOfTheListAfterTheLastLoad)
{
    // Only the last FILE's systems are written: Quorra, a system of kFirst, is not in the output.
    const RunResult run = RunReport({"--csv", "systems", kFirst, "tests/data/cli-quoted.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Texts are the report's bytes as Latin-1 characters, in UTF-8.
    EXPECT_EQ(run.out,
        "Name,Number,Owner,X,Y,Size,Population,Industry,Resources,Production,Colonists,Capital,"
        "Material\r\n"
        "\"Home,One\",3,Quor,10.5,20.25,800,640,300,5,\"\"\"Drive\"\"\",1,0,2.5\r\n"
        "Lisk,8,Quor,1000,-0.125,200,50,0,1.2,Cap,0,0,0\r\n"
        "\xc3\x86r\xc3\xb8,12,Quor,0.1,7,1,0,0,0,-,0,0,0\r\n");
}

TEST(StarfoldReport, CsvLoadErrorsAreReportedAndTheLastStateWritten)
{
    const RunResult run = RunReport({"--csv", "empires", kFirst, kMissing});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "starfold-report: tests/data/cli-missing.txt: Cannot open file "
        "tests/data/cli-missing.txt.\n");
    // The file that could not be opened left the state alone, so these are kFirst's empires, with
    // the two pseudo-empires at the end. The list is written in spite of status 1.
    EXPECT_EQ(run.out,
        "Name,DriveTech,WeaponsTech,ShieldsTech,CargoTech\r\nQuor,1.5,1,1.25,1\r\n"
        "Pelt,2,1.1,1,1.3\r\nUninhabited,0,0,0,0\r\nUnknown,0,0,0,0\r\n");
}

struct WalkCase {
    const char* name;
    // The options before the FILEs; empty for the default mode.
    std::vector<std::string> mode;
};

namespace {

class StarfoldReportWalks : public ::testing::TestWithParam<WalkCase> { };

// Two messages in the order they arise. The first comes from the load and names the line; the
// second comes from the walk over the list afterwards, which has no line to name.
const std::string kStoppedGroupsErrors
    = "starfold-report: tests/data/cli-stopped-groups.txt:11: 'n/a' is not a valid floating point "
      "value.\n"
      "starfold-report: tests/data/cli-stopped-groups.txt: List index out of bounds.\n";

} // namespace

// The modes that walk a list after the last load write nothing of a walk that stops.
TEST_P(StarfoldReportWalks, ACounterBeyondItsListStopsWithTheListIndexError)
{
    std::vector<std::string> args = GetParam().mode;
    // kFirst has to come first: it sets the last index to 2. The second load then leaves a single
    // group, so the walk passes index 0 and fails at index 1.
    args.insert(args.end(), {kFirst, kStoppedGroups});
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, kStoppedGroupsErrors);
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Modes, StarfoldReportWalks,
    ::testing::Values(WalkCase{"Csv", {"--csv", "groups"}}, WalkCase{"Map", {"--map"}}),
    CaseName());

class StarfoldReportSummaryWalks : public ::testing::TestWithParam<WalkCase> { };

// A summary whose walk stops says where, and the later files are still loaded and summarised.
TEST_P(StarfoldReportSummaryWalks, TheBatchGoesOnAfterAStoppedWalk)
{
    std::vector<std::string> args = GetParam().mode;
    // kFirst again as the third FILE shows that a full load repairs the state in which the second
    // walk stopped.
    args.insert(args.end(), {kFirst, kStoppedGroups, kFirst});
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, kStoppedGroupsErrors);

    const std::size_t stopped = run.out.find("File            tests/data/cli-stopped-groups.txt\n");
    // The search starts at the second file's heading, because kFirst's heading is also there
    // earlier, from the first FILE.
    const std::size_t third = run.out.find("File            tests/data/cli-first.txt\n", stopped);
    // Both positions are asserted before they are used: substr throws when its start is npos.
    ASSERT_NE(stopped, std::string::npos);
    ASSERT_NE(third, std::string::npos);
    // Where counter and list disagree, the heading gives both: last index 2, but one record. The
    // row at index 0 is still printed, since a summary, unlike the CSV and the map, keeps what it
    // wrote before the walk stopped.
    EXPECT_THAT(run.out.substr(stopped, third - stopped),
        HasSubstr("\nGroups (last 2, 1 in the list)\n"
                  " Number    Ships  ShipType  DriveTech  WeaponsTech  ShieldsTech  CargoTech  "
                  "Location  Owner\n"
                  "      0        2  Moth           1.50         0.00         0.00       0.00  "
                  "          Quor\n"
                  "The walk stopped at index 1: List index out of bounds.\n\n"));
    // With last index 2 and three records the two agree, and the heading is the plain count, 2 + 1
    // = 3.
    EXPECT_THAT(run.out.substr(third),
        HasSubstr("\n3 groups\n"
                  " Number    Ships  ShipType  DriveTech  WeaponsTech  ShieldsTech  CargoTech  "
                  "Location  Owner\n"
                  "      0        2  Moth           1.50         0.00         0.00       0.00  "
                  "Quorra    Quor\n"));
}

INSTANTIATE_TEST_SUITE_P(Modes, StarfoldReportSummaryWalks,
    ::testing::Values(WalkCase{"Summary", {"--summary"}}, WalkCase{"Default", {}}), CaseName());

TEST(StarfoldReport, AMessageKeepsEveryByteOfItsWord)
{
    const std::string path = ::testing::TempDir() + "starfold-report-nul.txt";
    {
        std::ofstream file(path, std::ios::binary);
        file << "Blind Nebrix game Lantern Report for Quor, Turn 9\n\nStatus of Players\n\n\n"
             << std::string("Quor 2.4\0"
                            "5\xe9 1 1 1\n",
                    18);
    }
    const RunResult run = RunReport({"--json", path});
    std::remove(path.c_str());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "starfold-report: " + path
            + ":6: '2.4\\u00005\xc3\xa9' is not a valid floating point value.\n");
    EXPECT_THAT(run.out,
        HasSubstr("\"error\":\"'2.4\\u00005\xc3\xa9' is not a valid floating point value\","));
}

TEST(StarfoldReport, StandardErrorShowsNoByteATerminalActsOn)
{
    // ESC [ and CSI (0x9B) begin terminal commands; DEL and the other C1 bytes (NEL, 0x85, in
    // the file name) act on some terminals too. Standard error shows them as escapes; the
    // JSON's error value keeps its own form. A file name on Windows is Unicode, given to the
    // program as UTF-8: NEL there is the bytes C2 85, the first of them shown as Latin-1.
    const std::string nel = kWindows ? "\xc2\x85" : "\x85";
    const std::string shownNel = kWindows ? "\xc3\x82\\u0085" : "\\u0085";
    const std::string path = ::testing::TempDir() + "starfold-report-" + nel + "-csi.txt";
    const std::filesystem::path name(std::u8string(path.begin(), path.end()));
    std::ofstream(kWindows ? name : std::filesystem::path(path), std::ios::binary)
        << "Blind Nebrix game Lantern Report for Quor, Turn 9\n\nStatus of Players\n\n\n"
        << "Quor 2.4\x1b[2J\x9b"
           "31m\x7f\xa0 1 1 1\n";
    const RunResult run = RunReport({"--json", path});
    std::filesystem::remove(kWindows ? name : std::filesystem::path(path));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "starfold-report: " + ::testing::TempDir() + "starfold-report-" + shownNel
            + "-csi.txt:6: '2.4\\u001b[2J\\u009b31m\\u007f\xc2\xa0' is not "
              "a valid floating point value.\n");
    EXPECT_THAT(run.out,
        HasSubstr("\"error\":\"'2.4\\u001b[2J\xc2\x9b"
                  "31m\x7f\xc2\xa0' is not a valid floating "
                  "point value\","));
}

struct InputCase {
    const char* name;
    Input::Kind kind;
};

namespace {

class StarfoldReportStandardInput : public ::testing::TestWithParam<InputCase> { };

} // namespace

TEST_P(StarfoldReportStandardInput, ReadsTheReportToItsEndUnderTheNameDash)
{
    // Read by the test, so with the full path; the program gets only the bytes and the name "-".
    const std::string report = ReadFile(STARFOLD_SOURCE_DIR "/examples/turn12.txt");
    const RunResult run = RunReport({"--json", "-"}, {GetParam().kind, report});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::string expected = ReadFile(STARFOLD_SOURCE_DIR "/tests/cli/data/turn12.jsonl");
    const std::string file = R"({"file":"examples/turn12.txt",)";
    // The replacement below goes by length alone, so the expected line must really start with this
    // text.
    ASSERT_EQ(expected.compare(0, file.size(), file), 0);
    expected.replace(0, file.size(), R"({"file":"-",)");
    EXPECT_EQ(run.out, expected);

    // Among other FILEs, once; its errors are named "-" and say the line.
    const RunResult stopped = RunReport({"--csv", "empires", kFirst, "-", kMissing},
        {GetParam().kind, ReadFile(STARFOLD_SOURCE_DIR "/" + kStoppedSystems)});
    // Two of the three FILEs failed. The bad line of the standard input did not keep the program
    // from trying the file after it.
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.err,
        "starfold-report: -:18: '?' is not a valid floating point value.\n"
        "starfold-report: tests/data/cli-missing.txt: Cannot open file "
        "tests/data/cli-missing.txt.\n");
    // The empires of the report read from standard input, which its players table filled.
    EXPECT_EQ(stopped.out,
        "Name,DriveTech,WeaponsTech,ShieldsTech,CargoTech\r\nQuor,1.6,1,1.25,1\r\n"
        "Pelt,2.1,1.1,1,1.3\r\nUninhabited,0,0,0,0\r\nUnknown,0,0,0,0\r\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, StarfoldReportStandardInput,
    ::testing::Values(
        InputCase{"Pipe", Input::Kind::Pipe}, InputCase{"RegularFile", Input::Kind::File}),
    CaseName());

// Whether the program runs under AddressSanitizer, whose shadow memory wants far more address
// space than any limit of a test allows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(StarfoldReport, AReportTooLargeForMemorySaysSo)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "the address space limit leaves AddressSanitizer no room";
    if (kWindows)
        GTEST_SKIP() << "Windows has no limit of a child's address space to set (setrlimit)";
    // 128 MiB of address space: a stream of one endless line is refused within a few dozen
    // MiB of bytes (at most 1 GiB are offered), a regular file of 4 GiB before it is read.
    const Limits limits{.addressSpace = std::uint64_t{128} << 20};
    const RunResult stream = RunReport({"--json", "-"},
        {Input::Kind::Pipe, std::string(std::size_t{1} << 16, 'x'), std::size_t{1} << 14}, limits);
    EXPECT_EQ(stream.status, 1);
    EXPECT_EQ(
        stream.err, "starfold-report: -: Cannot open file - (too large to hold in memory).\n");
    EXPECT_THAT(stream.out,
        StartsWith(R"j({"file":"-","error":"Cannot open file - (too large to hold in memory)",)j"));

    // A FILE as large is left out of a series like any FILE whose load stops.
    const std::string large
        = ::testing::TempDir() + "starfold-report-large-" + test_support::ProcessId();
    std::ofstream(large, std::ios::binary).close();
    std::error_code sized;
    std::filesystem::resize_file(large, std::uintmax_t{1} << 32, sized);
    ASSERT_FALSE(sized) << sized.message();
    const RunResult series
        = RunReport({"--history", "systems", large, "examples/turn12.txt"}, {}, limits);
    std::remove(large.c_str());
    EXPECT_EQ(series.status, 1);
    EXPECT_EQ(series.err,
        "starfold-report: " + large + ": Cannot open file " + large
            + " (too large to hold in memory).\n");
    EXPECT_EQ(Lines(series.out).size(), 1u + 26u);
}

TEST(StarfoldReport, AFailedWriteEndsTheRunWithItsSentence)
{
    if (kWindows)
        GTEST_SKIP() << "Windows has no limit of a child's file sizes to set (setrlimit)";
    // Files may grow to 1,000 bytes: standard output (a file here) takes a few records of the
    // JSON, the temporary file a few rows of the history; nothing is written that stops short.
    const Limits limits{.fileSize = 1000};
    const RunResult output = RunReport({"--json", "examples/turn12.txt"}, {}, limits);
    EXPECT_EQ(output.status, 1);
    EXPECT_EQ(output.err, "starfold-report: cannot write to standard output.\n");
    const RunResult spill = RunReport({"--history", "systems", "examples/turn12.txt"}, {}, limits);
    EXPECT_EQ(spill.status, 1);
    EXPECT_EQ(spill.err, "starfold-report: cannot write to a temporary file.\n");
    EXPECT_EQ(spill.out, "");
}

TEST(StarfoldReport, AFileNamedInAnyScriptOrBeginningWithASlashOpens)
{
    // The name reaches the program as UTF-8 on every system (on Windows from the wide command
    // line, and opened by its UTF-16 name); a name with a space is one word. A FILE whose name
    // begins with "/" (the source folder's, on POSIX and under Wine) is a FILE, never a
    // Windows-style option.
    const std::string name = ::testing::TempDir() + "\xe6\x98\x9f turn 12.txt"; // U+661F
    std::filesystem::copy_file(STARFOLD_SOURCE_DIR "/examples/turn12.txt",
        std::filesystem::path(std::u8string(name.begin(), name.end())),
        std::filesystem::copy_options::overwrite_existing);
    const RunResult run = RunReport({"--json", name, STARFOLD_SOURCE_DIR "/examples/turn13.txt"});
    std::filesystem::remove(std::filesystem::path(std::u8string(name.begin(), name.end())));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr(R"("error":null,"lineCount":209,)"));
    EXPECT_THAT(lines[1], HasSubstr(R"("error":null,)"));
    EXPECT_THAT(lines[1], HasSubstr(R"("turnNumber":"13",)"));
}

TEST(StarfoldReport, StandardInputTwiceIsAUsageError)
{
    // Nothing is loaded: standard input is read once, and a second "-" would read nothing.
    for (const std::vector<std::string>& args :
        {std::vector<std::string>{"--json", "-", kFirst, "-"},
            std::vector<std::string>{"--changes", "-", "-"}}) {
        const RunResult run = RunReport(args, {Input::Kind::Pipe, "x"});
        // Status 2 is for a command line that is refused, 1 for a FILE or a walk that failed. The
        // empty output shows that kFirst, though readable, was not reported on.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err,
            StartsWith("starfold-report: - (standard input) may be given only once\nUsage: "));
    }
}

TEST(StarfoldReport, SummaryIsTheDefault)
{
    const RunResult run = RunReport({"examples/turn12.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, StartsWith("File            examples/turn12.txt\nGame            Tarn\n"));
    EXPECT_THAT(run.out, HasSubstr("\n17 groups\n"));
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
    // The usage follows a first line that says what is wrong, which is why it is looked for after
    // a newline.
    EXPECT_THAT(run.err,
        HasSubstr("\nUsage: starfold-report [--json | --csv LIST | --summary | --map] FILE...\n"
                  "       starfold-report --changes [--json] OLD NEW\n"));
}

INSTANTIATE_TEST_SUITE_P(Errors, StarfoldReportUsage,
    ::testing::Values(UsageCase{"NoFile", {}}, UsageCase{"OnlyAMode", {"--json"}},
        UsageCase{"UnknownOption", {"--xml", "examples/turn12.txt"}},
        UsageCase{"UnknownList", {"--csv", "planets", "examples/turn12.txt"}},
        UsageCase{"MissingList", {"--csv"}},
        UsageCase{"JsonAndCsv", {"--json", "--csv", "systems", "examples/turn12.txt"}},
        UsageCase{"JsonAndSummary", {"--summary", "--json", "examples/turn12.txt"}},
        UsageCase{"CsvAndSummary", {"--csv", "groups", "--summary", "examples/turn12.txt"}},
        UsageCase{"MapAndJson", {"--map", "--json", "examples/turn12.txt"}},
        UsageCase{"MapAndCsv", {"--map", "--csv", "systems", "examples/turn12.txt"}},
        UsageCase{"ChangesAndMap", {"--changes", "--map", kChangesOld, kChangesNew}},
        UsageCase{"ChangesAndCsv", {"--changes", "--csv", "systems", kChangesOld, kChangesNew}},
        UsageCase{"ChangesOfOneFile", {"--changes", kChangesOld}},
        UsageCase{"ChangesOfThreeFiles", {"--changes", kChangesOld, kChangesNew, kChangesNew}},
        UsageCase{"RaceOfASummary", {"--race", "Ixion", "examples/turn12.txt"}},
        UsageCase{"RaceOfJson", {"--json", "--race", "Ixion", "examples/turn12.txt"}},
        UsageCase{"RaceOfTheChanges", {"--changes", "--race", "Ixion", kChangesOld, kChangesNew}},
        UsageCase{"RaceWithoutAName", {"--html", "examples/turn12.txt", "--race"}}),
    CaseName());

TEST(StarfoldReport, HelpAndVersion)
{
    const RunResult version = RunReport({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "starfold-report 1.0\n");
    EXPECT_EQ(version.err, "");

    // Help that was asked for is a success and goes to standard output; the usage shown after an
    // error goes to standard error.
    const RunResult help = RunReport({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage: starfold-report"));
    EXPECT_THAT(help.out, HasSubstr("--csv LIST"));
    EXPECT_THAT(help.out, HasSubstr("--map"));
    EXPECT_THAT(help.out, HasSubstr("--changes OLD NEW"));
    EXPECT_EQ(help.err, "");
}

namespace {

// The values of an XPath expression over an SVG file: one line per node (xmllint's output).
std::vector<std::string> XPath(const std::string& file, const std::string& expression)
{
    // xmllint is looked up in PATH. Where it is not installed the run ends with 127, and the check
    // below fails with the expression in its message.
    const RunResult run = RunProgram("xmllint", {"--xpath", expression, file});
    EXPECT_EQ(run.status, 0) << expression << "\n" << run.err;
    return Lines(run.out);
}

} // namespace

TEST(StarfoldReport, MapOfTheExampleReport)
{
    const RunResult run = RunReport({"--map", "examples/turn12.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    if (kWindows)
        GTEST_SKIP() << "xmllint, which reads the picture here, is a Linux program; the same "
                        "picture on Linux passes (the whole outputs compare it byte for byte)";
    const std::string svg = ::testing::TempDir() + "starfold-report-map.svg";
    std::ofstream(svg, std::ios::binary) << run.out;

    const RunResult lint = RunProgram("xmllint", {"--noout", svg});
    EXPECT_EQ(lint.status, 0);
    EXPECT_EQ(lint.err, "");

    EXPECT_EQ(
        XPath(svg, "string(/*[local-name()='svg']/@version)"), std::vector<std::string>{"1.1"});
    EXPECT_EQ(XPath(svg, "string(/*[local-name()='svg']/*[local-name()='title'])"),
        std::vector<std::string>{"Tarn - Ixion - Turn 12"});
    EXPECT_EQ(XPath(svg, "count(/*[local-name()='svg']/@viewBox)"), std::vector<std::string>{"1"});

    // One group per system, in the list's order, each with a circle and a label.
    std::vector<std::string> systems;
    const auto add = [&systems](std::vector<std::string> numbers, const std::string& owner) {
        for (const std::string& number : numbers) {
            systems.push_back(" data-number=\"" + number + "\"");
            systems.push_back(" data-owner=\"" + owner + "\"");
        }
    };
    add({"23", "57", "88", "104", "131", "146", "172"}, "Ixion");
    add({"41", "62", "95"}, "Korvath");
    add({"12", "33"}, "Selmari");
    add({"201", "214"}, "Drusk");
    add({"117", "126", "139", "160"}, "Uninhabited");
    add({"5", "19", "70", "96", "183", "199", "230", "241"}, "Unknown");
    EXPECT_EQ(XPath(svg, "//*[@class='system']/@*[name()='data-number' or name()='data-owner']"),
        systems);
    EXPECT_EQ(
        XPath(svg,
            "count(//*[@class='system'][*[local-name()='circle'] and *[local-name()='text']])"),
        std::vector<std::string>{"26"});
    EXPECT_EQ(XPath(svg, "string(//*[@class='system'][@data-number='57']/*[local-name()='text'])"),
        std::vector<std::string>{"Caldera"});
    EXPECT_EQ(XPath(svg, "string(//*[@class='system'][@data-number='5']/*[local-name()='text'])"),
        std::vector<std::string>{"5"});

    EXPECT_EQ(XPath(svg, "//*[@class='legend-entry']/@data-owner"),
        (std::vector<std::string>{" data-owner=\"Ixion\"", " data-owner=\"Korvath\"",
            " data-owner=\"Selmari\"", " data-owner=\"Drusk\"", " data-owner=\"Uninhabited\"",
            " data-owner=\"Unknown\""}));

    // Groups located by name (Ixhome, Caldera) and by number (117), the own race's and the other
    // races' apart where both are, each marker titled with its races' groups.
    EXPECT_EQ(XPath(svg, "count(//*[@class='group own'])"), std::vector<std::string>{"9"});
    EXPECT_EQ(XPath(svg, "count(//*[@class='group other'])"), std::vector<std::string>{"6"});
    const auto groupsAt = [&svg](const std::string& number, const std::string& kind) {
        return XPath(svg,
            "string(//*[@class='system'][@data-number='" + number + "']/*[@class='group " + kind
                + "']/*[local-name()='title'])");
    };
    EXPECT_EQ(groupsAt("23", "own"),
        std::vector<std::string>{"Ixion, 3 groups, 9 ships: 3 Drone, 4 Lancer, 2 Lancer"});
    EXPECT_EQ(groupsAt("23", "other"), std::vector<std::string>{""});
    EXPECT_EQ(
        groupsAt("57", "own"), std::vector<std::string>{"Ixion, 1 group, 2 ships: 2 Bastion"});
    EXPECT_EQ(
        groupsAt("57", "other"), std::vector<std::string>{"Korvath, 1 group, 4 ships: 4 Raider"});
    EXPECT_EQ(groupsAt("117", "own"), std::vector<std::string>{"Ixion, 1 group, 2 ships: 2 Scout"});
    EXPECT_EQ(
        groupsAt("117", "other"), std::vector<std::string>{"Korvath, 1 group, 3 ships: 3 Drone"});
    EXPECT_EQ(groupsAt("183", "other"), std::vector<std::string>{"Drusk, 1 group, 1 ship: 1 Maul"});
    std::remove(svg.c_str());
}

TEST(StarfoldReport, ChangesAsText)
{
    const RunResult run = RunReport({"--changes", kChangesOld, kChangesNew});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
        "Empires\n"
        "  Quor  DriveTech 1.00 -> 1.25\n"
        "  Pelt [1]  WeaponsTech 1.00 -> 1.50\n"
        "  V\xc3\xb6rn  new\n"
        "  Pelt [2]  gone\n"
        "  Zed  gone\n"
        "\n"
        "Systems\n"
        "  #3 Home  Population 500.00 -> 520.00\n"
        "  #3 Home  Material 2.00 -> 2.13\n"
        "  #8 Lisk  Resources 1 -> 1.001\n"
        "  #24 Vosk  Owner Uninhabited -> Quor\n"
        "  #24 Vosk  Population 0.00 -> 5.00\n"
        "  #24 Vosk  Production \"\" -> Capital\n"
        "  #42  new (Unknown)\n"
        "  #21 Far [2]  gone (Pelt)\n"
        "  #30 Dust [2]  gone (Uninhabited)\n"
        "  #41  gone (Unknown)\n"
        "\n"
        "Ship types\n"
        "  Quor Moth  BuiltToDate 2 -> 3\n"
        "  Quor Moth  Existing 2 -> 3\n"
        "  Quor Hornet  new\n"
        "  K\xc3\xa6l\xc3\xb8 Sk\xc3\xb8l  Attacks 1 -> 2\n"
        "  Pelt Ray [2]  gone\n");
}

TEST(StarfoldReport, ChangesAsJsonLines)
{
    // --json is given after the FILEs here and before them in other tests; both are accepted.
    const RunResult run = RunReport({"--changes", kChangesOld, kChangesNew, "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // A changed record is one line with [old, new] for each field that differs, where the text
    // form has a line for each field. A new or gone record is given whole. The keys have no [1] or
    // [2], so both Pelt lines have the key "Pelt". Expected lines with \x bytes are ordinary
    // literals, since a raw string would keep the escapes as text.
    EXPECT_EQ(Lines(run.out),
        (std::vector<std::string>{
            R"({"list":"empires","key":"Quor","change":"changed","fields":{"DriveTech":[1,1.25]}})",
            R"({"list":"empires","key":"Pelt","change":"changed","fields":{"WeaponsTech":[1,1.5]}})",
            "{\"list\":\"empires\",\"key\":\"V\xc3\xb6rn\",\"change\":\"new\",\"record\":"
            "{\"Name\":\"V\xc3\xb6rn\",\"DriveTech\":1,\"WeaponsTech\":1,\"ShieldsTech\":1,"
            "\"CargoTech\":1}}",
            R"({"list":"empires","key":"Pelt","change":"gone","record":{"Name":"Pelt",)"
            R"("DriveTech":2,"WeaponsTech":1,"ShieldsTech":1,"CargoTech":1}})",
            R"({"list":"empires","key":"Zed","change":"gone","record":{"Name":"Zed",)"
            R"("DriveTech":1,"WeaponsTech":1,"ShieldsTech":1,"CargoTech":1}})",
            R"({"list":"systems","key":3,"change":"changed","fields":{"Population":[500,520],)"
            R"("Material":[2,2.125]}})",
            R"({"list":"systems","key":8,"change":"changed","fields":{"Resources":[1,1.001]}})",
            R"({"list":"systems","key":24,"change":"changed","fields":{)"
            R"("Owner":["Uninhabited","Quor"],"Population":[0,5],"Production":["","Capital"]}})",
            R"({"list":"systems","key":42,"change":"new","record":{"Name":"42","Number":42,)"
            R"("Owner":"Unknown","X":72,"Y":72,"Size":0,"Population":0,"Industry":0,)"
            R"("Resources":0,"Production":"","Colonists":0,"Capital":0,"Material":0}})",
            R"({"list":"systems","key":21,"change":"gone","record":{"Name":"Far","Number":21,)"
            R"("Owner":"Pelt","X":40,"Y":44,"Size":900,"Population":700,"Industry":500,)"
            R"("Resources":4,"Production":"Ray","Colonists":0,"Capital":0,"Material":1}})",
            R"({"list":"systems","key":30,"change":"gone","record":{"Name":"Dust","Number":30,)"
            R"("Owner":"Uninhabited","X":61,"Y":61,"Size":10,"Population":0,"Industry":0,)"
            R"("Resources":1,"Production":"","Colonists":0,"Capital":0,"Material":0}})",
            R"({"list":"systems","key":41,"change":"gone","record":{"Name":"41","Number":41,)"
            R"("Owner":"Unknown","X":71,"Y":71,"Size":0,"Population":0,"Industry":0,)"
            R"("Resources":0,"Production":"","Colonists":0,"Capital":0,"Material":0}})",
            R"({"list":"shipTypes","key":["Quor","Moth"],"change":"changed","fields":{)"
            R"("BuiltToDate":[2,3],"Existing":[2,3]}})",
            R"({"list":"shipTypes","key":["Quor","Hornet"],"change":"new","record":{)"
            R"("Name":"Hornet","Owner":"Quor","Drive":4,"Attacks":2,"Weapons":2,"Shields":2,)"
            R"("Cargo":0,"Mass":9,"Speed":9.5,"EffectiveShield":2,"BuiltToDate":0,"Existing":0}})",
            "{\"list\":\"shipTypes\",\"key\":[\"K\xc3\xa6l\xc3\xb8\",\"Sk\xc3\xb8l\"],"
            "\"change\":\"changed\",\"fields\":{\"Attacks\":[1,2]}}",
            R"({"list":"shipTypes","key":["Pelt","Ray"],"change":"gone","record":{"Name":"Ray",)"
            R"("Owner":"Pelt","Drive":2,"Attacks":1,"Weapons":1,"Shields":1,"Cargo":0,"Mass":0,)"
            R"("Speed":0,"EffectiveShield":0,"BuiltToDate":0,"Existing":0}})"}));
}

TEST(StarfoldReport, ChangesOfAReportAndItselfAreNone)
{
    // Unlike "-", a named file may be given twice, as it can be read again.
    const RunResult run = RunReport({"--changes", kChangesNew, kChangesNew});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out, "Empires\n  no changes\n\nSystems\n  no changes\n\nShip types\n  no changes\n");
    // The JSON form has a line only for a change, so it has no counterpart to "no changes".
    EXPECT_EQ(RunReport({"--changes", "--json", kChangesNew, kChangesNew}).out, "");
}

struct StoppedChangesCase {
    const char* name;
    std::vector<std::string> args;
    std::string err;
};

namespace {

class StarfoldReportStoppedChanges : public ::testing::TestWithParam<StoppedChangesCase> { };

} // namespace

TEST_P(StarfoldReportStoppedChanges, AreTheLoadsErrorAndNoChanges)
{
    // A comparison needs two complete loads. A stopped one would make records it did not reach
    // look gone or new, so nothing is written, unlike --csv, which writes the state left behind.
    const RunResult run = RunReport(GetParam().args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().err);
}

// The failure is tried on either side, by a bad word and by a file that cannot be opened. OldStops
// expects the load's message alone: no walk over the short group list follows it.
INSTANTIATE_TEST_SUITE_P(Loads, StarfoldReportStoppedChanges,
    ::testing::Values(
        StoppedChangesCase{"NewStops", {"--changes", kFirst, kStoppedSystems},
            "starfold-report: tests/data/cli-stopped-systems.txt:18: '?' is not a valid floating "
            "point value.\n"},
        StoppedChangesCase{"OldStops", {"--changes", "--json", kStoppedGroups, kFirst},
            "starfold-report: tests/data/cli-stopped-groups.txt:11: 'n/a' is not a valid floating "
            "point value.\n"},
        StoppedChangesCase{"OldMissing", {"--changes", kMissing, kFirst},
            "starfold-report: tests/data/cli-missing.txt: Cannot open file "
            "tests/data/cli-missing.txt.\n"}),
    CaseName());

// --history and --html: each FILE one turn, the series chosen among them.

const std::vector<std::string> kSeries{
    "examples/turn13.txt", "examples/turn11.txt", "examples/turn12.txt"};

TEST(StarfoldReportHistory, EmpiresOfTheExampleSeriesAsCsv)
{
    std::vector<std::string> args{"--history", "empires"};
    // The series is given as turns 13, 11, 12, while the expected rows begin with turn 11: the
    // order comes from the reports.
    args.insert(args.end(), kSeries.begin(), kSeries.end());
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadFile(STARFOLD_SOURCE_DIR "/tests/cli/data/history-empires.csv"));
    // Ixion's population is 2097.31 in the players table, while the Seen columns add up the listed
    // systems and give 2097.72; the two are independent and may differ.
    EXPECT_THAT(run.out,
        StartsWith(
            "Turn,Name,DriveTech,WeaponsTech,ShieldsTech,CargoTech,Population,Industry,"
            "Planets,Relation,Votes,PlanetsSeen,PopulationSeen,IndustrySeen,SizeSeen,"
            "ShipTypes\r\n"
            "11,Ixion,2.2,1.7,1.65,1.1,2097.31,1502.28,6,-,2.1,6,2097.72,1511.2,4159.38,6\r\n"));
    // The players table's own figures beside what the report lists: Velquon has 5 planets
    // and none of them is listed.
    EXPECT_THAT(run.out,
        HasSubstr("\r\n13,Velquon,1.7,1.25,1.3,1.85,991.4,545.1,5,Peace,0.99,0,0,0,0,0\r\n"));
    // The sums are exact decimals of the report's figures, where the doubles' sums are
    // 1191.8700000000001, 1736.5800000000002 and 4331.4800000000005.
    EXPECT_THAT(run.out,
        HasSubstr("\r\n11,Selmari,1.95,1.35,1.95,1.5,1702.66,1101.2,8,Peace,1.7,2,1191.87,932.4,"
                  "1468.3,3\r\n"));
    EXPECT_THAT(run.out,
        HasSubstr("\r\n13,Korvath,2.85,2.1,1.9,1,2705.93,2034.76,10,War,2.71,4,2121.75,1736.58,"
                  "2927.75,5\r\n"));
    EXPECT_THAT(run.out,
        HasSubstr("\r\n13,Ixion,2.35,1.95,1.65,1.2,2210.4,1571.93,7,-,2.21,7,1593.95,1141.9,"
                  "4331.48,8\r\n"));
    // The pseudo-empires have no figures of their own, only what is listed for them.
    EXPECT_THAT(run.out, HasSubstr("\r\n11,Uninhabited,0,0,0,0,,,,,,5,0,0,2055,0\r\n"));
    // Orenthal has a row in turn 12 and none in turn 13: an empire that is not in a turn's report
    // is left out, not written with empty fields.
    EXPECT_THAT(
        run.out, HasSubstr("\r\n12,Orenthal,1.4,1,1.1,1,412.77,205,3,Peace,0.41,0,0,0,0,0\r\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("13,Orenthal")));
}

TEST(StarfoldReportHistory, EmpiresAsJsonLinesHoldEveryColumnAndNullWhereTheReportGivesNone)
{
    std::vector<std::string> args{"--history", "empires", "--json"};
    args.insert(args.end(), kSeries.begin(), kSeries.end());
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // Eight empires in turns 11 and 12 and seven in turn 13, pseudo-empires included; CSV's header
    // line has no counterpart here.
    ASSERT_EQ(lines.size(), 8u + 8u + 7u);
    EXPECT_THAT(lines,
        ::testing::Contains(
            R"({"Turn":13,"Name":"Velquon","DriveTech":1.7,"WeaponsTech":1.25,"ShieldsTech":1.3,)"
            R"("CargoTech":1.85,"Population":991.4,"Industry":545.1,"Planets":5,)"
            R"("Relation":"Peace","Votes":0.99,"PlanetsSeen":0,"PopulationSeen":0,)"
            R"("IndustrySeen":0,"SizeSeen":0,"ShipTypes":0})"));
    // The last line is the latest turn's last empire. Its five figures from the players table are
    // null because there is no row for it, while its sums are real numbers, even where they are 0.
    EXPECT_EQ(lines.back(),
        R"({"Turn":13,"Name":"Unknown","DriveTech":0,"WeaponsTech":0,"ShieldsTech":0,)"
        R"("CargoTech":0,"Population":null,"Industry":null,"Planets":null,"Relation":null,)"
        R"("Votes":null,"PlanetsSeen":8,"PopulationSeen":0,"IndustrySeen":0,"SizeSeen":0,)"
        R"("ShipTypes":0})");
}

TEST(StarfoldReportHistory, APlayersTableWithoutTheFiguresLeavesTheirColumnsEmpty)
{
    const RunResult run = RunReport({"--history", "empires", kFirst});
    EXPECT_EQ(run.status, 0);
    // The five empty fields between CargoTech and PlanetsSeen are Population, Industry, Planets,
    // Relation and Votes. The sums still have values, as they come from the systems lists. One
    // FILE is enough for a series.
    EXPECT_THAT(run.out, HasSubstr("\r\n7,Quor,1.5,1,1.25,1,,,,,,3,700,300,1120,1\r\n"));
}

TEST(StarfoldReportHistory, SystemsOfTheExampleSeriesAsJsonLines)
{
    std::vector<std::string> args{"--history", "systems", "--json"};
    args.insert(args.end(), kSeries.begin(), kSeries.end());
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadFile(STARFOLD_SOURCE_DIR "/tests/cli/data/history-systems.jsonl"));
    // Each row is the state of its own turn: system 57 belongs to Korvath here, while the map of
    // turn 12 shows it as Ixion's.
    EXPECT_THAT(run.out,
        HasSubstr(
            "{\"Turn\":13,\"Name\":\"Caldera\",\"Number\":57,\"Owner\":\"Korvath\",\"X\":92.75,"
            "\"Y\":118.06,\"Size\":842.5,\"Population\":560.1,\"Industry\":402.18,"
            "\"Resources\":3.27,\"Production\":\"Raider\",\"Colonists\":0,\"Capital\":0,"
            "\"Material\":5.1}\n"));
    // Turn 13 lists one system more than each of the two turns before it.
    EXPECT_EQ(Lines(run.out).size(), 26u + 26u + 27u);
}

TEST(StarfoldReportHistory, LeftOutFilesAreReportedInCommandLineOrderAndTheOthersGoOn)
{
    // Four ways to be left out, mixed with good files: another game, a file that cannot be opened,
    // a load that stops and a turn that is already there. Turn 12 is given twice, and only the
    // second one is reported.
    const RunResult run = RunReport({"--history", "systems", "examples/turn13.txt", kFirst,
        "examples/turn12.txt", kMissing, kStoppedSystems, "examples/turn12.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "starfold-report: tests/data/cli-first.txt: another game (Lantern).\n"
        "starfold-report: tests/data/cli-missing.txt: Cannot open file "
        "tests/data/cli-missing.txt.\n"
        "starfold-report: tests/data/cli-stopped-systems.txt:18: '?' is not a valid floating "
        "point value.\n"
        "starfold-report: examples/turn12.txt: turn 12 again.\n");
    const std::vector<std::string> lines = Lines(run.out);
    // The header, then turn 12 with 26 systems and turn 13 with 27. Turn 12 is there once, and it
    // comes first although turn 13 was given before it.
    ASSERT_EQ(lines.size(), 1u + 26u + 27u);
    EXPECT_THAT(lines[1], StartsWith("12,Ixhome,"));
    EXPECT_THAT(lines.back(), StartsWith("13,241,241,Unknown,"));
}

TEST(StarfoldReportHistory, StandardInputIsOneTurnOfTheSeries)
{
    const RunResult run = RunReport({"--history", "empires", "-", "examples/turn12.txt"},
        {Input::Kind::Pipe, ReadFile(STARFOLD_SOURCE_DIR "/examples/turn13.txt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The rows hold no file names, so the same two reports read by name must give the same bytes.
    EXPECT_EQ(run.out,
        RunReport({"--history", "empires", "examples/turn13.txt", "examples/turn12.txt"}).out);

    // A report on standard input that stops is left out under the name "-", with its line.
    const RunResult stopped = RunReport({"--history", "systems", "examples/turn12.txt", "-"},
        {Input::Kind::Pipe, ReadFile(STARFOLD_SOURCE_DIR "/" + kStoppedSystems)});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.err, "starfold-report: -:18: '?' is not a valid floating point value.\n");
    // The header is still written, because turn 12 remains in the series.
    EXPECT_THAT(stopped.out, StartsWith("Turn,Name,Number,"));
}

TEST(StarfoldReportHistory, NoFileLeftWritesNothing)
{
    for (const std::string mode : {"--history", "--html"}) {
        std::vector<std::string> args{mode};
        // --history needs the name of a list before the FILEs; --html takes none.
        if (mode == "--history")
            args.push_back("empires");
        args.insert(args.end(), {kMissing, kStoppedSystems});
        const RunResult run = RunReport(args);
        EXPECT_EQ(run.status, 1) << mode;
        // With no turn left there is not even a CSV header or an empty page.
        EXPECT_EQ(run.out, "") << mode;
        EXPECT_EQ(run.err,
            "starfold-report: tests/data/cli-missing.txt: Cannot open file "
            "tests/data/cli-missing.txt.\n"
            "starfold-report: tests/data/cli-stopped-systems.txt:18: '?' is not a valid "
            "floating point value.\n")
            << mode;
    }
}

// Copies of examples/turn12.txt, each with a turn text of its own, in a folder that goes with
// them.
class TurnCopies {
public:
    explicit TurnCopies(const std::vector<std::string>& turns)
    {
        m_folder = test_support::MakeTemporaryFolder("starfold-turns-");
        const std::string report = ReadFile(STARFOLD_SOURCE_DIR "/examples/turn12.txt");
        const std::string header = ", Turn 12 (";
        const std::size_t at = report.find(header);
        for (const std::string& turn : turns) {
            std::string copy = report;
            copy.replace(at, header.size(), ", Turn " + turn + " (");
            m_paths.push_back(m_folder + "/turn" + std::to_string(m_paths.size()) + ".txt");
            std::ofstream(m_paths.back(), std::ios::binary) << copy;
        }
    }
    TurnCopies(const TurnCopies&) = delete;
    TurnCopies& operator=(const TurnCopies&) = delete;
    ~TurnCopies()
    {
        for (const std::string& path : m_paths)
            std::remove(path.c_str());
        if (!m_folder.empty())
            std::filesystem::remove(m_folder);
    }

    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    std::string m_folder;
    std::vector<std::string> m_paths;
};

TEST(StarfoldReportHistory, TheTurnIsAWholeNumberWithoutItsLeadingZeros)
{
    for (const auto& [text, turn] :
        {std::pair{"012", "12"}, std::pair{"000", "0"}, std::pair{"7", "7"}}) {
        const TurnCopies copies({text});
        ASSERT_EQ(copies.Paths().size(), 1u);
        const RunResult csv = RunReport({"--history", "empires", copies.Paths()[0]});
        EXPECT_EQ(csv.status, 0) << text;
        const std::vector<std::string> rows = Lines(csv.out);
        ASSERT_EQ(rows.size(), 1u + 8u) << text;
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_THAT(rows[i], StartsWith(std::string(turn) + ",")) << text;
        // In JSON a leading zero would be no number at all.
        const RunResult json = RunReport({"--history", "systems", "--json", copies.Paths()[0]});
        EXPECT_EQ(json.status, 0) << text;
        for (const std::string& row : Lines(json.out))
            EXPECT_THAT(row, StartsWith("{\"Turn\":" + std::string(turn) + ",")) << text;
    }
}

TEST(StarfoldReportSeries, ThreeTimesMoreTurnsThanDescriptors)
{
    // Far more FILEs than descriptors: each turn's rows wait in one temporary file, and each
    // FILE is closed once read.
    constexpr std::uint64_t kDescriptors = 32;
    std::vector<std::string> turns;
    for (int turn = 1; turn <= 100; ++turn)
        turns.push_back(std::to_string(turn));
    const TurnCopies copies(turns);
    ASSERT_EQ(copies.Paths().size(), turns.size());
    for (const std::vector<std::string>& mode :
        {std::vector<std::string>{"--history", "empires"}, std::vector<std::string>{"--html"}}) {
        std::vector<std::string> args = mode;
        args.insert(args.end(), copies.Paths().rbegin(), copies.Paths().rend());
        const RunResult run = RunReport(args, {}, {.descriptors = kDescriptors});
        EXPECT_EQ(run.status, 0) << mode[0];
        EXPECT_EQ(run.err, "") << mode[0];
        if (mode[0] == "--history") {
            const std::vector<std::string> rows = Lines(run.out);
            ASSERT_EQ(rows.size(), 1u + 8u * turns.size());
            EXPECT_THAT(rows[1], StartsWith("1,"));
            EXPECT_THAT(rows.back(), StartsWith("100,"));
        } else {
            EXPECT_THAT(run.out, HasSubstr("<title>Tarn - Ixion - Turn 100</title>"));
        }
    }
    if (kWindows)
        GTEST_SKIP() << "the hundred turns ran, but under no limit of descriptors: Windows has "
                        "none to set for a child (setrlimit)";
}

TEST(StarfoldReportHistory, UsageErrors)
{
    // "groups" is a list that --csv accepts, but the history knows only other ones.
    const RunResult unknown = RunReport({"--history", "groups", "examples/turn12.txt"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.err, HasSubstr("--history"));
    EXPECT_EQ(unknown.out, "");
    // --json goes with --history and --changes, but not with the page.
    const RunResult both = RunReport({"--html", "--json", "examples/turn12.txt"});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.out, "");
}

TEST(StarfoldReportDigest, OnePageAboutTheLatestTurn)
{
    const RunResult run = RunReport({"--html", "examples/turn12.txt", "examples/turn11.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, StartsWith("<!DOCTYPE html>\n"));
    EXPECT_THAT(run.out, HasSubstr("<title>Tarn - Ixion - Turn 12</title>"));
    EXPECT_THAT(run.out, HasSubstr("<h2>Changes since turn 11</h2>"));
    EXPECT_THAT(run.out,
        HasSubstr("<h3>Systems you gained</h3>\n<ul class=\"changes\">\n<li class=\"yours\"><a "
                  "class=\"system-link\" href=\"#system-172\">#172 Orrin</a>: Uninhabited "
                  "\xe2\x86\x92 Ixion</li>"));
    EXPECT_THAT(run.out, Not(HasSubstr("<?xml")));
    EXPECT_THAT(run.out, Not(HasSubstr("unsafe-inline")));
}

TEST(StarfoldReportDigest, TheChangesAreFromTheTurnBeforeTheLatestWhateverTheOrder)
{
    // Turn 13 comes first, turn 11 twice and another game's report in between, so neither the
    // position on the command line nor the neighbouring FILE can give the right turn to compare
    // with.
    const RunResult run = RunReport({"--html", "examples/turn13.txt", kFirst, "examples/turn11.txt",
        "examples/turn12.txt", "examples/turn11.txt"});
    // The files left out make the status 1, yet the page is written from the three turns that
    // remain.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "starfold-report: tests/data/cli-first.txt: another game (Lantern).\n"
        "starfold-report: examples/turn11.txt: turn 11 again.\n");
    EXPECT_THAT(run.out, HasSubstr("<title>Tarn - Ixion - Turn 13</title>"));
    // Turn 12 is the nearest earlier turn of the series, although turn 11 was given before it and
    // once more after it.
    EXPECT_THAT(run.out, HasSubstr("<h2>Changes since turn 12</h2>"));
    // The file named is the one the latest turn came from, not the last one on the command line.
    EXPECT_THAT(run.out, HasSubstr("<dt>File</dt><dd>examples/turn13.txt</dd>"));
    EXPECT_THAT(run.out, HasSubstr("<dt>Turns</dt><dd>11, 12, 13</dd>"));
}

// The series is the first FILE's race, or the one --race names, whichever report is newest:
// a later report of an ally is left out (by --html as an ally's report of a turn that the
// series has not), and --race makes the series the ally's.
const std::string kSelmari14 = "tests/data/series-selmari-14.txt";

TEST(StarfoldReportSeries, IsTheRaceOfTheFirstFileOrTheOneNamedWhicheverReportIsNewest)
{
    for (const std::string mode : {"--history", "--html"}) {
        std::vector<std::string> args{mode};
        if (mode == "--history")
            args.push_back("systems");
        const std::vector<std::string> files{
            "examples/turn12.txt", kSelmari14, "examples/turn13.txt"};
        std::vector<std::string> own = args;
        own.insert(own.end(), files.begin(), files.end());
        const RunResult ixion = RunReport(own);
        EXPECT_EQ(ixion.status, 1) << mode;
        const bool html = mode == "--html";
        EXPECT_EQ(ixion.err,
            "starfold-report: " + kSelmari14
                + (html ? ": no report of Ixion for turn 14.\n" : ": another race (Selmari).\n"))
            << mode;

        std::vector<std::string> named = args;
        named.insert(named.end(), {"--race", "Selmari"});
        named.insert(named.end(), files.begin(), files.end());
        const RunResult selmari = RunReport(named);
        EXPECT_EQ(selmari.status, 1) << mode;
        EXPECT_EQ(selmari.err,
            html ? "starfold-report: examples/turn12.txt: no report of Selmari for turn 12.\n"
                   "starfold-report: examples/turn13.txt: no report of Selmari for turn 13.\n"
                 : "starfold-report: examples/turn12.txt: another race (Ixion).\n"
                   "starfold-report: examples/turn13.txt: another race (Ixion).\n")
            << mode;
        if (mode == "--history") {
            const std::vector<std::string> rows = Lines(ixion.out);
            ASSERT_EQ(rows.size(), 1u + 26u + 27u);
            EXPECT_THAT(rows[1], StartsWith("12,"));
            EXPECT_THAT(rows.back(), StartsWith("13,"));
            for (const std::string& row : Lines(selmari.out))
                EXPECT_THAT(row, Not(StartsWith("12,")));
            EXPECT_THAT(Lines(selmari.out).back(), StartsWith("14,"));
        } else {
            EXPECT_THAT(ixion.out, HasSubstr("<title>Tarn - Ixion - Turn 13</title>"));
            EXPECT_THAT(ixion.out, HasSubstr("<h2>Changes since turn 12</h2>"));
            EXPECT_THAT(selmari.out, HasSubstr("<title>Tarn - Selmari - Turn 14</title>"));
            EXPECT_THAT(selmari.out, Not(HasSubstr("<h2>Changes since")));
        }
    }
}

TEST(StarfoldReportSeries, ARaceNamedInUtf8IsTheReportsLatin1Name)
{
    const std::string path = ::testing::TempDir() + "starfold-report-latin1-race.txt";
    std::string report = ReadFile(STARFOLD_SOURCE_DIR "/examples/turn12.txt");
    const std::string header = "Report for Ixion,";
    report.replace(report.find(header), header.size(), "Report for K\xe6l\xf8,");
    std::ofstream(path, std::ios::binary) << report;
    const RunResult run
        = RunReport({"--html", "--race", "K\xc3\xa6l\xc3\xb8", "examples/turn11.txt", path});
    const RunResult history = RunReport(
        {"--history", "empires", "--race", "K\xc3\xa6l\xc3\xb8", "examples/turn11.txt", path});
    std::remove(path.c_str());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
        "starfold-report: examples/turn11.txt: no report of K\xc3\xa6l\xc3\xb8 for turn 11.\n");
    EXPECT_THAT(run.out, HasSubstr("<title>Tarn - K\xc3\xa6l\xc3\xb8 - Turn 12</title>"));
    EXPECT_EQ(history.err, "starfold-report: examples/turn11.txt: another race (Ixion).\n");
    EXPECT_THAT(Lines(history.out).back(), StartsWith("12,"));
}

TEST(StarfoldReportSeries, NoReportOfTheRaceNamedWritesNothing)
{
    for (const std::string mode : {"--history", "--html"}) {
        std::vector<std::string> args{mode};
        if (mode == "--history")
            args.push_back("empires");
        // A control character of the name is shown as standard error shows report words.
        args.insert(args.end(),
            {"--race", "Sel\x1b[2Jmari", "examples/turn12.txt", kStoppedSystems, kSelmari14});
        const RunResult run = RunReport(args);
        EXPECT_EQ(run.status, 1) << mode;
        EXPECT_EQ(run.out, "") << mode;
        EXPECT_EQ(run.err,
            "starfold-report: examples/turn12.txt: another race (Ixion).\n"
            "starfold-report: tests/data/cli-stopped-systems.txt:18: '?' is not a valid "
            "floating point value.\n"
            "starfold-report: "
                + kSelmari14
                + ": another race (Selmari).\n"
                  "starfold-report: no report of Sel\\u001b[2Jmari.\n")
            << mode;
    }
}
