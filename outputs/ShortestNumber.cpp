#include "ShortestNumber.h"

#include <charconv>
#include <cmath>

namespace starfold::outputs {

bool AppendShortestNumber(std::string& out, double value)
{
    if (!std::isfinite(value))
        return false;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    return true;
}

std::string ShortestNumber(double value)
{
    std::string text;
    AppendShortestNumber(text, value);
    return text;
}

} // namespace starfold::outputs
