#pragma once

#include <string_view>

namespace starfold {

// The pseudo-empires that follow the players table's rows in Empires, as owners of the
// uninhabited and the unknown systems; their names as the report writes them.
inline constexpr std::string_view kUninhabited = "Uninhabited";
inline constexpr std::string_view kUnknown = "Unknown";

} // namespace starfold
