#pragma once

// The names by which a reader of the map's SVG (the --map document and the page's inline map)
// finds its parts: the classes and attributes that MapWriter writes and the page's script reads.
// The digest's build reads this header too (digest/PageMarkup.cmake), into the script's object
// `markup` under the same names without their "k" (kMapSystemClass is markup.mapSystemClass), so
// each declaration stands on a line of its own, in exactly this form, its text without a quote
// or a backslash.

#include <string_view>

namespace starfold::outputs {

// The class of the group that holds every system; its font-size is that of the systems' names.
inline constexpr std::string_view kMapSystemsClass = "systems";
// The class of a system's group: its circle (cx, cy, r), its name (text) and its groups' markers.
inline constexpr std::string_view kMapSystemClass = "system";
// The attribute of a system's group that holds its number.
inline constexpr std::string_view kMapNumberAttribute = "data-number";
// The class of the group of the axes, their lines and tick labels; its font-size is theirs.
inline constexpr std::string_view kMapAxesClass = "axes";

} // namespace starfold::outputs
