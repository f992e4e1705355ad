#include "ModelFixture.h"

using starfold::FindLine;
using starfold::SearchLimit;

class FindLineTest : public ModelTest {
protected:
    // Line i holds "line i"; the given texts are appended to the given lines.
    void SetUp() override
    {
        ModelTest::SetUp();
        std::string text;
        for (int i = 0; i < 12; ++i) {
            text += "line " + std::to_string(i);
            if (i == 0 || i == 7)
                text += " Status of Players";
            if (i == 5 || i == 9)
                text += " Your Systems";
            if (i == 8)
                text += " Eight only";
            if (i == 9)
                text += " Nine only";
            if (i == 3)
                text += " your systems";
            text += '\n';
        }
        Use(text);
    }
};

TEST_F(FindLineTest, FirstMatchFromLineOneOn)
{
    EXPECT_EQ(FindLine("Status of Players"), 7); // line 0 is never examined
    EXPECT_EQ(FindLine("line 0"), 0);
    EXPECT_EQ(FindLine("Your Systems"), 5);
    EXPECT_EQ(FindLine("your systems"), 3);
    EXPECT_EQ(FindLine("YOUR SYSTEMS"), 0);
    EXPECT_EQ(FindLine("ne 1"), 1); // anywhere in the line: "line 1", before "line 10"
    EXPECT_EQ(FindLine(""), 0);
}

TEST_F(FindLineTest, StopsAtTheSearchLimit)
{
    SearchLimit = 8;
    EXPECT_EQ(FindLine("Eight only"), 8);
    EXPECT_EQ(FindLine("Nine only"), 0);
    for (int limit : {0, -1}) {
        SearchLimit = limit;
        EXPECT_EQ(FindLine("line"), 0) << limit;
    }
    SearchLimit = 12; // the count: line 12 lies past the end and reads as empty
    EXPECT_EQ(FindLine("line 11"), 11);
    EXPECT_EQ(FindLine("line 12"), 0);
}

TEST_F(ModelTest, FindLineBeforeAnyLoadFindsNothing)
{
    EXPECT_EQ(FindLine("x"), 0);
    EXPECT_EQ(starfold::GetWord(0, 1), "");
}
