#include "LineStore.h"

#include "ByteSearch.h"
#include "LargePages.h"
#include "ReportErrors.h"
#include "SystemFiles.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace starfold {

namespace {

    // Closes a file descriptor on every path out.
    struct FileCloser {
        int fd;
        ~FileCloser() { files::Close(fd); }
    };

    // The count of line feeds in text, and whether it holds a carriage return.
    struct BreakCount {
        std::int64_t lineFeeds = 0;
        bool carriageReturn = false;
    };

    BreakCount CountBreaks(std::string_view text)
    {
        std::int64_t lineFeeds = 0;
        const char* const end = text.data() + text.size();
        for (const char* at = FindByte(text.data(), text.size(), '\n'); at != nullptr;
             at = FindByte(at + 1, static_cast<std::size_t>(end - at - 1), '\n'))
            ++lineFeeds;
        return {lineFeeds, FindByte(text.data(), text.size(), '\r') != nullptr};
    }

    // The count of lines of text that holds `lineFeeds` line feeds, and carriage returns only
    // when `carriageReturn`.
    std::int64_t LineCountFrom(std::string_view text, std::int64_t lineFeeds, bool carriageReturn)
    {
        if (text.empty())
            return 0;
        // Each "\n" ends a line, and each "\r" that no "\n" follows; so does the end of the
        // text after a last line without a break.
        std::int64_t count = lineFeeds;
        if (carriageReturn) {
            const char* const end = text.data() + text.size();
            for (const char* at = FindByte(text.data(), text.size(), '\r'); at != nullptr;
                 at = FindByte(at + 1, static_cast<std::size_t>(end - at - 1), '\r')) {
                if (at + 1 == end || at[1] != '\n')
                    ++count;
            }
        }
        const char last = text.back();
        return last == '\n' || last == '\r' ? count : count + 1;
    }

} // namespace

LineStore::LineStore(std::string text)
    : m_text(std::move(text))
{
    const BreakCount breaks = CountBreaks(m_text);
    Index(LineCountFrom(m_text, breaks.lineFeeds, breaks.carriageReturn), breaks.carriageReturn);
}

LineStore::LineStore(std::string text, std::int64_t lineCount, bool carriageReturn)
    : m_text(std::move(text))
{
    Index(lineCount, carriageReturn);
}

