#include "MapGeometry.h"

#include "ModelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace starfold;

namespace {

// The owners as "name count" texts, to compare at a glance.
std::vector<std::string> Owners(const outputs::SystemOwnership& owned)
{
    std::vector<std::string> texts;
    for (const outputs::MapOwner& owner : owned.owners)
        texts.push_back(std::string(owner.owner) + ' ' + std::to_string(owner.systems));
    return texts;
}

} // namespace

TEST_F(ModelTest, OwnersOfSystemsGivesTheOwnersInTheOrderOfTheirFirstSystemAndEachSystemsOwner)
{
    Load(Report({"Blind Nebrix game Lantern Report for Quor, Turn 5", "", "Status of Players", "",
        "N  D  W  S  C", "Quor  1  1  1  1", "Pelt  1  1  1  1", "", "Pelt Systems", "",
        "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT",
        "Ridge  7  30  40  120  60  20  1  -  0  0  0", "", "Your Systems", "",
        "N  #  X  Y  S  P  I  R  Prod  COL  CAP  MAT",
        "Home  3  10  20  800  640  300  5  Drive  1  0  2",
        "Spire  8  50  50  100  10  10  1  Drive  0  0  0", "", "Unknown Systems", "", "#  X  Y",
        "5  12  20", "", "End of report."}));
    ReportModel model = TakeReportModel();
    std::vector<std::string> names;
    for (std::int64_t i = 0; i <= model.LastSystem; ++i)
        names.push_back(std::string(model.Systems[i].Owner));
    ASSERT_EQ(names, (std::vector<std::string>{"Quor", "Quor", "Pelt", "Unknown"}));

    const outputs::SystemOwnership owned = outputs::OwnersOfSystems(model);
    EXPECT_EQ(Owners(owned), (std::vector<std::string>{"Quor 2", "Pelt 1", "Unknown 1"}));
    EXPECT_EQ(owned.ownerOf, (std::vector<std::size_t>{0, 0, 1, 2}));
    EXPECT_EQ(outputs::MapOwners(model).size(), owned.owners.size());

    // A load stopped after three systems: the systems beyond the counter own nothing.
    model.LastSystem = 2;
    const outputs::SystemOwnership stopped = outputs::OwnersOfSystems(model);
    EXPECT_EQ(Owners(stopped), (std::vector<std::string>{"Quor 2", "Pelt 1"}));
    EXPECT_EQ(stopped.ownerOf, (std::vector<std::size_t>{0, 0, 1}));
}
