#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The colours of the owners of systems, one for each race of a report wherever it is drawn: the
// picture of --map, and the digest page's map, legend and charts, whose backgrounds are light
// or dark.

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// The page's background in its light and its dark scheme, which its map and charts share.
inline constexpr std::string_view kPageLightBackground = "#ffffff";
inline constexpr std::string_view kPageDarkBackground = "#16181b";

// The colours that no palette index picks: the own race's, the uninhabited systems', the
// unknown systems' (drawn hollow), and the one that the races beyond the palette share.
inline constexpr std::string_view kOwnColour = "#d62728";
inline constexpr std::string_view kUninhabitedColour = "#7a7a7a";
inline constexpr std::string_view kUnknownColour = "#6b6b6b";
inline constexpr std::string_view kOthersColour = "#699696";

// The palette of the other races' colours, by index below PaletteSize(): each at a contrast of
// at least 3:1 against both page backgrounds, and apart from each other and from the colours
// above.
std::string_view PaletteColour(std::size_t index);
std::size_t PaletteSize();

// The colour of each owner of one report. The own race (RaceName) has kOwnColour, the
// pseudo-empires theirs; the other races, ranked by the count of systems they own (the most
// first; of equal counts, the first seen first), then the players table's other races in list
// order, then the names of `more` (races that the report no longer lists), take in that order
// the palette colour that a fixed hash of the name picks, or the next one that no earlier race
// took, so that a race keeps its colour from run to run; once the palette is taken, the rest
// share kOthersColour.
class OwnerColours {
public:
    // Reads the systems 0 to LastSystem of `model` (within their list) and the races 0 to
    // LastEmpire that its list holds.
    explicit OwnerColours(const ReportModel& model, const std::vector<std::string>& more = {});

    // The colour of `owner`: kOthersColour for a race that the report does not name.
    std::string_view Of(std::string_view owner) const;
    // Whether `owner` is a race beyond the palette, drawn in the shared kOthersColour.
    bool Shared(std::string_view owner) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::string m_own;
    std::unordered_map<std::string, std::string_view, Hash, std::equal_to<>> m_colours;
};

} // namespace starfold::outputs
