#include "OwnerColours.h"

#include "PseudoEmpires.h"
#include "ReportModel.h"

#include <array>
#include <cstdint>

namespace starfold::outputs {

namespace {

    constexpr std::string_view kOwnColour = "#d62728";
    constexpr std::string_view kUninhabitedColour = "#a0a0a0";
    constexpr std::string_view kUnknownColour = "#6b6b6b";
    // Twenty colours apart from the three above and from each other.
    constexpr std::array<std::string_view, 20> kPalette{"#3cb44b", "#ffe119", "#4363d8", "#f58231",
        "#911eb4", "#42d4f4", "#f032e6", "#bfef45", "#fabed4", "#469990", "#dcbeff", "#9a6324",
        "#aaffc3", "#808000", "#ffd8b1", "#000075", "#b8860b", "#4b0082", "#2f4f4f", "#1f77b4"};

    // The page's: the own race's red, two greys, and twenty hues around the circle away from
    // that red, at two lightnesses in turn, each between the two backgrounds' contrast limits.
    constexpr std::string_view kPageUninhabitedColour = "#7a7a7a";
    constexpr std::array<std::string_view, 20> kPagePalette{"#b75f0b", "#c37c00", "#99740e",
        "#a08f12", "#798205", "#6aa10d", "#089428", "#05a86e", "#158e77", "#0aa39c", "#158a95",
        "#109dbe", "#0e84b7", "#0a91f5", "#3e6fef", "#7b7afd", "#8658e1", "#b362e6", "#b243ba",
        "#d851b3"};
    static_assert(kPagePalette.size() == kPalette.size());

    // FNV-1a, then a final mix so that the low bits depend on every byte: fixed, so a race
    // keeps its colour from run to run and machine to machine.
    std::size_t PaletteIndex(std::string_view owner)
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : owner) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        hash ^= hash >> 16;
        hash *= 0x85ebca6bu;
        hash ^= hash >> 13;
        hash *= 0xc2b2ae35u;
        hash ^= hash >> 16;
        return hash % kPalette.size();
    }

} // namespace

std::string_view OwnerColour(const ReportModel& model, std::string_view owner)
{
    return OwnerColour(owner, owner == model.RaceName);
}

std::string_view OwnerColour(std::string_view owner, bool own)
{
    if (own)
        return kOwnColour;
    if (owner == kUninhabited)
        return kUninhabitedColour;
    if (owner == kUnknown)
        return kUnknownColour;
    return kPalette[PaletteIndex(owner)];
}

std::string_view PageOwnerColour(std::string_view owner, bool own)
{
    if (own)
        return kOwnColour;
    if (owner == kUninhabited)
        return kPageUninhabitedColour;
    if (owner == kUnknown)
        return kUnknownColour;
    return kPagePalette[PaletteIndex(owner)];
}

std::string_view PagePaletteColour(std::size_t index)
{
    return kPagePalette[index % kPagePalette.size()];
}

std::size_t PagePaletteSize() { return kPagePalette.size(); }

} // namespace starfold::outputs
