// A report's bytes as text for a terminal: Latin-1 in UTF-8, every control character on which a
// terminal acts escaped, and the width that the alignment of the summary counts.

#include "TextEncoding.h"
#include "TestCases.h"

#include <gtest/gtest.h>

#include <string>

struct TerminalTextCase {
    std::string name;
    std::string bytes; // a report's bytes
    std::string text; // as written for a terminal
};

class TerminalTextTest : public ::testing::TestWithParam<TerminalTextCase> { };

TEST_P(TerminalTextTest, EscapesWhatATerminalActsOnAndCountsTheCharactersWritten)
{
    const TerminalTextCase& c = GetParam();
    std::string text = "before:";
    starfold::outputs::AppendTerminalText(text, c.bytes);
    EXPECT_EQ(text, "before:" + c.text);
    // Every character of the text is one column: a Latin-1 byte two bytes of UTF-8, an escape
    // six.
    std::size_t characters = 0;
    for (const char byte : c.text)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    EXPECT_EQ(starfold::outputs::TerminalTextWidth(c.bytes), characters);
}

INSTANTIATE_TEST_SUITE_P(ReportBytes, TerminalTextTest,
    ::testing::Values(TerminalTextCase{"PlainTextUnchanged", "Ixion 12", "Ixion 12"},
        TerminalTextCase{"EraseTheScreen", "a\x1b[2Jb", "a\\u001b[2Jb"},
        TerminalTextCase{"SetTheWindowTitle", "\x1b]0;owned\x07", "\\u001b]0;owned\\u0007"},
        TerminalTextCase{
            "NulTabAndLineFeed", std::string("a\0b\tc\nd", 7), "a\\u0000b\\u0009c\\u000ad"},
        // 0x7F and 0x80-0x9F act on terminals; 0x7E and 0xA0 are characters to show.
        TerminalTextCase{"TheEdgesOfDelAndC1", "\x7e\x7f\x80\x9b\x9f\xa0",
            "~\\u007f\\u0080\\u009b\\u009f\xc2\xa0"},
        TerminalTextCase{"Latin1AsUtf8", "K\xe6l\xf8\xff", "K\xc3\xa6l\xc3\xb8\xc3\xbf"},
        TerminalTextCase{"Empty", "", ""}),
    CaseName());
