#include "ShownNumber.h"

#include <cmath>

namespace starfold::outputs {

void AppendShownNumber(std::string& out, Real value, FieldKind kind)
{
    const bool whole
        = kind == FieldKind::Count && std::isfinite(value) && value == std::trunc(value);
    AppendReal(out, value, 0, whole ? 0 : 2);
}

std::string ShownNumber(Real value, FieldKind kind)
{
    std::string text;
    AppendShownNumber(text, value, kind);
    return text;
}

} // namespace starfold::outputs
