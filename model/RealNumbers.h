#pragma once

#include <string>
#include <string_view>

namespace starfold {

// The real type of every numeric record field. Values are held as double; ParseReal keeps
// them within the report's real range.
using Real = double;

// Converts a report word: optional blanks, an optional sign, digits with an optional
// decimal point, an optional exponent, optional blanks. The point is always the decimal
// separator. Throws ConversionError for any other word and OverflowError above the real
// type's largest value; a magnitude below its smallest becomes 0.
Real ParseReal(std::string_view word);

// Fixed-point text of value: rounded to `decimals` places, halves away from zero, a point
// when decimals > 0, "-" for a negative value even when it rounds to zero, padded on the
// left with blanks to `width` and never cut.
std::string FormatReal(Real value, int width, int decimals);
// FormatReal's text appended to out.
void AppendReal(std::string& out, Real value, int width, int decimals);

} // namespace starfold
