#include "DecimalSum.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace starfold::outputs {

namespace {

    constexpr std::int64_t kBase = 1'000'000'000;
    constexpr std::array<std::uint64_t, 9> kPowers{
        1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

    // Each add moves every limb by less than 2 * 10^9: this many adds keep any limb far from
    // the int64 range before a carry brings them back.
    constexpr std::int64_t kAddsPerCarry = std::int64_t{1} << 30;

    // A term as the shortest text writes it: its digits, without leading or trailing zeros,
    // times 10^exponent, negative or not. The text of a large whole number may be in fixed
    // notation with every digit of the double ("123456789012345683968"): more than 64 bits.
    struct Decimal {
        std::array<char, 64> digits{};
        std::size_t count = 0;
        int exponent = 0;
        bool negative = false;
    };

    Decimal ShortestDecimal(double value)
    {
        char text[64];
        const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
        Decimal term;
        const char* at = text;
        if (*at == '-') {
            term.negative = true;
            ++at;
        }
        // Zeros wait until a digit follows them: those at the end go into the exponent.
        int fraction = 0;
        int zeros = 0;
        bool point = false;
        for (; at < end && *at != 'e'; ++at) {
            if (*at == '.') {
                point = true;
                continue;
            }
            fraction += point ? 1 : 0;
            if (*at == '0') {
                ++zeros;
                continue;
            }
            for (; zeros > 0 && term.count > 0; --zeros)
                term.digits[term.count++] = '0';
            zeros = 0;
            term.digits[term.count++] = *at;
        }
        int exponent = 0;
        if (at < end)
            std::from_chars(at + 1 + (at[1] == '+' ? 1 : 0), end, exponent);
        term.exponent = exponent - fraction + zeros;
        return term;
    }

} // namespace

void DecimalSum::Add(double term)
{
    if (!std::isfinite(term))
        throw std::domain_error("a sum of numbers holds only finite numbers");
    const Decimal decimal = ShortestDecimal(term);
    // The digits nine at a time from the lowest, each run times 10^exponent into the two limbs
    // it spans. A run's lowest digit stands `offset` digits above the lowest limb's: never
    // below it (no double has more than 340 decimals), nor beyond the top (none has more than
    // 309 integer digits).
    std::size_t last = decimal.count;
    int exponent = decimal.exponent;
    while (last > 0) {
        const std::size_t first = last > 9 ? last - 9 : 0;
        std::uint64_t run = 0;
        for (std::size_t k = first; k < last; ++k)
            run = run * 10 + static_cast<std::uint64_t>(decimal.digits[k] - '0');
        const int offset = exponent + 9 * kFractionLimbs;
        const auto limb = static_cast<std::size_t>(offset / 9);
        // Below 10^9 times 10^8.
        const std::uint64_t scaled = run * kPowers[static_cast<std::size_t>(offset % 9)];
        const auto low = static_cast<std::int64_t>(scaled % kBase);
        const auto high = static_cast<std::int64_t>(scaled / kBase);
        m_limbs[limb] += decimal.negative ? -low : low;
        m_limbs[limb + 1] += decimal.negative ? -high : high;
        exponent += static_cast<int>(last - first);
        last = first;
    }
    if (++m_addsSinceCarry == kAddsPerCarry) {
        // A sum whose top carry is -1 stays exact: the carry only leaves the top limb
        // borrowing from 10^(9 * limbs), and the limbs read back with their sign below.
        const std::int64_t top = Carry(m_limbs);
        m_limbs.back() += top * kBase;
        m_addsSinceCarry = 0;
    }
}

std::int64_t DecimalSum::Carry(Limbs& limbs)
{
    std::int64_t carry = 0;
    for (std::int64_t& limb : limbs) {
        limb += carry;
        carry = limb / kBase;
        limb %= kBase;
        if (limb < 0) {
            limb += kBase;
            --carry;
        }
    }
    return carry;
}

std::string DecimalSum::Text() const
{
    Limbs limbs = m_limbs;
    const bool negative = Carry(limbs) < 0;
    if (negative) {
        // The magnitude: 10^(9 * limbs) minus what the limbs hold.
        for (std::int64_t& limb : limbs)
            limb = -limb;
        Carry(limbs);
    }
    std::string digits;
    digits.reserve(9 * limbs.size());
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        char nine[9];
        std::int64_t value = *limb;
        for (int k = 8; k >= 0; --k) {
            nine[k] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        digits.append(nine, 9);
    }
    const std::size_t point = 9 * kIntegerLimbs;
    std::size_t first = digits.find_first_not_of('0');
    std::size_t last = digits.find_last_not_of('0');
    if (first == std::string::npos)
        return "0";
    first = std::min(first, point - 1);
    std::string text = negative ? "-" : "";
    text.append(digits, first, point - first);
    if (last >= point) {
        text += '.';
        text.append(digits, point, last + 1 - point);
    }
    return text;
}

double DecimalSum::Value() const
{
    const std::string text = Text();
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        return text.front() == '-' ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity();
    return value;
}

} // namespace starfold::outputs
