#pragma once

#include "RecordTypes.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// What the players table says of one race beyond its four levels; empty where the report
// does not give it.
struct PlayerFigures {
    std::optional<Real> Population, Industry, Planets, Votes;
    std::optional<ReportText> Relation;
};

// The names of the figures, in the order the history writes them.
inline constexpr std::array<std::string_view, 5> kPlayerFigureNames{
    "Population", "Industry", "Planets", "Relation", "Votes"};

// By index in model.Empires, 0 to model.LastEmpire; the pseudo-empires' entries are empty.
// Reads the words of model.Lines: the columns named by the header line just above the table's
// first row (P, I, #, R, VOTES), at the same word number in each row. A missing word, a word
// that is no number where a number stands, or a header that does not name the column leaves
// that figure empty. Never throws a report error; the texts view model.Lines.
std::vector<PlayerFigures> ReadPlayerFigures(const ReportModel& model);

} // namespace starfold::outputs
