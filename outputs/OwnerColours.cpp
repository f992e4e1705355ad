#include "OwnerColours.h"

#include "MapGeometry.h"
#include "PseudoEmpires.h"
#include "ReportModel.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace starfold::outputs {

namespace {

    // Sixteen colours between the two backgrounds' contrast limits, chosen one by one as the
    // farthest (by CIEDE2000) from the own race's red, the uninhabited grey, the shared colour
    // and those before.
    constexpr std::array<std::string_view, 16> kPalette{"#782dff", "#5aa500", "#f05ab4", "#c38700",
        "#1e87ff", "#696900", "#00784b", "#785a87", "#b47878", "#965a1e", "#a578f0", "#f0690f",
        "#c31e69", "#969669", "#007896", "#3ca578"};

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

std::string_view PaletteColour(std::size_t index) { return kPalette[index % kPalette.size()]; }

std::size_t PaletteSize() { return kPalette.size(); }

OwnerColours::OwnerColours(const ReportModel& model, const std::vector<std::string>& more)
    : m_own(model.RaceName)
{
    std::vector<MapOwner> owners = MapOwners(model);
    std::stable_sort(owners.begin(), owners.end(),
        [](const MapOwner& a, const MapOwner& b) { return a.systems > b.systems; });
    std::vector<std::string_view> ranked;
    for (const MapOwner& owner : owners)
        ranked.push_back(owner.owner);
    // The races that the list holds: a counter beyond it is the lists' readers' error to report.
    for (std::int64_t i = 0; i <= model.LastEmpire && i < model.Empires.Count(); ++i)
        ranked.push_back(model.Empires[i].Name);
    ranked.insert(ranked.end(), more.begin(), more.end());

    std::array<bool, kPalette.size()> taken{};
    std::size_t left = kPalette.size();
    for (const std::string_view race : ranked) {
        if (race == m_own || race == kUninhabited || race == kUnknown || m_colours.contains(race))
            continue;
        std::string_view colour = kOthersColour;
        if (left > 0) {
            std::size_t index = PaletteIndex(race);
            while (taken[index])
                index = (index + 1) % kPalette.size();
            taken[index] = true;
            --left;
            colour = kPalette[index];
        }
        m_colours.emplace(race, colour);
    }
}

std::string_view OwnerColours::Of(std::string_view owner) const
{
    if (owner == m_own)
        return kOwnColour;
    if (owner == kUninhabited)
        return kUninhabitedColour;
    if (owner == kUnknown)
        return kUnknownColour;
    const auto found = m_colours.find(owner);
    return found == m_colours.end() ? kOthersColour : found->second;
}

bool OwnerColours::Shared(std::string_view owner) const { return Of(owner) == kOthersColour; }

} // namespace starfold::outputs
