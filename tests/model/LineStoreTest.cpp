#include "JoinedText.h"
#include "LineCount.h"
#include "ModelFixture.h"
#include "ReportErrors.h"
#include "SystemCalls.h"
#include "SystemFiles.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace starfold {
inline void PrintTo(const TextSpot& spot, std::ostream* out)
{
    *out << "{" << spot.line << ", " << spot.offset << "}";
}
} // namespace starfold

using starfold::JoinedText;
using starfold::LineStore;
using starfold::TextSpot;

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
    const std::string path
        = ::testing::TempDir() + "starfold-linestore-" + test_support::ProcessId() + ".txt";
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
#ifdef _WIN32
    // A named pipe with no client yet, and the null device.
    const std::string fifo = "\\\\.\\pipe\\starfold-linestore-" + test_support::ProcessId();
    const HANDLE server = ::CreateNamedPipeA(
        fifo.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const std::string device = "NUL";
#else
    const std::string fifo
        = ::testing::TempDir() + "starfold-linestore-fifo-" + test_support::ProcessId();
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = "/dev/zero";
#endif
    for (const std::string& path :
        {std::string("/nonexistent/turn%s%n.txt"), std::string("/"), fifo, device}) {
        SCOPED_TRACE(path);
        EXPECT_THROW_MSG(
            (void)LineStore::FromFile(path), starfold::FileOpenError, "Cannot open file " + path);
    }
#ifdef _WIN32
    ::CloseHandle(server);
#else
    std::remove(fifo.c_str());
#endif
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
    // Short and long texts; breaks of every kind, next to the bytes nearest to them and to
    // high bytes; texts of breaks only, from a file and from memory.
    std::mt19937 random(17);
    const std::string alphabet{'a', '\n', '\n', '\r', '\0', '\x0b', '\x0c', '\x8a', '\x8d', '\xff'};
    const std::string path
        = ::testing::TempDir() + "starfold-linestore-random-" + test_support::ProcessId() + ".txt";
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
            std::string joined; // the lines joined by "\n", as a text box gives them out
            for (std::size_t i = 0; i < plain.size(); ++i) {
                const auto line = static_cast<std::int64_t>(i);
                const std::size_t size = plain[i].text.size();
                ASSERT_EQ(store.Line(line), plain[i].text) << "line " << i;
                for (std::size_t at = plain[i].start; at < plain[i].next; ++at) {
                    ASSERT_EQ(store.LineAt(at), line) << "offset " << at;
                    // A line break's bytes stand at the end of their line.
                    const TextSpot spot{line, std::min(at - plain[i].start, size)};
                    ASSERT_EQ(store.SpotAt(at), spot) << "offset " << at;
                    ASSERT_EQ(store.OffsetOf(spot), plain[i].start + spot.offset);
                }
                ASSERT_EQ(store.OffsetOf(TextSpot{line, size + 3}), plain[i].start + size);
                joined += (i > 0 ? "\n" : "") + plain[i].text;
            }
            ASSERT_EQ(store.LineAt(text.size()), store.Count());
            const TextSpot end = plain.empty()
                ? TextSpot{}
                : TextSpot{store.Count() - 1, plain.back().text.size()};
            ASSERT_EQ(store.SpotAt(text.size() + 1), end);
            // A line past the end stands for the last one.
            ASSERT_EQ(store.OffsetOf(TextSpot{store.Count() + 2, 0}),
                plain.empty() ? 0 : plain.back().start);
            ASSERT_EQ(store.OffsetOf(TextSpot{-4, 1}),
                plain.empty() ? 0 : std::min<std::size_t>(1, plain[0].text.size()));

            // The same places as offsets into the joined text.
            const JoinedText offsets(store);
            ASSERT_EQ(offsets.Size(), static_cast<std::int64_t>(joined.size()));
            TextSpot expected;
            for (std::size_t at = 0; at <= joined.size(); ++at) {
                const auto offset = static_cast<std::int64_t>(at);
                ASSERT_EQ(offsets.SpotAt(offset), expected) << "joined offset " << at;
                ASSERT_EQ(offsets.OffsetOf(expected), offset) << "joined offset " << at;
                if (at < joined.size() && joined[at] == '\n')
                    expected = TextSpot{expected.line + 1, 0};
                else
                    ++expected.offset;
            }
            ASSERT_EQ(offsets.SpotAt(offsets.Size() + 5), end);
            ASSERT_EQ(offsets.SpotAt(-1), TextSpot{});
        }
    }
    std::remove(path.c_str());
}

