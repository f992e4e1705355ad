#pragma once

#include "RealNumbers.h"
#include "RecordFields.h"

#include <string>

// Numbers as the writers for people show them (the summary and the changes' text).

namespace starfold::outputs {

// Appends a record field's number as the viewer's dialogs show it, not padded: a figure with
// two decimals; a count or an identity (FieldKind::Count) without decimals when it is whole,
// with two like a figure when a report wrote a fraction there.
void AppendShownNumber(std::string& out, Real value, FieldKind kind);

// AppendShownNumber's text.
std::string ShownNumber(Real value, FieldKind kind);

} // namespace starfold::outputs
