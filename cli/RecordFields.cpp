#include "RecordFields.h"

#include <charconv>
#include <cmath>

namespace starfold::cli {

std::string ShortestNumber(Real value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace starfold::cli
