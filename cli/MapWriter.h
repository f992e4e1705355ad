#pragma once

#include "BufferedWriter.h"

#include <string>
#include <string_view>

namespace starfold::cli {

// A picture of its own (an XML document), or one that stands inline in an HTML page: without the
// XML declaration, its texts escaped as HTML text (AppendHtmlText).
enum class MapForm { Document, Inline };

// Writes an SVG 1.1 picture of the systems of the model: each system at its X (to the right)
// and Y (downward) as a `g` of class "system" with data-number and data-owner (the values as
// the JSON gives them), holding a circle whose area grows with Size and a label; the groups
// located at a system (GroupsAt) as two kinds of marker, the own race's ("group own") and the
// other races' ("group other"), each titled with the count of ships of its kind; axes with tick
// labels, the title "GameName - RaceName - Turn N" and a legend of the owners. Walks Systems and
// Groups from index 0 to their counters; a counter beyond its list throws ListIndexError before
// anything is written.
void WriteMap(BufferedWriter& out, MapForm form = MapForm::Document);

// The colour ("#rrggbb") of a system's owner: the player's own race, "Uninhabited" and
// "Unknown" have colours of their own (an unknown system is drawn hollow in it); every other
// race takes one of a fixed palette by a hash of its name, the same in every run.
std::string_view OwnerColour(std::string_view owner);

// The same for an owner that is the player's own race or not, whatever the current report.
std::string_view OwnerColour(std::string_view owner, bool own);

// Appends a report's bytes as XML text, fit for character data and for attribute values in
// double quotes: each byte the Latin-1 character of its number in UTF-8, '&', '<', '>' and '"'
// as references, tab, line feed and carriage return as character references (so attribute
// values keep them), and the other control characters, which XML 1.0 cannot hold at all, as
// U+FFFD.
void AppendXmlText(std::string& out, std::string_view bytes);

} // namespace starfold::cli
