#include "ReportLines.h"

namespace starfold {

namespace {

    bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

} // namespace

std::int32_t FindLine(std::string_view text)
{
    // Lines 1 to SearchLimit, both included; line 0 is never examined.
    const std::int64_t found = ReportLines().Find(text, 1, SearchLimit);
    return found < 1 ? 0 : static_cast<std::int32_t>(found);
}

std::string_view Trim(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsControlOrBlank(text[first]))
        ++first;
    while (last > first && IsControlOrBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string_view GetWord(std::int64_t line, std::int64_t n)
{
    // Only the blank separates words; control characters next to a blank, or at either end
    // of the line, are trimmed away with it.
    std::string_view rest = Trim(ReportLines().Line(line));
    std::string_view word;
    for (std::int64_t i = 0; i < n; ++i) {
        if (rest.empty())
            return {};
        const std::size_t blank = rest.find(' ');
        if (blank == std::string_view::npos) {
            word = rest;
            rest = {};
        } else {
            word = rest.substr(0, blank);
            rest = Trim(rest.substr(blank));
        }
    }
    return Trim(word);
}

} // namespace starfold
