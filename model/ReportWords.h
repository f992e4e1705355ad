#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The blank-separated words of a report's lines.

namespace starfold {

struct ReportModel;

// Removes every character of code 32 or less from both ends.
std::string_view Trim(std::string_view text);

// The n-th blank-separated word (from 1) of line `line` of `model`; empty when the line has
// fewer words. The view points into the model's line store.
std::string_view GetWord(const ReportModel& model, std::int64_t line, std::int64_t n);
// Of the current report.
std::string_view GetWord(std::int64_t line, std::int64_t n);

// The first `limit` words of line `line` of `model`, at most: words[n - 1] is
// GetWord(model, line, n), and GetWord gives the empty text for every n beyond words.size().
// A row read once.
void SplitWords(const ReportModel& model, std::int64_t line, std::size_t limit,
    std::vector<std::string_view>& words);

// The first `limit` words of `text`, a line of any report, split as SplitWords splits a line of
// a model; the views point into `text`.
void SplitTextWords(std::string_view text, std::size_t limit, std::vector<std::string_view>& words);

} // namespace starfold
