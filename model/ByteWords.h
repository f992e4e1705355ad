#pragma once

#include <cstdint>
#include <cstring>

namespace starfold {

// Eight bytes of text at a time, as one 64-bit word: a byte found is marked by its high bit.
inline constexpr std::uint64_t kByteOnes = 0x0101010101010101;
inline constexpr std::uint64_t kByteLow7 = 0x7f7f7f7f7f7f7f7f;
inline constexpr std::uint64_t kByteHigh = 0x8080808080808080;

// The eight bytes at `at`, in memory order.
inline std::uint64_t LoadEightBytes(const char* at)
{
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The high bit of each byte of `word` that equals `byte`, and no other bit.
inline std::uint64_t BytesEqualTo(std::uint64_t word, char byte)
{
    const std::uint64_t x = word ^ (static_cast<unsigned char>(byte) * kByteOnes);
    return ~(((x & kByteLow7) + kByteLow7) | x | kByteLow7);
}

// The high bit of each byte of `word` above a blank (33 to 255), and no other bit: below 128,
// adding 127 - 32 carries into the high bit exactly from 33 on; from 128 on, it is set already.
inline std::uint64_t BytesAboveBlank(std::uint64_t word)
{
    return (((word & kByteLow7) + (0x5f * kByteOnes)) | word) & kByteHigh;
}

} // namespace starfold
