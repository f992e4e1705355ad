#pragma once
// TEMPORARY stand-in until the real unit lands.
#include "ReportModel.h"
#include <array>
#include <optional>
#include <string_view>
#include <vector>
namespace starfold::cli {
struct PlayerFigures {
    std::optional<Real> Population, Industry, Planets, Votes;
    std::optional<ReportText> Relation;
};
std::vector<PlayerFigures> ReadPlayerFigures(const ReportModel& model);
}
