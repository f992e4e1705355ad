#include "ReportHeader.h"

#include "ReportLines.h"

namespace starfold {

void PrepareReport()
{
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
        SearchLimit = FindLine("Full Report on System") - 1;
}

void ReadHeader()
{
    const std::int32_t header = FindLine("Blind Nebrix game");
    GameName = GetWord(header, 4);
    const std::string_view race = GetWord(header, 7);
    RaceName = race.substr(0, race.empty() ? 0 : race.size() - 1);
    TurnNumber = GetWord(header, 9);
    ReadOptions();
}

void ReadOptions()
{
    if (FindLine("Showopts         on") == 0)
        return;
    ReportOptions.ShowOpts = true;
    for (const OptionInfo& option : kOptionTable) {
        if (option.Flag != &TReportOptions::ShowOpts && FindLine(option.Text) > 0)
            ReportOptions.*option.Flag = true;
    }
}

void LocateSections()
{
    OwnShipTypesLine = FindLine("Your Ship Types") + kRowsBelowHeading;
    OwnSystemsLine = FindLine("Your Systems") + kRowsBelowHeading;
    OwnGroupsLine = FindLine("Your Groups") + kRowsBelowHeading;
}

} // namespace starfold
