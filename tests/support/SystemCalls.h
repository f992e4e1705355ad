#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The calls the tests make of the system, the same on POSIX and on Windows: C library
// descriptors in binary mode, temporary names and folders.
namespace test_support {

// This process's id, which keeps the temporary files of tests run at once apart.
std::string ProcessId();

// A fresh folder under the test's temporary folder, its name beginning with `prefix`.
std::string MakeTemporaryFolder(const std::string& prefix);

// The two ends of a pipe, neither inherited by child processes; throws std::runtime_error
// when the system gives none.
struct PipeEnds {
    int read = -1;
    int write = -1;
};
PipeEnds OpenPipe();

// Writes up to `count` bytes: the count written, or -1 on an error (on POSIX, a write to a pipe
// whose reader has gone raises SIGPIPE unless the caller ignores it).
std::int64_t WriteSome(int fd, const char* bytes, std::size_t count);

void CloseDescriptor(int fd);

} // namespace test_support
