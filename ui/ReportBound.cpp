#include "ReportBound.h"

#include "ReportModel.h"

#include <algorithm>
#include <vector>

namespace {

// Every part alive, in the order of its creation.
std::vector<ReportBound*>& Bound()
{
    static std::vector<ReportBound*> bound;
    return bound;
}

} // namespace

void DetachReportBound()
{
    // Detaching creates and ends no part; the list is taken whole in case one does.
    const std::vector<ReportBound*> bound = std::exchange(Bound(), {});
    for (ReportBound* part : bound)
        part->Detach();
}

ReportBound::ReportBound()
{
    static const bool watching = [] {
        starfold::WatchReport(DetachReportBound);
        return true;
    }();
    static_cast<void>(watching);
    Bound().push_back(this);
}

ReportBound::~ReportBound() { std::erase(Bound(), this); }
