#include "ReportLines.h"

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

    const LineStore kNoLines;
    const LineStore* g_reportLines = &kNoLines;

    bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

    // Closes a file descriptor on every path out.
    struct FileCloser {
        int fd;
        ~FileCloser() { ::close(fd); }
    };

} // namespace

LineStore::LineStore(std::string text)
    : m_text(std::move(text))
{
    const char* data = m_text.data();
    const std::size_t size = m_text.size();
    m_starts.clear();
    m_starts.push_back(0);
    if (m_text.find('\r') == std::string::npos) {
        // The usual case: memchr finds each line feed.
        std::size_t pos = 0;
        while (pos < size) {
            const void* hit = std::memchr(data + pos, '\n', size - pos);
            const std::size_t end = hit ? static_cast<const char*>(hit) - data : size;
            m_ends.push_back(end);
            pos = hit ? end + 1 : size;
            m_starts.push_back(pos);
        }
    } else {
        std::size_t pos = 0;
        while (pos < size) {
            std::size_t end = pos;
            while (end < size && data[end] != '\n' && data[end] != '\r')
                ++end;
            m_ends.push_back(end);
            std::size_t next = end;
            if (next < size) {
                next += (data[next] == '\r' && next + 1 < size && data[next + 1] == '\n') ? 2 : 1;
            }
            pos = next;
            m_starts.push_back(pos);
        }
    }
    // m_starts holds one more entry than there are lines: the end of the text.
}

LineStore LineStore::FromFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileOpenError(path);
    FileCloser closer{fd};
    struct stat info { };
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))
        throw FileOpenError(path);
    std::string text;
    if (S_ISREG(info.st_mode) && info.st_size > 0)
        text.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw FileOpenError(path);
        }
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return LineStore(std::move(text));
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
    const char* begin = m_text.data() + m_starts[first];
    const char* end = m_text.data() + m_ends[last];
    const void* hit = ::memmem(begin, end - begin, needle.data(), needle.size());
    if (!hit)
        return -1;
    const std::size_t pos = static_cast<const char*>(hit) - m_text.data();
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), pos);
    return (after - m_starts.begin()) - 1;
}

const LineStore& ReportLines() { return *g_reportLines; }

void UseReportLines(const LineStore& lines) { g_reportLines = &lines; }

std::int32_t FindLine(std::string_view text)
{
    // Lines 1 to SearchLimit, both included; line 0 is never examined.
    const std::int64_t found = ReportLines().Find(text, 1, SearchLimit);
    return found < 1 ? 0 : static_cast<std::int32_t>(found);
}

std::string_view Trim(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsControlOrBlank(text[first]))
        ++first;
    while (last > first && IsControlOrBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string_view GetWord(std::int64_t line, std::int64_t n)
{
    // Only the blank separates words; control characters next to a blank, or at either end
    // of the line, are trimmed away with it.
    std::string_view rest = Trim(ReportLines().Line(line));
    std::string_view word;
    for (std::int64_t i = 0; i < n; ++i) {
        if (rest.empty())
            return {};
        const std::size_t blank = rest.find(' ');
        if (blank == std::string_view::npos) {
            word = rest;
            rest = {};
        } else {
            word = rest.substr(0, blank);
            rest = Trim(rest.substr(blank));
        }
    }
    return Trim(word);
}

} // namespace starfold
