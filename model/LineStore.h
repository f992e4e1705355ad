#pragma once

#include "LineStarts.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace starfold {

// A place in a line store: a line and a byte offset in it.
struct TextSpot {
    std::int64_t line = 0;
    std::size_t offset = 0;

    friend auto operator<=>(const TextSpot&, const TextSpot&) = default;
};

// The lines of one report file: the file's bytes, unchanged, in one buffer, with the offset
// of each line. "\r\n", "\n" and a lone "\r" each end a line; a line break at the very end
// of the file begins no further line.
class LineStore {
public:
    LineStore() { m_starts.Push(0); }

    // Takes the bytes of a whole file.
    explicit LineStore(std::string text);

    // Reads the whole file; throws FileOpenError when it cannot be opened or read, when it is
    // no regular file (a FIFO, a device, a socket, a directory), and when it holds more than
    // kMaxLines lines. Never blocks on opening.
    static LineStore FromFile(const std::string& path);

    // Reads the descriptor fd (a pipe, a terminal, a file) to its end, blocking as it must;
    // `name` is the name FileOpenError gives it. Throws FileOpenError when a read fails, and as
    // soon as more than maxLines lines have come, before any more is read. A stream's bytes are
    // held whole: one without line feeds grows until memory runs out (std::bad_alloc), which
    // the caller tells as the input being too large.
    static LineStore FromDescriptor(
        int fd, const std::string& name, std::int64_t maxLines = kMaxLines);

    // The most lines a file may hold: line numbers are 32-bit.
    static constexpr std::int64_t kMaxLines = INT32_MAX;

    // The count of lines.
    std::int64_t Count() const { return static_cast<std::int64_t>(m_starts.Size()) - 1; }

    // Line i without its line break; the empty text for an index outside the store.
    std::string_view Line(std::int64_t i) const
    {
        if (i < 0 || i >= Count())
            return {};
        const auto start = static_cast<std::size_t>(m_starts[static_cast<std::size_t>(i)]);
        auto end = static_cast<std::size_t>(m_starts[static_cast<std::size_t>(i) + 1]);
        // Less the break that ends the line: "\n", "\r\n" or "\r" (none after a last line
        // without one).
        if (end > start && m_text[end - 1] == '\n')
            --end;
        if (end > start && m_text[end - 1] == '\r')
            --end;
        return std::string_view(m_text).substr(start, end - start);
    }

    // Index of the first line in [first, last] that contains needle, or -1. needle must
    // not be empty.
    std::int64_t Find(std::string_view needle, std::int64_t first, std::int64_t last) const;

    // The line that holds the byte at offset into Text() (its line break included); Count()
    // for the end of the text.
    std::int64_t LineAt(std::size_t offset) const;

    // The place of the byte at offset into Text(). The bytes of a line break, and offsets at
    // or past the text's end, stand at the end of their line (of the last line); {0, 0} in
    // an empty store.
    TextSpot SpotAt(std::size_t offset) const;

    // The offset into Text() of a place; a line outside the store stands for the first or
    // the last line, an offset past its line's end for that end.
    std::size_t OffsetOf(TextSpot spot) const;

    // The file's bytes, as loaded.
    const std::string& Text() const { return m_text; }

    // Whether the text holds a carriage return; without one, every line break is one "\n".
    bool HasCarriageReturn() const { return m_carriageReturn; }

private:
    // Takes text with lineCount lines, holding a carriage return only when carriageReturn.
    LineStore(std::string text, std::int64_t lineCount, bool carriageReturn);

    // Builds the index of the text's lineCount lines.
    void Index(std::int64_t lineCount, bool carriageReturn);

    std::string m_text;
    bool m_carriageReturn = false;
    // The start of each line, then the text's size: 4 bytes a line, the whole index. Each
    // line ends where the next begins, less its line break.
    LineStarts m_starts;
};

} // namespace starfold
