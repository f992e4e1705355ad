#pragma once

#include "LineStore.h"

namespace starfold {

// The current report's line store: the lines of the report loaded into it last (empty before
// the first load).
const LineStore& ReportLines();

} // namespace starfold
