// The split of a Windows command line into words, held against the rules of
// CommandLineToArgvW; on Windows against CommandLineToArgvW itself too.
#include "CommandLineSplit.h"
#include "TestCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

using starfold::cli::SplitCommandLine;

struct CommandLineCase {
    std::string name;
    std::wstring line;
    std::vector<std::wstring> words;
};

namespace {

const std::vector<CommandLineCase> kCases = {
    {"NameAlone", L"starfold-report.exe", {L"starfold-report.exe"}},
    {"BlanksAndTabsPartWords", L"p  --json\t a.txt  ", {L"p", L"--json", L"a.txt"}},
    {"QuotedNameKeepsBlanksAndBackslashes", LR"("C:\Program Files\s.exe" x)",
        {LR"(C:\Program Files\s.exe)", L"x"}},
    {"QuotedPartKeepsBlanks", LR"(p "a b.txt" c" "d)", {L"p", L"a b.txt", L"c d"}},
    {"BackslashesWithoutAQuoteStay", LR"(p C:\dir\\turn.txt \\server\share\)",
        {L"p", LR"(C:\dir\\turn.txt)", LR"(\\server\share\)"}},
    {"EvenBackslashesAndAQuoteOpens", LR"(p a\\"b c")", {L"p", LR"(a\b c)"}},
    {"OddBackslashesAndAQuoteGiveAQuote", LR"(p a\"b a\\\"b)", {L"p", LR"(a"b)", LR"(a\"b)"}},
    {"EmptyQuotedWord", LR"(p "" x)", {L"p", L"", L"x"}},
    {"ClosingQuoteAndAnotherGiveAQuote", LR"(p "a""b c")", {L"p", LR"(a"b)", L"c"}},
    {"ThreeQuotesGiveAQuote", LR"(p """a)", {L"p", LR"("a)"}},
    {"QuoteLeftOpenRunsToTheEnd", LR"(p "a b)", {L"p", L"a b"}},
    {"NamesOutsideTheCodePage", L"p \u661f.txt --race K\u00e6l\u00f8",
        {L"p", L"\u661f.txt", L"--race", L"K\u00e6l\u00f8"}},
};

} // namespace

class SplitCommandLineTest : public ::testing::TestWithParam<CommandLineCase> { };

TEST_P(SplitCommandLineTest, GivesTheWords)
{
    const CommandLineCase& c = GetParam();
    EXPECT_EQ(SplitCommandLine(c.line), c.words);
#ifdef _WIN32
    int count = 0;
    wchar_t** const words = ::CommandLineToArgvW(c.line.c_str(), &count);
    ASSERT_NE(words, nullptr);
    const std::vector<std::wstring> system(words, words + count);
    ::LocalFree(words);
    EXPECT_EQ(SplitCommandLine(c.line), system);
#endif
}

INSTANTIATE_TEST_SUITE_P(Lines, SplitCommandLineTest, ::testing::ValuesIn(kCases), CaseName{});
