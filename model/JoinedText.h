#pragma once

#include "LineStarts.h"
#include "LineStore.h"

#include <cstdint>

namespace starfold {

// Offsets into a store's lines joined by one "\n" each, the text a text box gives out: every
// line break is one character, whatever bytes end the line in the file. Where no line ends
// in a carriage return that text is the store's own; otherwise the start of each line in it
// is kept, 4 bytes a line. Each conversion is a binary search.
class JoinedText {
public:
    JoinedText() = default;

    // Indexes `lines`, which must outlive the object.
    explicit JoinedText(const LineStore& lines);

    // The length of the joined text (no break after the last line).
    std::int64_t Size() const;

    // The offset of a place; a line outside the store stands for the first or the last
    // line, an offset past its line's end for that end.
    std::int64_t OffsetOf(TextSpot spot) const;

    // The place at an offset; a line break stands at the end of its line, an offset before
    // the text at its start, one past its end at its end.
    TextSpot SpotAt(std::int64_t offset) const;

private:
    const LineStore* m_lines = nullptr;
    // Where some line ends in "\r": the start of each line in the joined text.
    LineStarts m_starts;
};

} // namespace starfold
