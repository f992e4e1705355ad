#include "LineCount.h"
#include "ModelFixture.h"
#include "ReportErrors.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <vector>

using starfold::LineStore;

struct LineCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class LineStoreLines : public ::testing::TestWithParam<LineCase> { };

TEST_P(LineStoreLines, SplitsAtEveryKindOfLineBreak)
{
    const LineStore store(GetParam().text);
    ASSERT_EQ(store.Count(), static_cast<std::int64_t>(GetParam().lines.size()));
    for (std::size_t i = 0; i < GetParam().lines.size(); ++i)
        EXPECT_EQ(store.Line(static_cast<std::int64_t>(i)), GetParam().lines[i]) << "line " << i;
    EXPECT_EQ(store.Line(store.Count()), "");
    EXPECT_EQ(store.Line(-1), "");
    EXPECT_EQ(LineCountOf(GetParam().text), store.Count());
    EXPECT_EQ(store.HasCarriageReturn(), GetParam().text.find('\r') != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Texts, LineStoreLines,
    ::testing::Values(LineCase{"Empty", "", {}},
        LineCase{"ThreeEndedLines", "a\nb\nc\n", {"a", "b", "c"}},
        LineCase{"NoFinalBreak", "a\nb\nc", {"a", "b", "c"}},
        LineCase{"TrailingEmptyLines", "a\nb\nc\n\n\n", {"a", "b", "c", "", ""}},
        LineCase{"OnlyABreak", "\n", {""}}, LineCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        LineCase{"LoneCr", "a\rb\rc", {"a", "b", "c"}},
        LineCase{"CrBeforeCrLf", "a\r\r\nb", {"a", "", "b"}},
        LineCase{"Mixed", "a\n\r\nb\r\rc\n", {"a", "", "b", "", "c"}},
        LineCase{"NulAndHighBytes", std::string("x\0y\n\xe9\xff\n", 7),
            {std::string("x\0y", 3), "\xe9\xff"}}),
    CaseName());

TEST(LineStoreFind, FindsTheFirstLineInRangeAndNeverAcrossLines)
{
    const LineStore store("alpha beta\ngamma\nbeta\nalphabet\n");
    EXPECT_EQ(store.Find("beta", 0, 3), 0);
    EXPECT_EQ(store.Find("beta", 1, 3), 2);
    EXPECT_EQ(store.Find("beta", 1, 1), -1);
    EXPECT_EQ(store.Find("abet", 0, 99), 3);
    EXPECT_EQ(store.Find("beta\ngamma", 0, 3), -1);
    EXPECT_EQ(store.Find("agam", 0, 3), -1); // "beta" ends a line, "gamma" begins the next
    EXPECT_EQ(store.Find("", 0, 3), -1);
}

TEST(LineStoreFile, ReadsTheFileBytesUnchanged)
{
    const std::string path = ::testing::TempDir() + "starfold-linestore.txt";
    const char raw[] = "one\r\ntwo\0\xfe\nthree";
    const std::string bytes(raw, sizeof raw - 1);
    std::ofstream(path, std::ios::binary) << bytes;
    const LineStore store = LineStore::FromFile(path);
    EXPECT_EQ(store.Text(), bytes);
    EXPECT_EQ(store.Count(), 3);
    EXPECT_EQ(store.Line(1), std::string("two\0\xfe", 5));
    std::remove(path.c_str());
}

TEST(LineStoreFile, ReportsAFileThatCannotBeReadOrIsNoRegularFile)
{
    // A FIFO with no writer and a character device are refused at once, before any read
    // (reading either would wait or never end).
    const std::string fifo = ::testing::TempDir() + "starfold-linestore-fifo";
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string path : {"/nonexistent/turn%s%n.txt", "/", fifo.c_str(), "/dev/zero"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW_MSG(
            (void)LineStore::FromFile(path), starfold::FileOpenError, "Cannot open file " + path);
    }
    std::remove(fifo.c_str());
}

namespace {

// The lines of text by the plain rules, each with the offset where its line break begins
// (or the text's end) and where the next line begins.
struct PlainLine {
    std::string text;
    std::size_t start;
    std::size_t next;
};

std::vector<PlainLine> PlainLines(const std::string& text)
{
    std::vector<PlainLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        std::size_t next = end;
        if (next < text.size())
            next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({text.substr(start, end - start), start, next});
        start = next;
    }
    return lines;
}

} // namespace

TEST(LineStoreLines, RandomTextsSplitAsThePlainRulesSay)
{
    // Lengths across whole words of eight bytes and across the counter's blocks; breaks of
    // every kind, next to the bytes nearest to them and to high bytes; texts of breaks only,
    // from a file and from memory.
    std::mt19937 random(17);
    const std::string alphabet{'a', '\n', '\n', '\r', '\0', '\x0b', '\x0c', '\x8a', '\x8d', '\xff'};
    const std::string path = ::testing::TempDir() + "starfold-linestore-random.txt";
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const std::size_t length = round < 40 ? static_cast<std::size_t>(round) : random() % 5000;
        const bool feedsOnly = round % 7 == 0;
        for (std::size_t c = 0; c < length; ++c)
            text += feedsOnly ? '\n' : alphabet[random() % alphabet.size()];
        const std::vector<PlainLine> plain = PlainLines(text);
        SCOPED_TRACE(::testing::Message() << "round " << round);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        for (const LineStore& store : {LineStore(text), LineStore::FromFile(path)}) {
            ASSERT_EQ(store.Count(), static_cast<std::int64_t>(plain.size()));
            ASSERT_EQ(LineCountOf(text), store.Count());
            ASSERT_EQ(store.HasCarriageReturn(), text.find('\r') != std::string::npos);
            for (std::size_t i = 0; i < plain.size(); ++i) {
                ASSERT_EQ(store.Line(static_cast<std::int64_t>(i)), plain[i].text) << "line " << i;
                for (std::size_t at = plain[i].start; at < plain[i].next; ++at)
                    ASSERT_EQ(store.LineAt(at), static_cast<std::int64_t>(i)) << "offset " << at;
            }
            ASSERT_EQ(store.LineAt(text.size()), store.Count());
        }
    }
    std::remove(path.c_str());
}

TEST(LineStartsTest, KeepsEveryOffsetWhateverPartOfTheTextItLiesIn)
{
    // Parts of 16 bytes stand in for parts of 4 GiB: entries in the first part, on a part's
    // first byte, repeated, and after gaps that skip whole parts.
    const std::vector<std::uint64_t> offsets{0, 0, 3, 15, 16, 17, 17, 31, 32, 100, 101, 159, 160,
        4096, 4096, 4100, std::uint64_t{1} << 40};
    for (const unsigned bits : {4u, 5u, 32u}) {
        SCOPED_TRACE(bits);
        starfold::LineStarts starts(bits);
        for (const std::uint64_t offset : offsets)
            starts.Push(offset);
        ASSERT_EQ(starts.Size(), offsets.size());
        for (std::size_t i = 0; i < offsets.size(); ++i)
            EXPECT_EQ(starts[i], offsets[i]) << "entry " << i;
        for (const std::uint64_t at : {0, 1, 16, 30, 31, 99, 100, 159, 161, 4095, 4096, 5000}) {
            const auto plain = static_cast<std::size_t>(
                std::upper_bound(offsets.begin(), offsets.end(), at) - offsets.begin());
            EXPECT_EQ(starts.CountUpTo(at), plain) << "up to " << at;
        }
    }
}
