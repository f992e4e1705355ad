#pragma once

#include <cstdint>
#include <string_view>

// The count of lines of text, as a line store of it has them, by the plain rule: each "\n", and
// each "\r" that no "\n" follows, ends a line; so does the end of a text whose last line has no
// break.
std::int64_t LineCountOf(std::string_view text);
