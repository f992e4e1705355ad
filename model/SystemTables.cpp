#include "SystemTables.h"

#include "Records.h"
#include "ReportHeader.h"
#include "TableRows.h"

namespace starfold {

namespace {

    enum class SystemRows { Race, Uninhabited, Unknown };

    // Reads one system table; each row's Owner first, then its words in increasing order.
    void ReadSystemTable(std::int64_t first, const std::string& owner, SystemRows kind)
    {
        ForEachTableRow(first, [&](std::int64_t row) {
            TSystem& system = Systems.Add();
            system.Owner = owner;
            switch (kind) {
            case SystemRows::Race:
                system.Name = GetWord(row, 1);
                system.Number = ParseReal(GetWord(row, 2));
                system.X = ParseReal(GetWord(row, 3));
                system.Y = ParseReal(GetWord(row, 4));
                system.Size = ParseReal(GetWord(row, 5));
                system.Population = ParseReal(GetWord(row, 6));
                system.Industry = ParseReal(GetWord(row, 7));
                system.Resources = ParseReal(GetWord(row, 8));
                system.Production = GetWord(row, 9);
                system.Colonists = ParseReal(GetWord(row, 10));
                system.Capital = ParseReal(GetWord(row, 11));
                system.Material = ParseReal(GetWord(row, 12));
                break;
            case SystemRows::Uninhabited:
                system.Name = GetWord(row, 1);
                system.Number = ParseReal(GetWord(row, 2));
                system.X = ParseReal(GetWord(row, 3));
                system.Y = ParseReal(GetWord(row, 4));
                system.Size = ParseReal(GetWord(row, 5));
                system.Resources = ParseReal(GetWord(row, 6));
                break;
            case SystemRows::Unknown:
                // The planet's number is its name too.
                system.Name = GetWord(row, 1);
                system.Number = ParseReal(GetWord(row, 1));
                system.X = ParseReal(GetWord(row, 2));
                system.Y = ParseReal(GetWord(row, 3));
                break;
            }
        });
        LastSystem = LastIndexOf(Systems.Count());
    }

    // Reads the table under `heading` once per entry of Empires named `owner`.
    void ParsePseudoEmpireSystems(const std::string& owner, std::string_view heading)
    {
        for (std::int32_t e = 0; e <= LastEmpire; ++e) {
            if (Empires[e].Name != owner)
                continue;
            const std::int32_t found = FindLine(heading);
            if (found > 0)
                ReadSystemTable(std::int64_t{found} + 3, owner,
                    owner == "Unknown" ? SystemRows::Unknown : SystemRows::Uninhabited);
        }
    }

} // namespace

void ParseOwnSystems()
{
    Systems = {};
    if (OwnSystemsLine > 3)
        ReadSystemTable(OwnSystemsLine, RaceName, SystemRows::Race);
    LastSystem = LastIndexOf(Systems.Count());
}

void ParseOtherSystems()
{
    for (std::int32_t e = 0; e <= LastEmpire; ++e) {
        const std::string owner = Empires[e].Name;
        if (owner == RaceName || owner == "Uninhabited" || owner == "Unknown")
            continue;
        const std::int32_t found = FindLine(owner + " Systems");
        if (found > 0)
            ReadSystemTable(std::int64_t{found} + 3, owner, SystemRows::Race);
    }
}

void ParseUninhabitedSystems() { ParsePseudoEmpireSystems("Uninhabited", "Uninhabited Systems"); }

void ParseUnknownSystems() { ParsePseudoEmpireSystems("Unknown", "Unknown Systems"); }

} // namespace starfold
