#pragma once

#include <string>

// Numbers as the JSON, the CSV and the history write them: the shortest text that reads back.

namespace starfold::outputs {

// Appends the shortest text that reads back as value (std::to_chars); appends nothing and
// gives false for a value that is not finite, which the report model never holds.
bool AppendShortestNumber(std::string& out, double value);

// The shortest text that reads back as value; empty for a value that is not finite, which the
// report model never holds.
std::string ShortestNumber(double value);

} // namespace starfold::outputs
