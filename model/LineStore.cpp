#include "LineStore.h"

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

} // namespace starfold
