#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace starfold::outputs {

// A sum of numbers taken as the report writes them: each term is the decimal of its shortest
// text (what std::to_chars gives), and the sum is that of the decimals, exactly, whatever the
// terms' sizes (any finite double) and count. So 1.1 + 2.2 is 3.3, where the sum of the doubles
// is 3.3000000000000003.
class DecimalSum {
public:
    // Adds a term; throws std::domain_error for a value that is not finite.
    void Add(double term);

    // The exact sum in plain decimal notation: a '-' for a negative sum, the integer digits,
    // then a point and the fraction without trailing zeros when there is one ("1191.87",
    // "-0.5", "0", "200000000000000000000000000000000000000"); so it has at most as many
    // decimals as the term with the most.
    std::string Text() const;

    // The double nearest the exact sum; an infinity of its sign beyond the doubles' range.
    double Value() const;

private:
    // Digits in base 10^9, least significant first, the point between the kFractionLimbs
    // lowest limbs and the rest: room for every digit of every finite double. A limb may hold
    // any signed value until Normalized.
    static constexpr int kFractionLimbs = 38;
    static constexpr int kIntegerLimbs = 36;
    using Limbs = std::array<std::int64_t, kFractionLimbs + kIntegerLimbs>;

    // Carries so that every limb lies in [0, 10^9), the top limb's carry left over: -1 when
    // the sum is negative (its limbs then being 10^(9 * limbs) plus it), else 0.
    static std::int64_t Carry(Limbs& limbs);

    Limbs m_limbs{};
    std::int64_t m_addsSinceCarry = 0;
};

} // namespace starfold::outputs
