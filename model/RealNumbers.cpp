#include "RealNumbers.h"

#include "ReportErrors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace starfold {

namespace {

    bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // The largest value of the report's real type (a 40-bit significand, binary exponent up
    // to 127) is 2^127 - 2^87; values from half a step above it round out of range.
    const double kOverflowFrom = std::ldexp(1.0, 127) - std::ldexp(1.0, 86);
    // Magnitudes below the type's smallest value read as 0.
    const double kSmallest = std::ldexp(1.0, -128);

} // namespace

namespace {

    // At most 15 digits and a power of ten up to 10^22 are exact doubles: one multiplication
    // or division rounds once, as the full conversion does.
    constexpr std::array<double, 23> kPowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
        1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

    // The value of `mantissa` * 10^scale, of at most 15 significant digits and a scale of at
    // most 22 either way, within the type's range.
    Real ScaleExactly(std::uint64_t mantissa, std::int64_t scale, bool negative)
    {
        const auto exact = static_cast<double>(mantissa);
        const double value = scale >= 0 ? exact * kPowersOfTen[static_cast<std::size_t>(scale)]
                                        : exact / kPowersOfTen[static_cast<std::size_t>(-scale)];
        if (value >= kOverflowFrom)
            throw OverflowError();
        if (value < kSmallest)
            return 0;
        return negative ? -value : value;
    }

    // The value of a digit; more than 9 for any other byte.
    unsigned DigitOf(char c) { return unsigned{static_cast<unsigned char>(c)} - unsigned{'0'}; }

    // The value of the usual word, "[+-]digits[.digits]" of at most 15 digits, in one pass;
    // nothing for any other word, and for more digits, leading zeros counted.
    std::optional<Real> ParsePlainReal(std::string_view word)
    {
        const char* at = word.data();
        const char* const end = at + word.size();
        bool negative = false;
        if (at < end && (*at == '+' || *at == '-')) {
            negative = *at == '-';
            ++at;
        }
        // Wraps past 19 digits, but then the word is no plain one.
        std::uint64_t mantissa = 0;
        const char* const intStart = at;
        for (; at < end && DigitOf(*at) <= 9; ++at)
            mantissa = mantissa * 10 + DigitOf(*at);
        std::size_t digits = static_cast<std::size_t>(at - intStart);
        std::size_t decimals = 0;
        const bool point = at < end && *at == '.';
        if (point) {
            const char* const fracStart = ++at;
            for (; at < end && DigitOf(*at) <= 9; ++at)
                mantissa = mantissa * 10 + DigitOf(*at);
            decimals = static_cast<std::size_t>(at - fracStart);
            digits += decimals;
        }
        // "5." and "." are words of the shape, as are "-." and "+.".
        if (at != end || digits > 15 || (digits == 0 && !point))
            return std::nullopt;
        if (mantissa == 0)
            return Real{0}; // also "-0": the type has no negative zero
        // At most 15 significant digits, from 10^-15 to below 10^15: within the type's range,
        // and the shortcut the general path takes.
        const double value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
        return negative ? -value : value;
    }

