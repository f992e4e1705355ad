#include "AxisNumbers.h"

#include "RealNumbers.h"
#include "ShortestNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace starfold::outputs {

void AppendFixed(std::string& out, double value)
{
    char buffer[400]; // room for the largest double in fixed notation
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    out.append(buffer, result.ptr);
}

namespace {

    // 10 to the power `exponent`, the double nearest to it on every system (the C library's
    // pow need not be, and Windows's is not): read from its decimal form.
    double PowerOfTen(int exponent)
    {
        const std::string text = "1e" + std::to_string(exponent);
        double value = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
            return exponent > 0 ? HUGE_VAL : 0.0;
        return value;
    }

} // namespace

double NiceStep(double rough)
{
    if (!(rough > 0) || !std::isfinite(rough))
        return 1;
    // The largest power of ten at most `rough`: log10 finds it, but for a rounding either way
    // next to a power of ten, which the exact comparisons mend.
    int exponent = static_cast<int>(std::floor(std::log10(rough)));
    if (PowerOfTen(exponent) > rough)
        --exponent;
    else if (PowerOfTen(exponent + 1) <= rough)
        ++exponent;
    const double power = PowerOfTen(exponent);
    const double fraction = rough / power;
    const double nice = fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10;
    return nice * power;
}

std::vector<double> Ticks(double low, double high, double step)
{
    std::vector<double> ticks;
    if (!(step > 0) || !std::isfinite(step))
        return ticks;
    const double first = std::ceil(low / step);
    for (double k = first; k * step <= high && ticks.size() < 100; ++k)
        ticks.push_back(k * step);
    return ticks;
}

std::string TickLabel(double value, double step)
{
    if (std::fabs(value) >= 1e15)
        return ShortestNumber(value);
    const int decimals
        = step >= 1 ? 0 : std::min(12, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    return FormatReal(value, 0, decimals);
}

} // namespace starfold::outputs
