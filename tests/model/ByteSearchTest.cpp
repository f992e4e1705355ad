#include "ByteSearch.h"

#include "TestCases.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

// Both searches, the C library's where it has one and the portable one, against the plain
// search of std::string_view.
std::ptrdiff_t Found(const char* hit, std::string_view text)
{
    return hit == nullptr ? -1 : hit - text.data();
}

std::ptrdiff_t Plain(std::string_view text, std::string_view needle)
{
    const std::size_t at = text.find(needle);
    return at == std::string_view::npos ? -1 : static_cast<std::ptrdiff_t>(at);
}

void ExpectFindsAsThePlainSearch(std::string_view text, std::string_view needle)
{
    const std::ptrdiff_t expected = Plain(text, needle);
    EXPECT_EQ(Found(starfold::FindBytes(text.data(), text.size(), needle), text), expected);
    EXPECT_EQ(Found(starfold::PortableFindBytes(text.data(), text.size(), needle), text), expected);
}

} // namespace

struct ByteSearchCase {
    const char* name;
    std::string text;
    std::string needle;
};

namespace {

class FindBytesCases : public ::testing::TestWithParam<ByteSearchCase> { };

} // namespace

TEST_P(FindBytesCases, FindsTheFirstOccurrence)
{
    ExpectFindsAsThePlainSearch(GetParam().text, GetParam().needle);
}

// Lengths on both sides of a 16-byte block; matches at the first and the last place a match
// can begin; near matches that differ in one middle byte; NUL and high bytes.
INSTANTIATE_TEST_SUITE_P(Texts, FindBytesCases,
    ::testing::Values(ByteSearchCase{"EmptyNeedle", "abc", ""},
        ByteSearchCase{"EmptyText", "", "a"}, ByteSearchCase{"NeedleLongerThanText", "ab", "abc"},
        ByteSearchCase{"WholeText", "Status of Players", "Status of Players"},
        ByteSearchCase{"OneByteAtTheEnd", std::string(40, 'x') + "y", "y"},
        ByteSearchCase{"AtTheFirstPlace", "Your Groups" + std::string(30, '.'), "Your"},
        ByteSearchCase{"AtTheLastPlace", std::string(31, '.') + "Groups", "Groups"},
        ByteSearchCase{
            "AcrossABlockEdge", std::string(14, '.') + "Planets" + std::string(20, '.'), "Planets"},
        ByteSearchCase{"NearMatchesFirst", "Plxnets Planxts Planets", "Planets"},
        ByteSearchCase{"EndsMatchButNotTheMiddle", std::string(64, '.') + "Sxxxxxxs", "Systems"},
        ByteSearchCase{"Absent", std::string(100, 'a'), "b"},
        ByteSearchCase{"NulAndHighBytes", std::string("a\0\xe9\xff\0b\xe9\xff\0", 9),
            std::string("\xe9\xff\0", 3)}),
    CaseName());

TEST(FindBytes, RandomTextsFindAsThePlainSearch)
{
    // A small alphabet, so that near matches are many; needles cut from the text and made up.
    std::mt19937 random(33);
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 200, '\0');
        for (char& c : text)
            c = "ab\xe0"[random() % 3];
        std::string needle(1 + random() % 12, '\0');
        if (round % 2 == 0 && needle.size() <= text.size())
            needle = text.substr(random() % (text.size() - needle.size() + 1), needle.size());
        else
            for (char& c : needle)
                c = "ab\xe0"[random() % 3];
        SCOPED_TRACE(::testing::Message() << "round " << round);
        ExpectFindsAsThePlainSearch(text, needle);
    }
}

TEST(FindBytes, AHostileTextOfNearMatchesStillFindsTheMatch)
{
    // Every place matches the needle's first and last bytes and all but one of the rest: past
    // its budget the search goes on by Boyer-Moore, which finds the match at the very end.
    const std::string needle = std::string(300, 'a') + "ba";
    for (const std::string& text :
        {std::string(200'000, 'a') + needle, std::string(200'000, 'a'), needle + "x"}) {
        ExpectFindsAsThePlainSearch(text, needle);
    }
}

TEST(FindByte, FindsTheFirstAndTheLastOccurrence)
{
    std::mt19937 random(5);
    const auto offset = [](std::size_t at) {
        return at == std::string::npos ? std::ptrdiff_t{-1} : static_cast<std::ptrdiff_t>(at);
    };
    for (int round = 0; round < 500; ++round) {
        std::string text(random() % 70, '\0');
        for (char& c : text)
            c = "xy\0\xff"[random() % 4];
        for (const char byte : {'x', '\0', '\xff', 'z'}) {
            const std::ptrdiff_t first = offset(text.find(byte));
            const std::ptrdiff_t last = offset(text.rfind(byte));
            SCOPED_TRACE(::testing::Message() << "round " << round << " byte " << int(byte));
            EXPECT_EQ(Found(starfold::FindByte(text.data(), text.size(), byte), text), first);
            EXPECT_EQ(
                Found(starfold::PortableFindByte(text.data(), text.size(), byte), text), first);
            EXPECT_EQ(Found(starfold::FindLastByte(text.data(), text.size(), byte), text), last);
            EXPECT_EQ(
                Found(starfold::PortableFindLastByte(text.data(), text.size(), byte), text), last);
        }
    }
}
