#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The one search of the report: the first line among 1 to SearchLimit that holds a text. It
// answers from the report's search memo where a batch the load announced taught it, and by a
// plain scan of the lines otherwise; the answer is the plain scan's either way.

namespace starfold {

struct ReportModel;

// Index of the first line among 1 to model.SearchLimit of `model` that contains text; 0 when
// none does (and always for an empty text).
std::int32_t FindLine(const ReportModel& model, std::string_view text);
// Of the current report.
std::int32_t FindLine(std::string_view text);

// Announces texts a load is about to search for in `model`: over a large report FindLine
// learns them all in one pass over the lines.
void ExpectSearches(ReportModel& model, const std::vector<std::string>& texts);

// Announces the searches for "<name><suffix>" in `model`, for every name of `names` (by its
// index) and every suffix of `suffixes`.
void ExpectSuffixedSearches(ReportModel& model, const std::vector<std::string_view>& names,
    const std::vector<std::string_view>& suffixes);

// FindLine(model, name + suffix), where name is entry `index` of the names last announced in
// `model` and `suffix` entry `suffixIndex` of the suffixes (the index lets the memo answer it).
std::int32_t FindSuffixedLine(const ReportModel& model, std::size_t index, std::string_view name,
    std::size_t suffixIndex, std::string_view suffix);

} // namespace starfold
