#include "LineStore.h"

#include "LargePages.h"
#include "ReportErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace starfold {

namespace {

    // Closes a file descriptor on every path out.
    struct FileCloser {
        int fd;
        ~FileCloser() { ::close(fd); }
    };

} // namespace

std::int64_t LineStore::LineCountOf(std::string_view text)
{
    if (text.empty())
        return 0;
    // Each "\n" ends a line, and each "\r" that no "\n" follows; so does the end of the text
    // after a last line without a break.
    std::int64_t count = std::count(text.begin(), text.end(), '\n');
    for (std::size_t pos = text.find('\r'); pos != std::string_view::npos;
         pos = text.find('\r', pos + 1)) {
        if (pos + 1 == text.size() || text[pos + 1] != '\n')
            ++count;
    }
    const char last = text.back();
    return last == '\n' || last == '\r' ? count : count + 1;
}

LineStore::LineStore(std::string text)
    : LineStore(std::move(text), -1)
{
}

LineStore::LineStore(std::string text, std::int64_t lineCount)
    : m_text(std::move(text))
{
    const char* data = m_text.data();
    const std::size_t size = m_text.size();
    m_starts.Reserve(
        static_cast<std::size_t>(lineCount >= 0 ? lineCount : LineCountOf(m_text)) + 1);
    m_starts.Push(0);
    if (m_text.find('\r') == std::string::npos) {
        // The usual case: memchr finds each line feed.
        std::size_t pos = 0;
        while (pos < size) {
            const void* hit = std::memchr(data + pos, '\n', size - pos);
            pos = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) + 1 : size;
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FileOpenError(path);
    FileCloser closer{fd};
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw FileOpenError(path);
    std::string text;
    const auto expected = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    text.reserve(expected);
    AdviseLargePages(text.data(), expected);
    text.resize(expected);
    std::size_t size = 0;
    char more[1 << 12];
    for (;;) {
        // Into the buffer of the size fstat gave, then on, should the file have grown.
        const bool full = size == text.size();
        const ssize_t got = full ? ::read(fd, more, sizeof more)
                                 : ::read(fd, text.data() + size, text.size() - size);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw FileOpenError(path);
        }
        if (full)
            text.append(more, static_cast<std::size_t>(got));
        size += static_cast<std::size_t>(got);
    }
    text.resize(size);
    // Line numbers are 32-bit: a file of more lines is refused before its index is built.
    const std::int64_t lineCount = LineCountOf(text);
    if (lineCount > kMaxLines)
        throw FileOpenError(path);
    return LineStore(std::move(text), lineCount);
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
    const void* hit
        = ::memmem(begin, static_cast<std::size_t>(end - begin), needle.data(), needle.size());
    if (!hit)
        return -1;
    const std::size_t pos = static_cast<std::size_t>(static_cast<const char*>(hit) - m_text.data());
    return static_cast<std::int64_t>(m_starts.CountUpTo(pos)) - 1;
}

} // namespace starfold
