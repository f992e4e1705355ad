// starfold-generate-turn FILE [TURN [RACES]]: writes the generated report of about 17 MB and
// 80,000 systems (100 races, or RACES) to FILE, as turn TURN (40 by default), for the
// benchmarks of the command-line program over a series of turns (scripts/bench-digest).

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
    const int races = argc == 4 ? std::atoi(argv[3]) : 100;
    if (races < 1) {
        std::fputs("starfold-generate-turn: RACES must be a whole number of at least 1\n", stderr);
        return 2;
    }
    std::string report = starfold::bench::GenerateReport(starfold::bench::SameSizeShape(races));
    if (argc >= 3) {
        const std::string turn = ", Turn 40 ";
        const std::size_t at = report.find(turn);
        if (at != std::string::npos)
            report.replace(at, turn.size(), ", Turn " + std::string(argv[2]) + ' ');
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << report;
    return out ? 0 : 1;
}
