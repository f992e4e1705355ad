#include "RecordIndex.h"

#include "ModelFixture.h"
#include "ReportErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using namespace starfold;

namespace {

const std::string kHeader = "Blind Nebrix game Lantern Report for Quor, Turn 5";

// Two races' systems, a system named as another's number, and groups located by name, by
// number and by a number written otherwise.
const std::string kReport = Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1",
    "Pelt 1 1 1 1", "", "Your Systems", "", "", "Home 3 0 0 1 1 1 1 - 0 0 0",
    "Twin 12 0 0 1 1 1 1 - 0 0 0", "3 40 0 0 1 1 1 1 - 0 0 0", "", "Pelt Systems", "", "",
    "Twin 13 0 0 1 1 1 1 - 0 0 0", "Far 24 0 0 1 1 1 1 - 0 0 0", "", "Your Groups", "", "",
    "1 2 Moth 1 0 0 0 - 0 1 30 - Orbit Home", "2 1 Moth 1 0 0 0 - 0 1 30 - Orbit 3",
    "3 1 Moth 1 0 0 0 - 0 1 30 - Orbit 3.0", "4 1 Moth 1 0 0 0 - 0 1 30 - Orbit 12",
    "5 1 Moth 1 0 0 0 - 0 1 30 - Orbit Twin", "6 1 Moth 1 0 0 0 - 0 1 30 - Orbit 40"});

using Ids = std::vector<std::int32_t>;

// Copies the range a query returns into a vector, so that EXPECT_EQ can compare it with an Ids
// literal.
Ids Indices(RecordIndices indices) { return {indices.begin(), indices.end()}; }

struct GroupsAtCase {
    const char* name;
    std::string system;
    std::string number; // as shown
    // Positions in the list, counted from 0: the row printed as group 5 is 4 here.
    std::vector<std::int32_t> groups;
};

class GroupsAtTest : public ModelTest, public ::testing::WithParamInterface<GroupsAtCase> { };

} // namespace

TEST_P(GroupsAtTest, ListsTheGroupsAtTheNameOrTheShownNumberOnceEachInListOrder)
{
    Load(kReport);
    EXPECT_EQ(
        GroupsAt(CurrentReportModel(), GetParam().system, GetParam().number), GetParam().groups);
}

// The groups of the report orbit Home, 3, 3.0, 12, Twin and 40, at positions 0 to 5. Home with
// number 3 therefore matches position 0 by name and 1 by number, and name 3 with number 40 matches
// 1 and 5. When name and number are both 3, position 1 satisfies both and must still come back
// once.
INSTANTIATE_TEST_SUITE_P(Cases, GroupsAtTest,
    ::testing::Values(GroupsAtCase{"ByNameAndByNumber", "Home", "      3", {0, 1}},
        GroupsAtCase{"NumberTrimmedBothSides", "Nowhere", " 3 ", {1}},
        GroupsAtCase{"NumberIsComparedAsText", "Nowhere", "3.0", {2}},
        GroupsAtCase{"SameNameOtherNumber", "Twin", "     13", {4}},
        GroupsAtCase{"NameAndNumberOfOneGroup", "3", "      3", {1}},
        GroupsAtCase{"NameOfOneNumberOfAnother", "3", "     40", {1, 5}},
        GroupsAtCase{"CaseCounts", "home", "0", {}}),
    CaseName());

TEST_F(ModelTest, GroupsAtASystemUseItsNumberAsTheDialogShowsIt)
{
    Load(kReport);
    // Systems[1] and Systems[3] are both named Twin, so the group orbiting Twin, at position 4, is
    // listed for each of them, while the one orbiting 12 goes to Systems[1] alone. No group orbits
    // Far or 24, which leaves Systems[4] with none.
    EXPECT_EQ(GroupsAt(CurrentReportModel(), Systems[0]), (Ids{0, 1}));
    EXPECT_EQ(GroupsAt(CurrentReportModel(), Systems[1]), (Ids{3, 4}));
    EXPECT_EQ(GroupsAt(CurrentReportModel(), Systems[3]), (Ids{4}));
    EXPECT_EQ(GroupsAt(CurrentReportModel(), Systems[4]), Ids{});
}

