#include "TablesRead.h"

#include "Players.h"
#include "ReportHeader.h"
#include "ReportModel.h"
#include "TableRows.h"

#include <algorithm>
#include <tuple>

namespace starfold {

void NoteTableRead(ReportModel& model, const TableHeading& heading)
{
    model.TablesRead.push_back(heading);
}

std::vector<TableHeading> TablesRead(const ReportModel& model)
{
    std::vector<TableHeading> tables = model.TablesRead;
    // The fixed headings carry the entry -1, so they come first on a line they share.
    const auto key = [](const TableHeading& table) {
        return std::tuple(table.Line, table.Empire, table.Table);
    };
    std::sort(tables.begin(), tables.end(),
        [&key](const TableHeading& a, const TableHeading& b) { return key(a) < key(b); });
    tables.erase(std::unique(tables.begin(), tables.end(),
                     [](const TableHeading& a, const TableHeading& b) { return a.Line == b.Line; }),
        tables.end());
    return tables;
}

std::string HeadingText(const ReportModel& model, const TableHeading& heading)
{
    switch (heading.Table) {
    case HeadedTable::Players:
        return std::string(kPlayersHeading);
    case HeadedTable::OwnShipTypes:
        return std::string(kOwnShipTypesHeading);
    case HeadedTable::OwnSystems:
        return std::string(kOwnSystemsHeading);
    case HeadedTable::OwnGroups:
        return std::string(kOwnGroupsHeading);
    case HeadedTable::EmpireShipTypes:
    case HeadedTable::EmpireSystems:
    case HeadedTable::EmpireGroups:
        break;
    }
    const auto kind = static_cast<std::size_t>(heading.Table)
        - static_cast<std::size_t>(HeadedTable::EmpireShipTypes);
    return std::string(model.Empires[heading.Empire].Name).append(kEmpireHeadings[kind]);
}

} // namespace starfold
