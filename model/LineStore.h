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

} // namespace starfold
