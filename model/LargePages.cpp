#include "LargePages.h"

#include <cstdint>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h> // madvise; Windows has none, and no advice to give
#endif

namespace starfold {

void AdviseLargePages(const void* data, std::size_t size)
{
#ifdef MADV_HUGEPAGE
    // Only whole large pages inside the buffer.
    constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (first + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t end = (first + size) & ~(kLarge - 1);
    // With 4 MB starting at 1 MB, begin is 2 MB and end 4 MB; with 2 MB there, both are 2 MB and
    // nothing is advised.
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

} // namespace starfold
