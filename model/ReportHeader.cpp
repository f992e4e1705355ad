#include "ReportHeader.h"

#include "FindLine.h"
#include "Players.h"
#include "ReportLines.h"
#include "ReportWords.h"

#include <string>
#include <string_view>
#include <vector>

namespace starfold {

namespace {

    constexpr std::string_view kFullReportMarker = "Full Report on System";
    constexpr std::string_view kHeaderMarker = "Blind Nebrix game";
    constexpr std::string_view kShowOptsLine = "Showopts         on";

    // Every text a load searches for before it knows the races.
    std::vector<std::string> FixedSearchTexts()
    {
        std::vector<std::string> texts{std::string(kFullReportMarker), std::string(kHeaderMarker),
            std::string(kShowOptsLine), std::string(kOwnShipTypesHeading),
            std::string(kOwnSystemsHeading), std::string(kOwnGroupsHeading),
            std::string(kPlayersHeading)};
        for (const OptionInfo& option : kOptionTable)
            texts.emplace_back(option.Text);
        return texts;
    }

} // namespace

void PrepareReport()
{
    ExpectSearches(FixedSearchTexts());
    ReportOptions = TReportOptions{};
    CountLines(); // with the flags clear: the whole report
    ReadHeader();
    if (ReportOptions.FullReport)
        CountLines();
}

void CountLines()
{
    const std::int64_t count = ReportLines().Count();
    SearchLimit = count > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(count);
    if (ReportOptions.FullReport)
        SearchLimit = FindLine(kFullReportMarker) - 1;
}

void ReadHeader()
{
    const std::int32_t header = FindLine(kHeaderMarker);
    GameName = GetWord(header, 4);
    const std::string_view race = GetWord(header, 7);
    RaceName = race.substr(0, race.empty() ? 0 : race.size() - 1);
    TurnNumber = GetWord(header, 9);
    ReadOptions();
}

void ReadOptions()
{
    if (FindLine(kShowOptsLine) == 0)
        return;
    ReportOptions.ShowOpts = true;
    for (const OptionInfo& option : kOptionTable) {
        if (option.Flag != &TReportOptions::ShowOpts && FindLine(option.Text) > 0)
            ReportOptions.*option.Flag = true;
    }
}

void LocateSections()
{
    OwnShipTypesLine = FindLine(kOwnShipTypesHeading) + kRowsBelowHeading;
    OwnSystemsLine = FindLine(kOwnSystemsHeading) + kRowsBelowHeading;
    OwnGroupsLine = FindLine(kOwnGroupsHeading) + kRowsBelowHeading;
}

} // namespace starfold
