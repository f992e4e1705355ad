/*
 * Checks the search for a piece of text in a LineStore, forwards and backwards, with and without
 * regard to case. Next takes a match that begins at or after a spot, Previous one that begins
 * before it, and both stay within a single line. A caller walks through all matches by passing a
 * spot made from the last one, as the first two search tests do.
 */
#include "TextSearch.h"

#include <gtest/gtest.h>

#include <string>

using starfold::LineStore;
using starfold::TextFinder;
using starfold::TextMatch;
using starfold::TextSpot;

TEST(FoldCase, Latin1CapitalsGiveTheirSmallLetters)
{
    EXPECT_EQ(starfold::FoldCase('A'), 'a');
    EXPECT_EQ(starfold::FoldCase('Z'), 'z');
    EXPECT_EQ(starfold::FoldCase('a'), 'a');
    // "@" and "[" are the neighbours of "A" and "Z", so they catch a range that is one too wide.
    EXPECT_EQ(starfold::FoldCase('@'), '@');
    EXPECT_EQ(starfold::FoldCase('['), '[');
    EXPECT_EQ(starfold::FoldCase('\xc0'), '\xe0'); // A grave
    EXPECT_EQ(starfold::FoldCase('\xde'), '\xfe'); // thorn
    // Lies between the accented capitals but is no letter. Adding 0x20, as for the capitals, would
    // turn it into 0xf7, the division sign.
    EXPECT_EQ(starfold::FoldCase('\xd7'), '\xd7'); // multiplication sign
    EXPECT_EQ(starfold::FoldCase('\xdf'), '\xdf'); // sharp s has no capital here
    EXPECT_EQ(starfold::FoldCase('\xff'), '\xff');
}

namespace {

const LineStore kReport("Ixhome 12 ixHOME\r\n"
                        "\n"
                        "Colony \xc9toile\tIXHOME\n"
                        "last ixhome");

} // namespace

TEST(TextFinder, NextFindsEachMatchInReadingOrder)
{
    const TextFinder finder("ixhome", false);
    std::vector<TextMatch> found;
    TextSpot from;
    while (const auto match = finder.Next(kReport, from)) {
        found.push_back(*match);
        // Goes on behind the match; starting again at its offset would find the same one forever.
        from = TextSpot{match->line, match->offset + match->length};
    }
    const std::vector<TextMatch> expected = {{0, 0, 6}, {0, 10, 6}, {2, 14, 6}, {3, 5, 6}};
    EXPECT_EQ(found, expected);
}

TEST(TextFinder, PreviousFindsEachMatchBackwards)
{
    const TextFinder finder("IXHOME", false);
    std::vector<TextMatch> found;
    // The line after the last one, so that matches in the last line count too.
    TextSpot before{kReport.Count(), 0};
    while (const auto match = finder.Previous(kReport, before)) {
        found.push_back(*match);
        // The start of the match is enough here, because Previous leaves out a match that begins
        // at the spot itself.
        before = TextSpot{match->line, match->offset};
    }
    const std::vector<TextMatch> expected = {{3, 5, 6}, {2, 14, 6}, {0, 10, 6}, {0, 0, 6}};
    EXPECT_EQ(found, expected);
    // A match that begins before the place counts, though it runs past it.
    EXPECT_EQ(finder.Previous(kReport, TextSpot{0, 11}), (TextMatch{0, 10, 6}));
}

TEST(TextFinder, MatchCaseFindsOnlyTheExactBytes)
{
    const TextFinder exact("IXHOME", true);
    EXPECT_EQ(exact.Next(kReport, {}), (TextMatch{2, 14, 6}));
    EXPECT_EQ(exact.Previous(kReport, {3, 0}), (TextMatch{2, 14, 6}));
    EXPECT_EQ(exact.Next(kReport, {2, 15}), std::nullopt);
    // Accented letters fold too, unless the case must match.
    EXPECT_EQ(TextFinder("\xe9toile", false).Next(kReport, {}), (TextMatch{2, 7, 6}));
    EXPECT_EQ(TextFinder("\xe9toile", true).Next(kReport, {}), std::nullopt);
}

TEST(TextFinder, AMatchNeverSpansLines)
{
    // "home" ends line 0 and "Colony" begins line 2: nothing joins them.
    EXPECT_EQ(TextFinder("home\r\n", false).Next(kReport, {}), std::nullopt);
    EXPECT_EQ(TextFinder("homecolony", false).Next(kReport, {}), std::nullopt);
    EXPECT_EQ(TextFinder("\n", false).Next(kReport, {}), std::nullopt);
    const LineStore lines("ab\ncd\n");
    // Would match if lines were joined without their break, and "b\nc" below if the raw bytes were
    // searched.
    EXPECT_EQ(TextFinder("bc", false).Next(lines, {}), std::nullopt);
    EXPECT_EQ(TextFinder("b\nc", false).Previous(lines, {2, 0}), std::nullopt);
}

TEST(TextFinder, EdgesOfTheStore)
{
    EXPECT_EQ(TextFinder("", false).Next(kReport, {}), std::nullopt);
    EXPECT_EQ(TextFinder("x", false).Next(LineStore(""), {}), std::nullopt);
    EXPECT_EQ(TextFinder("x", false).Previous(LineStore(""), {0, 0}), std::nullopt);
    // The last bytes of the store, and a place past the end of a line.
    EXPECT_EQ(TextFinder("ixhome", false).Next(kReport, {3, 5}), (TextMatch{3, 5, 6}));
    EXPECT_EQ(TextFinder("ixhome", false).Next(kReport, {3, 6}), std::nullopt);
    EXPECT_EQ(TextFinder("ixhome", false).Next(kReport, {1, 40}), (TextMatch{2, 14, 6}));
    EXPECT_EQ(TextFinder("Ixhome", true).Previous(kReport, {0, 0}), std::nullopt);
    EXPECT_EQ(TextFinder("Ixhome", true).Previous(kReport, {0, 1}), (TextMatch{0, 0, 6}));
    // Longer than the whole store.
    EXPECT_EQ(TextFinder(std::string(200, 'x'), false).Next(kReport, {}), std::nullopt);
}

TEST(TextFinder, NulAndHighBytesAreBytesLikeAnyOther)
{
    // The length is given because a string made from the literal alone would end at the first NUL.
    const LineStore lines(std::string("a\0b\xff\n\xff\0", 7));
    EXPECT_EQ(TextFinder(std::string("\0b\xff", 3), false).Next(lines, {}), (TextMatch{0, 1, 3}));
    EXPECT_EQ(
        TextFinder(std::string("\xff\0", 2), false).Previous(lines, {2, 0}), (TextMatch{1, 0, 2}));
}