TEST_F(ModelTest, OwnedRecordsAreListedInListOrderByTheWholeCaseSensitiveName)
{
    Load(kReport);
    // Positions run on across owners: Quor's three systems come first, so Pelt's begin at 3.
    EXPECT_EQ(Indices(SystemsOwnedBy(CurrentReportModel(), "Quor")), (Ids{0, 1, 2}));
    EXPECT_EQ(Indices(SystemsOwnedBy(CurrentReportModel(), "Pelt")), (Ids{3, 4}));
    EXPECT_EQ(Indices(SystemsOwnedBy(CurrentReportModel(), "quor")), Ids{});
    EXPECT_EQ(Indices(SystemsOwnedBy(CurrentReportModel(), "Quo")), Ids{});
    EXPECT_EQ(SystemOwners(CurrentReportModel()).Texts(),
        (std::vector<std::string_view>{"Quor", "Pelt"}));
    // The report has no ship types table, and an owner without records gets an empty range.
    EXPECT_EQ(Indices(ShipTypesOwnedBy(CurrentReportModel(), "Quor")), Ids{});
}

TEST_F(ModelTest, TheQueriesAnswerForTheReportLoadedLast)
{
    Load(kReport);
    EXPECT_EQ(Indices(SystemsOwnedBy(CurrentReportModel(), "Pelt")), (Ids{3, 4}));
    Load(Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1", "Pelt 1 1 1 1", "",
        "Pelt Systems", "", "", "Near 5 0 0 1 1 1 1 - 0 0 0", "", "Your Groups", "", "",
        "1 2 Moth 1 0 0 0 - 0 1 30 - Orbit 5"}));
    // Near is the sole system now; an index left over from the first load would still answer 3 and
    // 4.
    EXPECT_EQ(Indices(SystemsOwnedBy(CurrentReportModel(), "Pelt")), (Ids{0}));
    EXPECT_EQ(GroupsAt(CurrentReportModel(), Systems[0]), (Ids{0}));
    EXPECT_EQ(GroupsAt(CurrentReportModel(), "Home", "3"), Ids{});
}

TEST_F(ModelTest, TheQueriesOfAHeldReportAnswerForIt)
{
    Load(kReport);
    // Taking the report moves it out of the current model. The two models must not share an index,
    // as Pelt's systems are at 3 and 4 in this one and at 0 in the next.
    const ReportModel held = TakeReportModel();
    Load(Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1", "Pelt 1 1 1 1", "",
        "Pelt Systems", "", "", "Near 5 0 0 1 1 1 1 - 0 0 0", "", "Pelt Ship Types", "", "",
        "Raider 10 2 6 5 0"}));
    EXPECT_EQ(Indices(SystemsOwnedBy(held, "Pelt")), (Ids{3, 4}));
    EXPECT_EQ(Indices(SystemsOwnedBy(held, "Quor")), (Ids{0, 1, 2}));
    EXPECT_EQ(Indices(ShipTypesOwnedBy(held, "Pelt")), Ids{});
    EXPECT_EQ(Indices(SystemsOwnedBy(CurrentReportModel(), "Pelt")), (Ids{0}));
    EXPECT_EQ(Indices(ShipTypesOwnedBy(CurrentReportModel(), "Pelt")), (Ids{0}));
}

TEST_F(ModelTest, AWalkOfQueriedRecordsStopsWhereAWalkOfTheListWould)
{
    Load(kReport);
    // The groups table stops at its second row: the list keeps that row's record beside the
    // first, and its counter the 5 of the report before.
    EXPECT_THROW(
        Load(Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1", "", "Your Groups", "",
            "", "1 2 Moth 1 0 0 0 - 0 1 30 - Orbit Home", "2 x Moth 1 0 0 0 - 0 1 30 - Orbit 3"})),
        ConversionError);
    ASSERT_EQ(Groups.Count(), 2);
    ASSERT_EQ(LastGroup, 5);
    std::vector<double> visited;
    // The query yields position 0 alone, as the second row stopped at x before its location was
    // read. The walk hands over that record and must then still fail, because a plain loop up to
    // counter 5 would ask for position 2 of a list that ends at 1.
    EXPECT_THROW_MSG(WalkRecords(Groups, LastGroup, GroupsAt(CurrentReportModel(), "Home", "3"),
                         [&visited](const TGroup& group) { visited.push_back(group.Ships); }),
        ListIndexError, "List index out of bounds");
    // The value is the ship count of the first group, not a position.
    EXPECT_EQ(visited, std::vector<double>{2});
}

TEST_F(ModelTest, AWalkOfQueriedRecordsEndsAtTheCounter)
{
    // The other race's systems stop at their second row: both stay in the list beyond
    // the counter that the own table set.
    EXPECT_THROW(Load(Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1", "Pelt 1 1 1 1",
                     "", "Your Systems", "", "", "Home 3 0 0 1 1 1 1 - 0 0 0", "", "Pelt Systems",
                     "", "", "Twin 13 0 0 1 1 1 1 - 0 0 0", "Far x 0 0 1 1 1 1 - 0 0 0"})),
        ConversionError);
    ASSERT_EQ(LastSystem, 0);
    // The query ignores the counter and reports both records. It is WalkRecords that drops
    // positions above LastSystem, here 1 and 2 against 0.
    EXPECT_EQ(Indices(SystemsOwnedBy(CurrentReportModel(), "Pelt")), (Ids{1, 2}));
    int visited = 0;
    WalkRecords(Systems, LastSystem, SystemsOwnedBy(CurrentReportModel(), "Pelt"),
        [&visited](const TSystem&) { ++visited; });
    EXPECT_EQ(visited, 0);
}

