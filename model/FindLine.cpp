#include "FindLine.h"

#include "ReportModel.h"

#include <optional>

namespace starfold {

namespace {

    // Over a report where announced searches would read fewer bytes than this, the plain scans
    // cost less than building the memo's automaton.
    constexpr std::size_t kPlainSearchBytes = std::size_t{1} << 20;

    // The plain scan: lines 1 to SearchLimit, both included; line 0 is never examined.
    std::int32_t ScanLines(const ReportModel& model, std::string_view text)
    {
        const std::int64_t found = model.Lines->Find(text, 1, model.SearchLimit);
        return found < 1 ? 0 : static_cast<std::int32_t>(found);
    }

} // namespace

std::int32_t FindLine(const ReportModel& model, std::string_view text)
{
    if (const std::optional<std::int32_t> found = model.Searches.FindLine(text, model.SearchLimit))
        return *found;
    return ScanLines(model, text);
}

std::int32_t FindLine(std::string_view text) { return FindLine(CurrentReportModel(), text); }

void ExpectSearches(ReportModel& model, const std::vector<std::string>& texts)
{
    if (texts.size() * model.Lines->Text().size() > kPlainSearchBytes)
        model.Searches.Learn(*model.Lines, texts);
}

void ExpectSuffixedSearches(ReportModel& model, const std::vector<std::string_view>& names,
    const std::vector<std::string_view>& suffixes)
{
    if (model.Searches.LearnSuffixed(*model.Lines, names, suffixes))
        return;
    // The memo declined the names' pass: it learns the texts themselves.
    std::vector<std::string> texts;
    texts.reserve(names.size() * suffixes.size());
    for (const std::string_view name : names) {
        for (const std::string_view suffix : suffixes)
            texts.push_back(std::string(name).append(suffix));
    }
    ExpectSearches(model, texts);
}

std::int32_t FindSuffixedLine(const ReportModel& model, std::size_t index, std::string_view name,
    std::size_t suffixIndex, std::string_view suffix)
{
    if (const std::optional<std::int32_t> found
        = model.Searches.FindSuffixed(index, name, suffixIndex, model.SearchLimit))
        return *found;
    return FindLine(model, std::string(name).append(suffix));
}

} // namespace starfold
