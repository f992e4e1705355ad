#pragma once

#include "BufferedWriter.h"

namespace starfold::cli {

// The `map` section: the picture of WriteMap standing inline, its tools (shown by the script)
// and the room for the details of a selected system. Reads the current report.
void WriteMapSection(BufferedWriter& writer);

} // namespace starfold::cli
