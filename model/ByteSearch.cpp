#include "ByteSearch.h"

#include <algorithm>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace starfold {

namespace {

    // Whether the `count` bytes at a and b are the same: a plain loop, since the C library's
    // memcmp may compare byte by byte anyway and the checks are short.
    bool SameBytes(const char* a, const char* b, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    const char* BoyerMooreFind(const char* data, const char* end, std::string_view needle)
    {
        const std::boyer_moore_searcher searcher(needle.begin(), needle.end());
        const char* const hit = std::search(data, end, searcher);
        return hit == end ? nullptr : hit;
    }

} // namespace

const char* PortableFindBytes(const char* data, std::size_t size, std::string_view needle)
{
    const std::size_t length = needle.size();
    if (length == 0)
        return data;
    if (length > size)
        return nullptr;
    const char* const end = data + size;
    const char first = needle.front();
    const char last = needle.back();
    const std::size_t middle = length < 2 ? 0 : length - 2;
    const std::size_t starts = size - length + 1; // the places a match may begin
    // Bytes compared by the checks so far, against what the scan has passed: past the budget
    // the near matches are too many, and the rest goes to the linear search.
    std::size_t checked = 0;
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i firsts = _mm_set1_epi8(first);
    const __m128i lasts = _mm_set1_epi8(last);
    for (; at + 16 <= starts; at += 16) {
        if (checked > 2 * at + 4096)
            return BoyerMooreFind(data + at, end, needle);
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i tails
            = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + length - 1));
        auto candidates = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(heads, firsts), _mm_cmpeq_epi8(tails, lasts))));
        while (candidates != 0) {
            const char* const start
                = data + at + static_cast<std::size_t>(__builtin_ctz(candidates));
            if (SameBytes(start + 1, needle.data() + 1, middle))
                return start;
            checked += middle;
            candidates &= candidates - 1;
        }
    }
#endif
    for (; at < starts; ++at) {
        if (checked > 2 * at + 4096)
            return BoyerMooreFind(data + at, end, needle);
        const char* const start = data + at;
        if (start[0] == first && start[length - 1] == last) {
            if (SameBytes(start + 1, needle.data() + 1, middle))
                return start;
            checked += middle;
        }
    }
    return nullptr;
}

const char* PortableFindByte(const char* data, std::size_t size, char byte)
{
    std::size_t at = 0; // the bytes [data, data + at) looked at
#if defined(__SSE2__)
    const __m128i bytes = _mm_set1_epi8(byte);
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, bytes)));
        if (hits != 0)
            return data + at + __builtin_ctz(hits);
    }
#endif
    for (; at < size; ++at) {
        if (data[at] == byte)
            return data + at;
    }
    return nullptr;
}

const char* PortableFindLastByte(const char* data, std::size_t size, char byte)
{
    std::size_t left = size; // the bytes [data, data + left) not yet looked at
#if defined(__SSE2__)
    const __m128i bytes = _mm_set1_epi8(byte);
    for (; left >= 16; left -= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + left - 16));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, bytes)));
        if (hits != 0)
            return data + left - 16 + (31 - __builtin_clz(hits));
    }
#endif
    while (left > 0) {
        --left;
        if (data[left] == byte)
            return data + left;
    }
    return nullptr;
}

#if defined(__GLIBC__)

const char* FindBytes(const char* data, std::size_t size, std::string_view needle)
{
    return static_cast<const char*>(::memmem(data, size, needle.data(), needle.size()));
}

const char* FindLastByte(const char* data, std::size_t size, char byte)
{
    return static_cast<const char*>(::memrchr(data, static_cast<unsigned char>(byte), size));
}

#else

const char* FindByte(const char* data, std::size_t size, char byte)
{
    return PortableFindByte(data, size, byte);
}

const char* FindBytes(const char* data, std::size_t size, std::string_view needle)
{
    return PortableFindBytes(data, size, needle);
}

const char* FindLastByte(const char* data, std::size_t size, char byte)
{
    return PortableFindLastByte(data, size, byte);
}

#endif

} // namespace starfold