void LineStore::Index(std::int64_t lineCount, bool carriageReturn)
{
    m_carriageReturn = carriageReturn;
    const char* data = m_text.data();
    const std::size_t size = m_text.size();
    m_starts.Reserve(static_cast<std::size_t>(lineCount) + 1);
    m_starts.Push(0);
    if (!carriageReturn) {
        // The usual case: a byte search finds each line feed.
        std::size_t pos = 0;
        while (pos < size) {
            const char* hit = FindByte(data + pos, size - pos, '\n');
            pos = hit ? static_cast<std::size_t>(hit - data) + 1 : size;
            m_starts.Push(pos);
        }
    } else {
        std::size_t pos = 0;
        while (pos < size) {
            std::size_t end = pos;
            while (end < size && data[end] != '\n' && data[end] != '\r')
                ++end;
            if (end < size)
                end += (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ? 2 : 1;
            pos = end;
            m_starts.Push(pos);
        }
    }
    // m_starts holds one more entry than there are lines: the end of the text.
}

LineStore LineStore::FromFile(const std::string& path)
{
    // Without blocking: a FIFO or a device is refused before anything is read from it.
    const int fd = files::OpenForReading(path);
    if (fd < 0)
        throw FileOpenError(path);
    FileCloser closer{fd};
    const std::optional<std::int64_t> fileSize = files::RegularFileSize(fd);
    if (!fileSize)
        throw FileOpenError(path);
    std::string text;
    const auto expected = static_cast<std::size_t>(std::max<std::int64_t>(*fileSize, 0));
    text.reserve(expected);
    AdviseLargePages(text.data(), expected);
    text.resize(expected);
    std::size_t size = 0;
    char more[1 << 12];
    for (;;) {
        // Into the buffer of the size fstat gave, then on, should the file have grown.
        const bool full = size == text.size();
        const std::int64_t got = full ? files::ReadSome(fd, more, sizeof more)
                                      : files::ReadSome(fd, text.data() + size, text.size() - size);
        if (got == 0)
            break;
        if (got < 0)
            throw FileOpenError(path);
        if (full)
            text.append(more, static_cast<std::size_t>(got));
        size += static_cast<std::size_t>(got);
    }
    text.resize(size);
    // Line numbers are 32-bit: a file of more lines is refused before its index is built.
    const BreakCount breaks = CountBreaks(text);
    const std::int64_t lineCount = LineCountFrom(text, breaks.lineFeeds, breaks.carriageReturn);
    if (lineCount > kMaxLines)
        throw FileOpenError(path);
    return LineStore(std::move(text), lineCount, breaks.carriageReturn);
}

LineStore LineStore::FromDescriptor(int fd, const std::string& name, std::int64_t maxLines)
{
    constexpr std::size_t kChunk = std::size_t{1} << 16;
    std::string text;
    if (const std::optional<std::int64_t> fileSize = files::RegularFileSize(fd); fileSize > 0)
        text.reserve(static_cast<std::size_t>(*fileSize));
    std::size_t size = 0;
    // Line breaks counted so far, in text[0, counted): each "\n", and each "\r" that no "\n"
    // follows. A "\r" that ends what has come waits for the byte after it.
    std::int64_t breaks = 0;
    std::size_t counted = 0;
    for (;;) {
        if (text.size() < size + kChunk)
            text.resize(std::max(size + kChunk, text.size() * 2));
        const std::int64_t got = files::ReadSome(fd, text.data() + size, kChunk);
        if (got == 0)
            break;
        if (got < 0)
            throw FileOpenError(name);
        size += static_cast<std::size_t>(got);
        const std::size_t end = text[size - 1] == '\r' ? size - 1 : size;
        const std::string_view fresh(text.data() + counted, end - counted);
        const BreakCount found = CountBreaks(fresh);
        breaks += found.lineFeeds;
        if (found.carriageReturn) {
            for (std::size_t i = counted; i < end; ++i)
                breaks += text[i] == '\r' && text[i + 1] != '\n';
        }
        counted = end;
        // At least as many lines as breaks: too many already, whatever follows.
        if (breaks > maxLines)
            throw FileOpenError(name);
    }
    text.resize(size);
    const BreakCount all = CountBreaks(text);
    const std::int64_t lineCount = LineCountFrom(text, all.lineFeeds, all.carriageReturn);
    if (lineCount > maxLines)
        throw FileOpenError(name);
    return LineStore(std::move(text), lineCount, all.carriageReturn);
}

std::int64_t LineStore::Find(std::string_view needle, std::int64_t first, std::int64_t last) const
{
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, Count() - 1);
    if (needle.empty() || first > last)
        return -1;
    // No line holds a line break, so such a needle matches nowhere; any other match within
    // the region lies inside one line.
    if (needle.find_first_of("\r\n") != std::string_view::npos)
        return -1;
    const char* begin = m_text.data() + m_starts[static_cast<std::size_t>(first)];
    const std::string_view lastLine = Line(last);
    const char* end = lastLine.data() + lastLine.size();
    const char* const hit = FindBytes(begin, static_cast<std::size_t>(end - begin), needle);
    if (!hit)
        return -1;
    return LineAt(static_cast<std::size_t>(hit - m_text.data()));
}

std::int64_t LineStore::LineAt(std::size_t offset) const
{
    return static_cast<std::int64_t>(m_starts.CountUpTo(offset)) - 1;
}

TextSpot LineStore::SpotAt(std::size_t offset) const
{
    if (Count() == 0)
        return TextSpot{};
    const std::int64_t line = std::min(LineAt(offset), Count() - 1);
    const auto start = static_cast<std::size_t>(m_starts[static_cast<std::size_t>(line)]);
    return TextSpot{line, std::min(offset - start, Line(line).size())};
}

std::size_t LineStore::OffsetOf(TextSpot spot) const
{
    if (Count() == 0)
        return 0;
    const std::int64_t line = std::clamp<std::int64_t>(spot.line, 0, Count() - 1);
    const auto start = static_cast<std::size_t>(m_starts[static_cast<std::size_t>(line)]);
    return start + std::min(spot.offset, Line(line).size());
}

} // namespace starfold
