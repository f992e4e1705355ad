#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Hashes and encodings of bytes, as the digest page's security policy names its own script and
// style sheets.

namespace starfold::digest {

// The SHA-256 digest of `bytes` (FIPS 180-4).
std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

// `bytes` in base64 (RFC 4648, with padding).
std::string Base64(std::string_view bytes);

// A Content-Security-Policy hash source of `text`: 'sha256-' and its digest in base64, quoted.
std::string ContentSourceHash(std::string_view text);

} // namespace starfold::digest
