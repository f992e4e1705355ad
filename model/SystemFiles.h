#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace starfold::files {

// The file calls of the system the model runs on, the one place where POSIX and Windows
// differ: descriptors of the C library (open, read, close; _wopen, _read, _close on Windows),
// every file in binary mode, no byte translated. File names are UTF-8 on every system.

// The descriptor of standard input.
inline constexpr int kStandardInput = 0;

// Opens the file at `path` for reading, without waiting (a FIFO opens at once) and kept from
// child processes; -1 when it cannot be opened.
int OpenForReading(const std::string& path);

// The size of the regular file open at fd; nullopt for anything else (a FIFO, a device, a
// socket, a directory) and when the system cannot tell.
std::optional<std::int64_t> RegularFileSize(int fd);

// Reads up to `count` bytes into `into`, retrying a read that a signal broke off: the count
// read, 0 at the end, -1 on an error.
std::int64_t ReadSome(int fd, char* into, std::size_t count);

// Closes fd.
void Close(int fd);

#ifdef _WIN32
// UTF-8 as the UTF-16 of Windows's own calls, and back; an invalid sequence becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
#endif

} // namespace starfold::files
