/*
 * Checks how byte offsets in a line turn into screen columns and back when a tab runs to the next
 * multiple of eight. ColumnAfter counts through a piece of text, and LineColumns answers for the
 * lines of a LineStore, so the last test uses the first as the measure for the second.
 */
#include "TextColumns.h"
#include "LineStore.h"

#include <gtest/gtest.h>

#include <string>

using starfold::LineColumns;
using starfold::LineStore;

TEST(ColumnAfter, TabsMoveToTheNextMultipleOfEight)
{
    EXPECT_EQ(starfold::ColumnAfter(""), 0);
    EXPECT_EQ(starfold::ColumnAfter("abc"), 3);
    EXPECT_EQ(starfold::ColumnAfter("\t"), 8);
    EXPECT_EQ(starfold::ColumnAfter("abcdefg\t"), 8);
    EXPECT_EQ(starfold::ColumnAfter("abcdefgh\t"), 16);
    EXPECT_EQ(starfold::ColumnAfter("a\t\tb"), 17);
    // Counting can start at a given column: from 5 the tab goes to 8 and the x ends at 9.
    EXPECT_EQ(starfold::ColumnAfter("\tx", 5), 9);
}

TEST(LineColumns, WidestLineCountsTabStops)
{
    const LineStore noTabs("ab\nabcdef\n\nabc\n");
    EXPECT_EQ(LineColumns(noTabs).Widest(), 6);
    // The middle line has only three bytes but is the widest: 8, 16, then 17 after the x.
    const LineStore tabs("abcdef\n\t\tx\nabc\n");
    EXPECT_EQ(LineColumns(tabs).Widest(), 17);
    EXPECT_EQ(LineColumns(LineStore("")).Widest(), 0);
}

TEST(LineColumns, ColumnsAndOffsetsTurnIntoEachOther)
{
    const LineStore lines("a\tbc\tdefghijk\t\nplain\n");
    const LineColumns columns(lines);
    // a:0 tab:1-7 b:8 c:9 tab:10-15 d:16 ... k:23 tab:24-31, end 32.
    const std::vector<std::pair<std::size_t, std::int64_t>> starts = {
        {0, 0}, {1, 1}, {2, 8}, {3, 9}, {4, 10}, {5, 16}, {12, 23}, {13, 24}, {14, 32}, {99, 32}};
    for (const auto& [offset, column] : starts)
        EXPECT_EQ(columns.ColumnOf(0, offset), column) << "offset " << offset;
    // A column inside a tab belongs to the tab's byte, so 1 and 7 both give offset 1. Columns
    // outside the line are clamped to its ends: 500 gives 14 and -3 gives 0.
    const std::vector<std::pair<std::int64_t, std::size_t>> covering = {{0, 0}, {1, 1}, {7, 1},
        {8, 2}, {10, 4}, {15, 4}, {16, 5}, {31, 13}, {32, 14}, {500, 14}, {-3, 0}};
    for (const auto& [column, offset] : covering)
        EXPECT_EQ(columns.OffsetAt(0, column), offset) << "column " << column;
    EXPECT_EQ(columns.ColumnOf(1, 3), 3);
    EXPECT_EQ(columns.OffsetAt(1, 3), 3u);
    EXPECT_EQ(columns.OffsetAt(7, 3), 0u); // no such line
}

// A line far longer than the stride, with tabs spread along it: the conversions through the
// kept columns agree with a count from the line's start.
TEST(LineColumns, LongLinesAgreeWithACountFromTheStart)
{
    std::string line;
    // Mixes lone tabs, tabs after letters and plain letters, so tabs of different widths fall all
    // along the line.
    for (int i = 0; line.size() < 5 * LineColumns::kStride + 77; ++i)
        line += (i % 7 == 0) ? "\t" : (i % 11 == 0 ? "xyz\t" : "abc");
    const LineStore lines("short\n" + line + "\nend\n");
    const LineColumns columns(lines);
    EXPECT_EQ(columns.Widest(), starfold::ColumnAfter(line));
    for (std::size_t offset = 0; offset <= line.size(); offset += 997) {
        const std::int64_t column = starfold::ColumnAfter(std::string_view(line).substr(0, offset));
        EXPECT_EQ(columns.ColumnOf(1, offset), column) << "offset " << offset;
        // The end of the line has no byte of its own and is checked after the loop.
        if (offset < line.size()) {
            EXPECT_EQ(columns.OffsetAt(1, column), offset) << "column " << column;
        }
    }
    EXPECT_EQ(columns.OffsetAt(1, columns.Widest()), line.size());
}
