#pragma once

#include "RecordFields.h"
#include "RecordTypes.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The players table's own figures beyond the four levels its parser reads: the columns its
// header line names, read on demand from the model's lines.

namespace starfold {

struct ReportModel;

// The count of the players' own figures.
inline constexpr std::size_t kPlayerFigureCount = 5;

// What the players table says of one race beyond its four levels; empty where the report
// does not give it. Written holds each figure's word as the report writes it (`0.90`), by the
// figure's place in kPlayerFigures: empty where the figure is.
struct PlayerFigures {
    std::optional<Real> Population, Industry, Planets, Votes;
    std::optional<ReportText> Relation;
    std::array<ReportText, kPlayerFigureCount> Written{};
};

// One figure of PlayerFigures: its name as the outputs write it, the header's word that names
// its column, what it holds, and its member: exactly one of Number and Text is set, Text
// exactly when Kind is FieldKind::Text.
struct PlayerFigure {
    std::string_view Name;
    std::string_view HeaderWord;
    FieldKind Kind = FieldKind::Figure;
    std::optional<Real> PlayerFigures::*Number = nullptr;
    std::optional<ReportText> PlayerFigures::*Text = nullptr;
};

// The figures in the order the outputs list them.
inline constexpr std::array<PlayerFigure, kPlayerFigureCount> kPlayerFigures{{
    {"Population", "P", FieldKind::Figure, &PlayerFigures::Population, nullptr},
    {"Industry", "I", FieldKind::Figure, &PlayerFigures::Industry, nullptr},
    {"Planets", "#", FieldKind::Count, &PlayerFigures::Planets, nullptr},
    {"Relation", "R", FieldKind::Text, nullptr, &PlayerFigures::Relation},
    {"Votes", "VOTES", FieldKind::Figure, &PlayerFigures::Votes, nullptr},
}};

constexpr bool KindsAgree(const std::array<PlayerFigure, kPlayerFigureCount>& figures)
{
    for (const PlayerFigure& figure : figures) {
        if ((figure.Kind == FieldKind::Text) != (figure.Text != nullptr)
            || (figure.Text != nullptr) == (figure.Number != nullptr))
            return false;
    }
    return true;
}
static_assert(KindsAgree(kPlayerFigures));

// By index in model.Empires, 0 to model.LastEmpire; the pseudo-empires' entries are empty.
// Reads the words of model.Lines: the columns named by the header line just above the table's
// first row (the figures' header words), at the same word number in each row. A missing word,
// a word that is no number where a number stands, or a header that does not name the column
// (or names it twice) leaves that figure empty. Never throws a report error; the texts view
// model.Lines.
std::vector<PlayerFigures> ReadPlayerFigures(const ReportModel& model);

} // namespace starfold