TEST(LineStartsTest, KeepsEveryOffsetWhateverPartOfTheTextItLiesIn)
{
    // Offsets only, no text: entries in the first 4 GiB, on a part's first byte and its last,
    // repeated, and after gaps that skip whole parts.
    constexpr std::uint64_t kPart = std::uint64_t{1} << 32;
    const std::vector<std::uint64_t> offsets{0, 0, 3, kPart - 1, kPart, kPart + 1, kPart + 1,
        2 * kPart - 1, 2 * kPart, 6 * kPart + 4, 6 * kPart + 5, 10 * kPart - 1, 10 * kPart,
        128 * kPart, 128 * kPart, 128 * kPart + 4, std::uint64_t{1} << 40};
    starfold::LineStarts starts;
    for (const std::uint64_t offset : offsets)
        starts.Push(offset);
    ASSERT_EQ(starts.Size(), offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_EQ(starts[i], offsets[i]) << "entry " << i;
    for (const std::uint64_t at : {std::uint64_t{0}, std::uint64_t{1}, kPart, 2 * kPart - 2,
             2 * kPart - 1, 6 * kPart + 3, 6 * kPart + 4, 10 * kPart - 1, 10 * kPart + 1,
             128 * kPart - 1, 128 * kPart, 300 * kPart, std::uint64_t{1} << 41}) {
        const auto plain = static_cast<std::size_t>(
            std::upper_bound(offsets.begin(), offsets.end(), at) - offsets.begin());
        EXPECT_EQ(starts.CountUpTo(at), plain) << "up to " << at;
    }
}

namespace {

// A pipe whose write end a thread feeds with `text` (in pieces, as a program's output comes),
// counting what it could write; closing the read end stops it.
class FedPipe {
public:
    explicit FedPipe(std::string text)
        : m_text(std::move(text))
    {
        const test_support::PipeEnds ends = test_support::OpenPipe();
        m_read = ends.read;
        m_writer = std::thread([this, write = ends.write] {
            for (std::size_t at = 0; at < m_text.size();) {
                const std::size_t piece = std::min<std::size_t>(m_text.size() - at, 1000);
                const std::int64_t put = test_support::WriteSome(write, m_text.data() + at, piece);
                if (put <= 0)
                    break;
                at += static_cast<std::size_t>(put);
                m_written = at;
            }
            test_support::CloseDescriptor(write);
        });
    }
    ~FedPipe() { Close(); }

    int ReadEnd() const { return m_read; }

    // Closes the read end and waits for the writer; the count of bytes it wrote.
    std::size_t Close()
    {
        if (m_read >= 0)
            test_support::CloseDescriptor(std::exchange(m_read, -1));
        if (m_writer.joinable())
            m_writer.join();
        return m_written;
    }

private:
    std::string m_text;
    int m_read = -1;
    std::atomic<std::size_t> m_written{0};
    std::thread m_writer;
};

// Ignores SIGPIPE while it lives: a write to a closed pipe fails instead (as it always does
// on Windows, which has no such signal).
struct NoPipeSignal {
#ifdef SIGPIPE
    NoPipeSignal() { std::signal(SIGPIPE, SIG_IGN); }
    ~NoPipeSignal() { std::signal(SIGPIPE, SIG_DFL); }
#else
    NoPipeSignal() { }
#endif
};

} // namespace

class LineStoreStream : public ::testing::TestWithParam<LineCase> { };

TEST_P(LineStoreStream, ReadsAPipeToItsEndAsTheTextItself)
{
    FedPipe pipe(GetParam().text);
    const LineStore store = LineStore::FromDescriptor(pipe.ReadEnd(), "-");
    EXPECT_EQ(store.Text(), GetParam().text);
    ASSERT_EQ(store.Count(), static_cast<std::int64_t>(GetParam().lines.size()));
    for (std::size_t i = 0; i < GetParam().lines.size(); ++i)
        EXPECT_EQ(store.Line(static_cast<std::int64_t>(i)), GetParam().lines[i]) << "line " << i;
    EXPECT_EQ(store.HasCarriageReturn(), GetParam().text.find('\r') != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Texts, LineStoreStream,
    ::testing::Values(LineCase{"Empty", "", {}},
        LineCase{"NoFinalBreak", "a\r\nb\rc", {"a", "b", "c"}},
        LineCase{"LongerThanAPipeHolds", std::string(100000, 'x') + "\r\n" + "y",
            {std::string(100000, 'x'), "y"}}),
    CaseName());

TEST(LineStoreStream, StopsAtTooManyLinesBeforeReadingTheRest)
{
    NoPipeSignal noSignal;
    const std::string lines(10'000'000, '\n');
    FedPipe pipe(lines);
    EXPECT_THROW_MSG((void)LineStore::FromDescriptor(pipe.ReadEnd(), "-", 1000),
        starfold::FileOpenError, "Cannot open file -");
    // The reader stopped within a pipe's worth of the limit, not at the end of the stream.
    EXPECT_LT(pipe.Close(), lines.size());
}

TEST(LineStoreStream, CountsLinesExactlyAcrossItsReads)
{
    // A file is read in pieces of 64 KiB: a "\r\n" split between two pieces is one line break,
    // a lone "\r" at a piece's end another; the most lines allowed is exactly the count.
    std::string text(65535, 'a');
    text += "\r\nb\r";
    text += std::string(65532, 'c') + "\rd\n";
    const std::int64_t count = LineCountOf(text);
    ASSERT_EQ(count, 4);
    const std::string path
        = ::testing::TempDir() + "starfold-linestore-pieces-" + test_support::ProcessId();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    for (const std::int64_t maxLines : {count, count - 1}) {
        SCOPED_TRACE(maxLines);
        const int fd = starfold::files::OpenForReading(path);
        ASSERT_GE(fd, 0);
        if (maxLines == count) {
            EXPECT_EQ(LineStore::FromDescriptor(fd, "pieces", maxLines).Count(), count);
        } else {
            EXPECT_THROW_MSG((void)LineStore::FromDescriptor(fd, "pieces", maxLines),
                starfold::FileOpenError, "Cannot open file pieces");
        }
        starfold::files::Close(fd);
    }
    std::remove(path.c_str());
}
