#pragma once

#include "BufferedWriter.h"
#include "OwnerColours.h"
#include "RecordIndex.h"

#include <string>
#include <string_view>

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// A picture of its own (an XML document), or one that stands inline in an HTML page: without the
// XML declaration, size, background, title line and legend (the page has its own), its texts
// escaped as HTML text (AppendHtmlText), the names larger, and its view box close around the axes
// and the systems.
enum class MapForm { Document, Inline };

// Writes an SVG 1.1 picture of the systems of `model`: each system at its X (to the right)
// and Y (downward) as a `g` of class "system" with data-number and data-owner (the values as
// the JSON gives them), holding a circle whose area grows with Size and a label; the groups
// located at a system (GroupsAt) as two kinds of marker, the own race's ("group own") and the
// other races' ("group other"), each titled with a line per race of its kind there (its name, its
// count of groups and ships, and the ships and type of each group); the owners in their
// OwnerColours, the same in both forms; axes with tick
// labels, the title "GameName - RaceName - Turn N" and a legend of the owners. Walks Systems and
// Groups from index 0 to their counters; a counter beyond its list throws ListIndexError before
// anything is written.
void WriteMap(BufferedWriter& out, const ReportModel& model, MapForm form = MapForm::Document);
// The same, the groups at each system being `groupsAt`, the GroupsAtEachSystem of `model`, and
// the owners' `colours`, the OwnerColours of `model`, that the caller holds already.
void WriteMap(BufferedWriter& out, const ReportModel& model, const GroupsBySystem& groupsAt,
    const OwnerColours& colours, MapForm form);

// Appends the fill and stroke attributes of a circle or swatch of `owner` as the picture paints
// it: its colour of `colours`, hollow for the unknown systems (unless the own race of `model`
// has that name).
void AppendOwnerPaint(std::string& out, const ReportModel& model, const OwnerColours& colours,
    std::string_view owner);

// Appends a report's bytes as XML text, fit for character data and for attribute values in
// double quotes: each byte the Latin-1 character of its number in UTF-8, '&', '<', '>' and '"'
// as references, tab, line feed and carriage return as character references (so attribute
// values keep them), and the other control characters, which XML 1.0 cannot hold at all, as
// U+FFFD.
void AppendXmlText(std::string& out, std::string_view bytes);

} // namespace starfold::outputs