TEST(TextIndexes, FindEveryRecordOfEachTextInListOrderWhateverTheirNumber)
{
    // 5,000 records of 1,200 texts, runs of one text among scattered ones: the tables grow
    // many times and chains share slots.
    std::vector<std::string> texts;
    // Multiples of 7 get T0, which makes it by far the most frequent text. The others are
    // scattered by the product modulo 1200, and i / 4000 adds 1 from record 4000 on: record 1
    // becomes T719, record 4001 becomes T320. The largest product, 4999 * 7919, stays under 40
    // million and fits an int.
    for (int i = 0; i < 5000; ++i)
        texts.push_back("T" + std::to_string(i % 7 == 0 ? 0 : (i * 7919) % 1200 + i / 4000));
    // Returns a view into texts, so the vector must be complete before the indexes are built and
    // unchanged while they are used.
    const auto textOf = [&texts](std::int64_t i) -> std::string_view {
        return texts[static_cast<std::size_t>(i)];
    };
    const TextIndex byText(static_cast<std::int64_t>(texts.size()), textOf);
    const ChainIndex chained(static_cast<std::int64_t>(texts.size()), textOf);

    std::vector<std::string_view> firsts;
    for (const std::string& text : texts) {
        // A plain linear search collects the texts in order of first appearance, which is the
        // order Texts() must give.
        if (std::find(firsts.begin(), firsts.end(), text) == firsts.end())
            firsts.push_back(text);
    }
    EXPECT_EQ(byText.Texts(), firsts);
    for (const std::string_view text : firsts) {
        Ids expected;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] == text)
                expected.push_back(static_cast<std::int32_t>(i));
        }
        EXPECT_EQ(Indices(byText.Find(text)), expected) << text;
        // The chained index is handed a comparison to confirm its candidates, since a chain can
        // also hold positions of other texts.
        EXPECT_EQ(chained.Find(text, [&](std::int32_t i) { return textOf(i) == text; }), expected)
            << text;
    }
    // The generator appends nothing but digits to T, so this text cannot occur.
    EXPECT_EQ(Indices(byText.Find("T1200x")), Ids{});
    EXPECT_EQ(chained.Find("T1200x", [&](std::int32_t i) { return textOf(i) == "T1200x"; }), Ids{});
    EXPECT_EQ(Indices(TextIndex().Find("T0")), Ids{});
    // The predicate accepts whatever it is given; the empty result shows that an empty index
    // offers it no match.
    EXPECT_EQ(ChainIndex().Find("T0", [](std::int32_t) { return true; }), Ids{});
}

TEST_F(ModelTest, TheGroupsAtEachSystemAreTheGroupsAtItOneByOne)
{
    // Every system of the fixture, a list with a name repeated after the groups' own and a group
    // of no location, and the example turns and a report of hostile names.
    std::vector<std::string> reports{kReport,
        Report({kHeader, "Status of Players", "", "", "Quor 1 1 1 1", "", "Your Groups", "", "",
            "1 2 Moth 1 0 0 0 - 0 1 30 - Orbit 7", "2 1 Moth 1 0 0 0 - 0 1 30 - Orbit 7 ",
            "3 1 Moth 1 0 0 0 - 0 1 30 - Orbit", "", "Your Systems", "", "",
            "7 7 0 0 1 1 1 1 - 0 0 0", "7 8 0 0 1 1 1 1 - 0 0 0", "8 7 0 0 1 1 1 1 - 0 0 0"})};
    for (const char* file :
        {STARFOLD_EXAMPLES_DIR "/turn13.txt", STARFOLD_TEST_DATA_DIR "/ally-selmari-13.txt",
            STARFOLD_TEST_DATA_DIR "/digest-hostile.txt",
            STARFOLD_TEST_DATA_DIR "/browse-tarn.txt"}) {
        std::ifstream in(file, std::ios::binary);
        reports.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(reports.back().empty()) << file;
    }
    for (const std::string& report : reports) {
        Load(report);
        const ReportModel& model = CurrentReportModel();
        const GroupsBySystem each = GroupsAtEachSystem(model);
        ASSERT_GT(model.Systems.Count(), 0);
        for (std::int64_t s = 0; s < model.Systems.Count(); ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(Indices(each.At(s)), GroupsAt(model, model.Systems[s]));
        }
    }
}