    // Any word: blanks around it, an exponent, many digits, and the errors. Kept out of
    // ParseReal, whose usual word then costs no more than the plain path.
    [[gnu::noinline]] Real ParseAnyReal(std::string_view word)
    {
        const std::size_t n = word.size();
        std::size_t i = 0;
        while (i < n && word[i] == ' ')
            ++i;
        bool negative = false;
        if (i < n && (word[i] == '+' || word[i] == '-')) {
            negative = word[i] == '-';
            ++i;
        }
        const std::size_t intStart = i;
        while (i < n && IsDigit(word[i]))
            ++i;
        const std::string_view intDigits = word.substr(intStart, i - intStart);
        bool point = false;
        std::string_view fracDigits;
        if (i < n && word[i] == '.') {
            point = true;
            const std::size_t fracStart = ++i;
            while (i < n && IsDigit(word[i]))
                ++i;
            fracDigits = word.substr(fracStart, i - fracStart);
        }
        if (intDigits.empty() && !point)
            throw ConversionError(word);
        std::int64_t exponent = 0;
        if (i < n && (word[i] == 'e' || word[i] == 'E')) {
            ++i;
            bool expNegative = false;
            if (i < n && (word[i] == '+' || word[i] == '-')) {
                expNegative = word[i] == '-';
                ++i;
            }
            const std::size_t expStart = i;
            while (i < n && IsDigit(word[i])) {
                // Saturates far beyond any value the type can hold.
                exponent = std::min<std::int64_t>(exponent * 10 + (word[i] - '0'), 1'000'000'000);
                ++i;
            }
            if (i == expStart)
                throw ConversionError(word);
            if (expNegative)
                exponent = -exponent;
        }
        while (i < n && word[i] == ' ')
            ++i;
        if (i != n)
            throw ConversionError(word);

        // The significant digits D with value 0.D * 10^magnitude.
        std::string_view intPart = intDigits;
        std::string_view fracPart = fracDigits;
        while (!intPart.empty() && intPart.front() == '0')
            intPart.remove_prefix(1);
        if (intPart.empty()) {
            while (!fracPart.empty() && fracPart.front() == '0')
                fracPart.remove_prefix(1);
        }
        const std::size_t significant = intPart.size() + fracPart.size();
        if (significant == 0)
            return 0; // also "-0" and "-.": the type has no negative zero
        const std::int64_t scale = exponent - static_cast<std::int64_t>(fracDigits.size());
        const std::int64_t magnitude = static_cast<std::int64_t>(significant) + scale;
        if (magnitude > 40)
            throw OverflowError();
        if (magnitude < -40)
            return 0;

        if (significant <= 15 && scale >= -22 && scale <= 22) {
            std::uint64_t mantissa = 0;
            for (const char c : intPart)
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            for (const char c : fracPart)
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            return ScaleExactly(mantissa, scale, negative);
        }

        std::string digits;
        digits.reserve(significant + 24);
        digits.append(intPart);
        digits.append(fracPart);
        digits += 'e';
        digits += std::to_string(scale);
        double value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (result.ec != std::errc() || !std::isfinite(value) || value >= kOverflowFrom)
            throw OverflowError();
        if (value < kSmallest)
            return 0;
        return negative ? -value : value;
    }

} // namespace

Real ParseReal(std::string_view word)
{
    if (const std::optional<Real> plain = ParsePlainReal(word))
        return *plain;
    return ParseAnyReal(word);
}

void AppendReal(std::string& out, Real value, int width, int decimals)
{
    decimals = std::clamp(decimals, 0, 60);
    const bool negative = std::signbit(value) && value != 0;
    const double magnitude = std::fabs(value);
    if (!std::isfinite(magnitude)) {
        out += negative ? "-inf" : "inf"; // never padded
        return;
    }

    // Up to 6 decimals of a value whose three more places fit a double's 53-bit integers: the
    // scaled value is the exact one rounded once, and rounding never crosses a whole number,
    // so its last three digits decide on which side of the halfway point (500) the value
    // lies, unless they are 500 itself.
    if (decimals <= 6) {
        constexpr std::array<double, 7> kScales{1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
        const double scaled = magnitude * kScales[static_cast<std::size_t>(decimals)];
        if (scaled < 0x1p53) {
            const auto whole = static_cast<std::uint64_t>(scaled);
            const std::uint64_t tail = whole % 1000;
            if (tail != 500) {
                std::uint64_t rounded = whole / 1000 + (tail > 500 ? 1 : 0);
                char text[32]; // digits written from the end
                char* at = text + sizeof text;
                for (int place = 0; place < decimals; ++place) {
                    *--at = static_cast<char>('0' + rounded % 10);
                    rounded /= 10;
                }
                if (decimals > 0)
                    *--at = '.';
                do {
                    *--at = static_cast<char>('0' + rounded % 10);
                    rounded /= 10;
                } while (rounded != 0);
                const std::size_t size
                    = static_cast<std::size_t>(text + sizeof text - at) + (negative ? 1 : 0);
                if (static_cast<int>(size) < width)
                    out.append(static_cast<std::size_t>(width) - size, ' ');
                if (negative)
                    out += '-';
                out.append(at, static_cast<std::size_t>(text + sizeof text - at));
                return;
            }
        }
    }

    // The kept digits "III.FF" (or "III" without decimals) go one place after the start of
    // `digits`, so that a carry out of the first digit has room for a new "1" before them.
    // A double's integer part has at most 309 digits and at most 60 decimals are kept.
    char digits[400];
    std::size_t keptSize = 0;
    bool roundUp = false;
    // The value correctly rounded to three more places lies within half a step of those
    // places from the stored value, so it tells on which side of the halfway point between
    // two results the value lies, unless its three digits are that point itself (500).
    char near[400];
    const auto nearEnd = std::to_chars(
        near, near + sizeof near, magnitude, std::chars_format::fixed, decimals + 3);
    const std::string_view nearText(
        near, nearEnd.ec == std::errc() ? static_cast<std::size_t>(nearEnd.ptr - near) : 0);
    int tail = 0;
    for (const char digit : nearText.substr(nearText.size() < 3 ? 0 : nearText.size() - 3))
        tail = tail * 10 + (digit - '0');
    if (nearText.size() >= 3 && tail != 500) {
        keptSize = nearText.size() - 3 - (decimals == 0 ? 1 : 0);
        std::memcpy(digits + 1, nearText.data(), keptSize);
        roundUp = tail > 500;
    } else {
        // The exact decimal expansion of the stored value (a double has at most 1074
        // fractional digits), so that a tie is a tie and rounds away from zero.
        int binaryExponent = 0;
        std::frexp(magnitude, &binaryExponent);
        const int exactDigits = std::clamp(53 - binaryExponent, 0, 1100);
        const int precision = std::max(decimals + 1, exactDigits);
        static thread_local std::string buffer;
        buffer.resize(static_cast<std::size_t>(precision) + 400);
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
            std::chars_format::fixed, precision);
        const std::string_view exact(buffer.data(), result.ptr - buffer.data());

        const std::size_t pointAt = exact.find('.');
        keptSize = pointAt + (decimals == 0 ? 0 : 1 + static_cast<std::size_t>(decimals));
        std::memcpy(digits + 1, exact.data(), keptSize);
        roundUp = exact[pointAt + 1 + static_cast<std::size_t>(decimals)] >= '5';
    }
    char* kept = digits + 1;
    if (roundUp) {
        std::size_t pos = keptSize;
        bool carry = true;
        while (carry && pos > 0) {
            --pos;
            if (kept[pos] == '.')
                continue;
            if (kept[pos] == '9') {
                kept[pos] = '0';
            } else {
                ++kept[pos];
                carry = false;
            }
        }
        if (carry) {
            --kept;
            *kept = '1';
            ++keptSize;
        }
    }
    const std::size_t size = keptSize + (negative ? 1 : 0);
    if (static_cast<int>(size) < width)
        out.append(static_cast<std::size_t>(width) - size, ' ');
    if (negative)
        out += '-';
    out.append(kept, keptSize);
}

std::string FormatReal(Real value, int width, int decimals)
{
    std::string text;
    AppendReal(text, value, width, decimals);
    return text;
}

} // namespace starfold
