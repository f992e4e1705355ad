// starfold-generate-turn FILE [TURN [RACES]]: writes the generated report of about 17 MB and
// 80,000 systems (100 races, or RACES) to FILE, as turn TURN (40 by default), for the
// benchmarks of the command-line program over a series of turns (scripts/bench-digest). The
// turns after 40 are played on from it: consecutive TURNs of one RACES form a series.

#include "GenerateReport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4) {
        std::fputs("usage: starfold-generate-turn FILE [TURN [RACES]]\n", stderr);
        return 2;
    }
    const int turn = argc >= 3 ? std::atoi(argv[2]) : starfold::bench::kFirstTurn;
    const int races = argc == 4 ? std::atoi(argv[3]) : 100;
    if (races < 1) {
        std::fputs("starfold-generate-turn: RACES must be a whole number of at least 1\n", stderr);
        return 2;
    }
    if (turn < 1) {
        std::fputs("starfold-generate-turn: TURN must be a whole number of at least 1\n", stderr);
        return 2;
    }
    const std::string report
        = starfold::bench::GenerateReport(starfold::bench::SameSizeShape(races), turn);
    std::ofstream out(argv[1], std::ios::binary);
    out << report;
    return out ? 0 : 1;
}
