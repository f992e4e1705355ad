#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace starfold::bench {

// How large a generated report is: the player's race plus `races - 1` other races, each with
// its own ship type, system and group tables, then the uninhabited and unknown systems. A
// table of no rows is left out, heading and all.
struct ReportShape {
    int races = 20;
    // How many races, from the first, have tables of their own (all when negative).
    int tableRaces = -1;
    int shipTypesPerRace = 630;
    int systemsPerRace = 11600;
    int groupsPerRace = 13700;
    int uninhabitedSystems = 20000;
    int unknownSystems = 20000;
};

// The names of the races, the player's own first; every name is distinct and none is a
// substring of another's heading.
std::vector<std::string> RaceNames(int races);

// A shape of about 17 MB whatever the count of races: every race has a players row; the first
// 5,000 at most have tables, among which the rows are shared out. From 100 to 50,000 races
// the size stays, while the count of headings the load looks for grows with the races.
ReportShape SameSizeShape(int races);

// A report of the players table alone: `races` rows and no other table.
ReportShape PlayersOnlyShape(int races);

// The turn of the first generated report of a series.
inline constexpr int kFirstTurn = 40;

// A synthetic but well-formed turn report of the given shape, laid out as the game writes
// one: header, option block, players table, then the ship type, system and group tables.
// A later turn is the first one played on, turn by turn, as players play (PlayTurn: figures
// that grow, planets that change hands, groups that move, ship types that come and go), so
// that the turns of one shape form a series. The same shape and turn always give the same
// bytes.
std::string GenerateReport(const ReportShape& shape, int turn = kFirstTurn);

// The report of the same galaxy and turn that an ally receives: race `ally` (an index of
// RaceNames, from 1 and below the races with tables) in place of the player's race, laid out
// the same way. Its own tables hold what the player's report shows of it (every system the
// player sees, every group and ship type) with the fields only an owner sees; it sees what
// lies within a radius of its systems and groups, so some of the player's systems are
// unknown to it and many of those the player lists as unknown are known. The radius leaves
// about a twentieth of the galaxy out of sight whatever the shape, so the ally's report is
// about as large as the player's. What the player's report never shows (those fields, what
// the player's unknown systems hold) is the same every turn and leaves the player's report
// as GenerateReport writes it.
std::string GenerateAllyReport(const ReportShape& shape, int turn, int ally);

} // namespace starfold::bench
