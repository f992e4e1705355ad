// libFuzzer target: any bytes as a report, loaded twice in a row as a user would open two
// files, then every list walked as the dialogs walk it. Only the model's own errors may
// come out; anything else (a crash, a sanitizer report, another exception) is a finding.
#include "RealNumbers.h"
#include "Records.h"
#include "ReportErrors.h"
#include "ReportHeader.h"
#include "ReportLoader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

template <typename T, typename Visit>
void Walk(const starfold::RecordList<T>& list, std::int32_t last, Visit visit)
{
    try {
        for (std::int32_t i = 0; i <= last; ++i)
            visit(list[i]);
    } catch (const starfold::ListIndexError&) {
        // A stopped load can leave a counter beyond its list.
    }
}

void LoadAndRead(std::string text)
{
    using namespace starfold;
    try {
        LoadReportLines(LineStore(std::move(text)));
    } catch (const ConversionError&) {
    } catch (const OverflowError&) {
    }
    Walk(Empires, LastEmpire, [](const TEmpire& e) { (void)FormatReal(e.CargoTech, 7, 2); });
    Walk(ShipTypes, LastShipType, [](const TShipType& t) { (void)FormatReal(t.Mass, 7, 2); });
    Walk(Systems, LastSystem, [](const TSystem& s) { (void)FormatReal(s.Number, 7, 0); });
    Walk(Groups, LastGroup, [](const TGroup& g) { (void)FormatReal(g.Ships, 7, 2); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The second half alone as a second report, over what the first left.
    LoadAndRead(text);
    LoadAndRead(text.substr(size / 2));
    return 0;
}
