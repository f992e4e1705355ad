#include "HeaderColumns.h"

#include "ReportModel.h"

#include <algorithm>

namespace starfold {

// Not yet read: every value empty.

std::vector<GroupColumns> ReadGroupColumns(const ReportModel& model)
{
    return std::vector<GroupColumns>(static_cast<std::size_t>(std::max(model.LastGroup + 1, 0)));
}

std::vector<ShipTypeColumns> ReadShipTypeColumns(const ReportModel& model)
{
    return std::vector<ShipTypeColumns>(
        static_cast<std::size_t>(std::max(model.LastShipType + 1, 0)));
}

} // namespace starfold
