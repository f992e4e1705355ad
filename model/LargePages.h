#pragma once

#include <cstddef>

namespace starfold {

// Asks the system for large pages over the untouched buffer [data, data + size): filling it
// then costs one page fault per 2 MB instead of one per 4 KB. Only advice: where the system
// has no large pages, or ignores the advice, nothing changes but the count of faults.
void AdviseLargePages(const void* data, std::size_t size);

} // namespace starfold
