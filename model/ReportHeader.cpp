#include "ReportHeader.h"

#include "FindLine.h"
#include "Players.h"
#include "ReportModel.h"
#include "ReportWords.h"

#include <algorithm>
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

void PrepareReport(ReportModel& model)
{
    ExpectSearches(model, FixedSearchTexts());
    model.ReportOptions = TReportOptions{};
    CountLines(model); // with the flags clear: the whole report
    ReadHeader(model);
    if (model.ReportOptions.FullReport)
        CountLines(model);
}

void CountLines(ReportModel& model)
{
    const std::int64_t count = model.Lines->Count();
    model.SearchLimit = count > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(count);
    if (model.ReportOptions.FullReport)
        model.SearchLimit = FindLine(model, kFullReportMarker) - 1;
}

void ReadHeader(ReportModel& model)
{
    const std::int32_t header = FindLine(model, kHeaderMarker);
    model.GameName = GetWord(model, header, 4);
    const std::string_view race = GetWord(model, header, 7);
    model.RaceName = race.substr(0, race.empty() ? 0 : race.size() - 1);
    model.TurnNumber = GetWord(model, header, 9);
    ReadOptions(model);
}

std::int32_t HeaderLine(const ReportModel& model) { return FindLine(model, kHeaderMarker); }

std::vector<std::int32_t> OptionLines(const ReportModel& model)
{
    std::vector<std::int32_t> lines;
    const std::int32_t showOpts = FindLine(model, kShowOptsLine);
    if (showOpts == 0)
        return lines;
    lines.push_back(showOpts);
    for (const OptionInfo& option : kOptionTable) {
        const std::int32_t line
            = option.Flag == &TReportOptions::ShowOpts ? 0 : FindLine(model, option.Text);
        if (line > 0)
            lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

void ReadOptions(ReportModel& model)
{
    if (FindLine(model, kShowOptsLine) == 0)
        return;
    model.ReportOptions.ShowOpts = true;
    for (const OptionInfo& option : kOptionTable) {
        if (option.Flag != &TReportOptions::ShowOpts && FindLine(model, option.Text) > 0)
            model.ReportOptions.*option.Flag = true;
    }
}

void LocateSections(ReportModel& model)
{
    model.OwnShipTypesLine = FindLine(model, kOwnShipTypesHeading) + kRowsBelowHeading;
    model.OwnSystemsLine = FindLine(model, kOwnSystemsHeading) + kRowsBelowHeading;
    model.OwnGroupsLine = FindLine(model, kOwnGroupsHeading) + kRowsBelowHeading;
}

} // namespace starfold
