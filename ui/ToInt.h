#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// A count, offset or position of the report for Qt's int-sized interfaces: below 0 gives 0,
// beyond INT_MAX gives INT_MAX.
inline int ToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, INT_MAX));
}
