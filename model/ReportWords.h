#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The blank-separated words of the current report's lines.

namespace starfold {

// Removes every character of code 32 or less from both ends.
std::string_view Trim(std::string_view text);

// The n-th blank-separated word (from 1) of line `line`; empty when the line has fewer
// words. The view points into the line store.
std::string_view GetWord(std::int64_t line, std::int64_t n);

// The first `limit` words of line `line`, at most: words[n - 1] is GetWord(line, n), and
// GetWord gives the empty text for every n beyond words.size(). A row read once.
void SplitWords(std::int64_t line, std::size_t limit, std::vector<std::string_view>& words);

// The first `limit` words of `text`, a line of any report, split as SplitWords splits a line of
// the current one; the views point into `text`.
void SplitTextWords(std::string_view text, std::size_t limit, std::vector<std::string_view>& words);

} // namespace starfold
