#include "SystemCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace test_support {

std::string ProcessId()
{
#ifdef _WIN32
    return std::to_string(::_getpid());
#else
    return std::to_string(::getpid());
#endif
}

std::string MakeTemporaryFolder(const std::string& prefix)
{
    const std::string base = ::testing::TempDir() + prefix + ProcessId() + "-";
    for (int attempt = 0;; ++attempt) {
        const std::string folder = base + std::to_string(attempt);
        std::error_code error;
        if (std::filesystem::create_directory(folder, error))
            return folder;
        if (error || attempt == 1000)
            throw std::runtime_error("cannot make a folder " + folder);
    }
}

PipeEnds OpenPipe()
{
    int ends[2];
#ifdef _WIN32
    if (::_pipe(ends, 1 << 16, _O_BINARY | _O_NOINHERIT) != 0)
        throw std::runtime_error("pipe");
#else
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
#endif
    return {ends[0], ends[1]};
}

std::int64_t WriteSome(int fd, const char* bytes, std::size_t count)
{
#ifdef _WIN32
    return ::_write(fd, bytes, static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)));
#else
    return ::write(fd, bytes, count);
#endif
}

void CloseDescriptor(int fd)
{
#ifdef _WIN32
    ::_close(fd);
#else
    ::close(fd);
#endif
}

} // namespace test_support
