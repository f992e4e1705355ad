#pragma once
// TEMPORARY stand-in until the real unit lands.
#include "PlayerFigures.h"
namespace starfold::cli {
struct EmpireFigures {
    PlayerFigures players;
    Real planetsSeen = 0, populationSeen = 0, industrySeen = 0, sizeSeen = 0, shipTypes = 0;
};
std::vector<EmpireFigures> ComputeEmpireFigures(const ReportModel& model);
}
