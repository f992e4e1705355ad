#pragma once

#include <string>
#include <vector>

// The numbers of a picture's axes and coordinates, shared by the map and the digest's charts.

namespace starfold::outputs {

// Appends `value` with one decimal, rounded to nearest (std::to_chars, fixed).
void AppendFixed(std::string& out, double value);

// A step of 1, 2 or 5 times a power of ten near `rough`; 1 when `rough` is not positive and
// finite.
double NiceStep(double rough);

// The multiples of `step` within [low, high], ascending, at most 100 of them.
std::vector<double> Ticks(double low, double high, double step);

// The label of a tick at `value` on an axis of `step`: as many decimals as the step needs (at
// most 12), or the shortest text that reads back from 1e15 on.
std::string TickLabel(double value, double step);

} // namespace starfold::outputs
