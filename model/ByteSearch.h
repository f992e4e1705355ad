#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace starfold {

// The byte searches the model runs over a report's text, as the C library's memchr, memmem and
// memrchr do: the C library's own where it has them and they are quick (glibc), the portable
// ones below where not (Windows, whose C library has no memmem nor memrchr, and a memchr that
// may look at one byte at a time).

// The first `byte` in [data, data + size), or nullptr.
#if defined(__GLIBC__)
inline const char* FindByte(const char* data, std::size_t size, char byte)
{
    return static_cast<const char*>(std::memchr(data, static_cast<unsigned char>(byte), size));
}
#else
const char* FindByte(const char* data, std::size_t size, char byte);
#endif

// The first occurrence of `needle` in [data, data + size), or nullptr; an empty needle is
// found at data.
const char* FindBytes(const char* data, std::size_t size, std::string_view needle);

// The last `byte` in [data, data + size), or nullptr.
const char* FindLastByte(const char* data, std::size_t size, char byte);

// The portable searches, built everywhere so that their tests run everywhere. FindBytes
// compares the needle's first and last bytes at 16 places at once (SSE2, where the target has
// it) and checks the rest only where both match; should those checks cost more than the text
// is long (a hostile text of near matches), it goes on with a Boyer-Moore search, so its time
// stays linear in the text.
const char* PortableFindBytes(const char* data, std::size_t size, std::string_view needle);
const char* PortableFindByte(const char* data, std::size_t size, char byte);
const char* PortableFindLastByte(const char* data, std::size_t size, char byte);

} // namespace starfold
