#pragma once

#include <cstddef>
#include <string_view>

// The colours of the owners of systems: those of the picture of --map, and those of the digest
// page, whose map and charts stand on a light or a dark background.

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// The colour ("#rrggbb") of a system's owner in the picture of --map of `model`: the player's
// own race (model.RaceName), "Uninhabited" and "Unknown" have colours of their own (an unknown
// system is drawn hollow in it); every other race takes one of a fixed palette by a hash of its
// name, the same in every run.
std::string_view OwnerColour(const ReportModel& model, std::string_view owner);

// The same for an owner that is the player's own race or not, whatever the report.
std::string_view OwnerColour(std::string_view owner, bool own);

// The page's background in its light and its dark scheme, which its map and charts share.
inline constexpr std::string_view kPageLightBackground = "#ffffff";
inline constexpr std::string_view kPageDarkBackground = "#16181b";

// The colour of an owner in the digest page, chosen as OwnerColour chooses, from colours that
// stand at a contrast of at least 3:1 against both of the page's backgrounds.
std::string_view PageOwnerColour(std::string_view owner, bool own);

// The page's palette of the races' colours, by index (modulo its size), and its size.
std::string_view PagePaletteColour(std::size_t index);
std::size_t PagePaletteSize();

} // namespace starfold::outputs
