#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace starfold {

// The lines of one report file: the file's bytes, unchanged, in one buffer, with the offset
// of each line. "\r\n", "\n" and a lone "\r" each end a line; a line break at the very end
// of the file begins no further line.
class LineStore {
public:
    LineStore() = default;

    // Takes the bytes of a whole file.
    explicit LineStore(std::string text);

    // Reads the whole file; throws FileOpenError when it cannot be opened or read.
    static LineStore FromFile(const std::string& path);

    // The count of lines.
    std::int64_t Count() const { return static_cast<std::int64_t>(m_starts.size()) - 1; }

    // Line i without its line break; the empty text for an index outside the store.
    std::string_view Line(std::int64_t i) const
    {
        if (i < 0 || i >= Count())
            return {};
        return std::string_view(m_text).substr(m_starts[i], m_ends[i] - m_starts[i]);
    }

    // Index of the first line in [first, last] that contains needle, or -1. needle must
    // not be empty.
    std::int64_t Find(std::string_view needle, std::int64_t first, std::int64_t last) const;

    // The file's bytes, as loaded.
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    std::vector<std::size_t> m_starts{0}; // start of each line, then the text's size
    std::vector<std::size_t> m_ends; // end of each line, before its line break
};

// The model's line store: the lines of the report loaded last (empty before the first
// load). The loading sequence points the model at the view's lines with UseReportLines;
// the store must outlive its use.
const LineStore& ReportLines();
void UseReportLines(const LineStore& lines);

// The highest line index that FindLine examines.
inline std::int32_t SearchLimit = 0;

// Index of the first line among 1 to SearchLimit that contains text; 0 when none does
// (and always for an empty text).
std::int32_t FindLine(std::string_view text);

// Removes every character of code 32 or less from both ends.
std::string_view Trim(std::string_view text);

// The n-th blank-separated word (from 1) of line `line`; empty when the line has fewer
// words. The view points into the line store.
std::string_view GetWord(std::int64_t line, std::int64_t n);

} // namespace starfold
