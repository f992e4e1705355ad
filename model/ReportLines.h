#pragma once

#include "LineStore.h"

#include <memory>

namespace starfold {

// The current report's line store: the lines of the report loaded last (empty before the
// first load).
const LineStore& ReportLines();

// The same store, shared: a record list whose texts view the lines holds it.
const std::shared_ptr<const LineStore>& SharedReportLines();

} // namespace starfold
