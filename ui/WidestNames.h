#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

class QFontMetrics;

// The advance of each Latin-1 character in a font.
using Advances = std::array<int, 256>;

Advances AdvancesOf(const QFontMetrics& metrics);

// The width of a report text by the advances of its characters.
int AdvanceWidth(std::string_view text, const Advances& advance);

// How many names, the widest by their characters' advances, a selector measures whole.
inline constexpr std::size_t kMeasured = 64;

// Of names 0 to count - 1, the name n being width(n) wide, the kMeasured widest as when they
// were added, the widest first; of equal widths, the name added later counts as the wider.
template <typename Width>
std::vector<std::uint32_t> WidestNames(std::size_t count, const Width& width)
{
    const auto widthAndName = [&width](std::size_t n) { return std::pair(width(n), n); };
    std::vector<std::pair<int, std::size_t>> widest(std::min(kMeasured, count));
    std::ranges::partial_sort_copy(
        std::views::iota(std::size_t{0}, count) | std::views::transform(widthAndName), widest,
        std::greater<>());
    std::vector<std::uint32_t> added;
    added.reserve(widest.size());
    for (const auto& [advances, n] : widest)
        added.push_back(static_cast<std::uint32_t>(n));
    return added;
}
