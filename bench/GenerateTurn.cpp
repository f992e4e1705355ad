// starfold-generate-turn FILE [TURN [RACES]] [--ally K]: writes the generated report of about
// 17 MB and 80,000 systems (100 races, or RACES) to FILE, as turn TURN (40 by default), for the
// benchmarks of the command-line program over a series of turns (scripts/bench-digest). The
// turns after 40 are played on from it: consecutive TURNs of one RACES form a series.
//
// With --ally K the report is the one the K-th race after the player's (K = 1 or 2 for the
// digest's allies) receives of the same galaxy and turn: the player's race and its groups near
// the ally among the other races' tables, most of the systems the player does not know known,
// some that the player knows not; about as large as the player's report. Without --ally the
// bytes are the player's report's, as they always were.

#include "GenerateReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fputs("usage: starfold-generate-turn FILE [TURN [RACES]] [--ally K]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<const char*> positional;
    int ally = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ally") == 0) {
            if (i + 1 == argc || ally != 0)
                return Usage();
            ally = std::atoi(argv[++i]);
            if (ally < 1) {
                std::fputs(
                    "starfold-generate-turn: K must be a whole number of at least 1\n", stderr);
                return 2;
            }
        } else {
            positional.push_back(argv[i]);
        }
    }
    if (positional.empty() || positional.size() > 3)
        return Usage();
    const int turn
        = positional.size() >= 2 ? std::atoi(positional[1]) : starfold::bench::kFirstTurn;
    const int races = positional.size() == 3 ? std::atoi(positional[2]) : 100;
    if (races < 1) {
        std::fputs("starfold-generate-turn: RACES must be a whole number of at least 1\n", stderr);
        return 2;
    }
    if (turn < 1) {
        std::fputs("starfold-generate-turn: TURN must be a whole number of at least 1\n", stderr);
        return 2;
    }
    const starfold::bench::ReportShape shape = starfold::bench::SameSizeShape(races);
    if (ally >= std::min(races, shape.tableRaces)) {
        std::fputs("starfold-generate-turn: K must be below RACES (and 5,000)\n", stderr);
        return 2;
    }
    const std::string report = ally == 0 ? starfold::bench::GenerateReport(shape, turn)
                                         : starfold::bench::GenerateAllyReport(shape, turn, ally);
    std::ofstream out(positional[0], std::ios::binary);
    out << report;
    return out ? 0 : 1;
}
