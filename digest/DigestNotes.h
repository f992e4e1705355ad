#pragma once

#include "BufferedWriter.h"
#include "ReportModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace starfold::digest {

// One part of the report's text that the model does not read: its title line and the lines
// under it, up to the next part or the next text the model reads.
struct NotePart {
    std::int64_t title = 0; // the index of its title line
    std::int64_t end = 0; // one past its last line that is not blank
    std::string heading; // the title line without its leading and trailing blanks, UTF-8
};

// The most parts the notes show; the lines of any further part join the last one.
inline constexpr std::size_t kMostNoteParts = 200;
// The most lines of one part, and of all parts, that the notes show (the rest is in the
// report's text), and the most links to the map in them.
inline constexpr std::int64_t kMostPartLines = 1000;
inline constexpr std::int64_t kMostNoteLines = 10000;
inline constexpr std::int64_t kMostNoteLinks = 2000;

// The parts of the latest report's text outside its header line, its option lines (the
// paragraph that holds them, with the one-line paragraph above it as their title) and the
// tables its load read (each from its heading to its last row), in report order. Within a
// stretch of such text a part begins at its first line that is not blank, and at each
// one-line paragraph (a blank line or the stretch's edge above and below) that stands in the
// first column or is indented by 8 or more (a centred heading); paragraphs indented less
// (a message's lines, "  None this turn.") stay in their part. At most kMostNoteParts.
std::vector<NotePart> NoteParts(const ReportModel& model);

// The id of part k (from 0) of the notes: "note-" and k + 1.
std::string NoteId(std::size_t k);

// The `notes` section: each part under its title as a heading (id NoteId), its lines as
// written in a fixed-pitch block, each blank-separated word that is a system's name or number
// (without the brackets and punctuation around it) a link to `#system-N`. Bounded: at most
// kMostPartLines lines a part, kMostNoteLines in all and kMostNoteLinks links, a part cut
// short saying how many lines the report's text holds beyond it.
void WriteNotesSection(
    outputs::BufferedWriter& writer, const ReportModel& model, const std::vector<NotePart>& parts);

} // namespace starfold::digest
