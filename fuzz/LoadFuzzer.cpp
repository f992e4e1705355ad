// Fuzz target of the load: any bytes as a report, loaded twice in a row as a user would open
// two files, then every list walked as the dialogs walk it. Only the model's own errors may
// come out, and a walk stops exactly when a counter lies beyond its list; anything else (a
// crash, a sanitizer report, another exception) is a finding.
#include "FuzzSupport.h"

#include "ReportErrors.h"

namespace {

using namespace starfold;

template <typename T, typename Show>
void Walk(const RecordList<T>& list, std::int32_t last, Show show)
{
    std::int32_t i = 0;
    try {
        for (; i <= last; ++i)
            (void)show(list[i]);
    } catch (const ListIndexError&) {
        fuzz::Check(i == list.Count() && fuzz::WalkStops(list.Count(), last),
            "a walk stopped inside its list");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ForEachLoad(fuzz::BytesOf(data, size), [](const std::optional<std::string>&) {
        Walk(Empires, LastEmpire, [](const TEmpire& e) { return FormatReal(e.CargoTech, 7, 2); });
        Walk(ShipTypes, LastShipType, [](const TShipType& t) { return FormatReal(t.Mass, 7, 2); });
        Walk(Systems, LastSystem, [](const TSystem& s) { return FormatReal(s.Number, 7, 0); });
        Walk(Groups, LastGroup, [](const TGroup& g) { return FormatReal(g.Ships, 7, 2); });
    });
    return 0;
}
