/*
 * Builds synthetic turn reports in memory for benchmarks, with rows filled from a seeded number
 * generator. A ReportShape sets the counts: two functions here compute shapes for particular
 * loads, and GenerateReport turns one into text, appending every part to a single string. Race
 * names are made once and used for both the players rows and the table headings. The tables come
 * in a fixed order because group rows refer back to ship types and planet numbers written before
 * them. Race 0 is the player, whose ship type and group tables have more columns than the others'.
 */
#include "GenerateReport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace starfold::bench {

namespace {

    // A small deterministic generator: the same shape gives the same report everywhere.
    class Numbers {
    public:
        // The splitmix64 step: the state moves on by an odd constant and a mixed copy of it is
        // returned. Unsigned wrap-around is intended, and because the constant is odd the state
        // runs through all 64-bit values before it repeats.
        std::uint64_t Next()
        {
            m_state += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = m_state;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return z ^ (z >> 31);
        }

        // A value in [low, high), in hundredths.
        double Real(double low, double high)
        {
            // Real(1, 9) has 800 steps and so gives 1.00 to 8.99. The range must span at least one
            // hundredth, or the modulo below would divide by zero.
            const auto steps = static_cast<std::uint64_t>((high - low) * 100);
            return low + static_cast<double>(Next() % steps) / 100;
        }

        // The upper bound is excluded: Integer(0, 5) gives 0 to 4. `high` must be greater than
        // `low`, as the difference is the divisor.
        int Integer(int low, int high) { return low + static_cast<int>(Next() % (high - low)); }

    private:
        // A fixed start value; each GenerateReport call makes its own Numbers, so one report does
        // not affect the next.
        std::uint64_t m_state = 12;
    };

    // printf into the report; the formats below are all our own.
    template <typename... Args> void Line(std::string& out, const char* format, Args... args)
    {
        // A formatted line must fit in 255 characters: snprintf returns the length the full text
        // would need, and that count is what gets appended. A new format or a longer name has to
        // stay within it.
        char buffer[256];
        const int n = std::snprintf(buffer, sizeof buffer, format, args...);
        out.append(buffer, static_cast<std::size_t>(n));
        out += '\n';
    }

    // The text before it has to end in a newline, so that the title follows two blank lines; one
    // more blank line parts it from the column line.
    void Heading(std::string& out, const std::string& text, const char* columns)
    {
        out += "\n\n                    ";
        out += text;
        out += "\n\n";
        out += columns;
        out += '\n';
    }

    // Each view covers a whole literal, so data() ends in a null character and can be given to %s.
    // A view of part of a string could not.
    constexpr std::array<std::string_view, 8> kProductions{
        "Drive", "Weapons", "Shields", "Cargo", "Capital", "Materials", "Research", "Lancer"};

    // The x keeps the pairs apart: race 1, type 12 is T1x12 and race 11, type 2 is T11x2, where
    // plain digits would make both T112.
    std::string ShipTypeName(int race, int i)
    {
        std::string name = "T";
        name += std::to_string(race);
        name += 'x';
        name += std::to_string(i);
        return name;
    }

} // namespace

// Counts through the first syllables fastest, then the second ones, then a number. Index 1 is
// Belath, 16 is Arion and 300 is Moruvar1 (300 % 16 = 12, 18 % 16 = 2, 300 / 256 = 1).
std::vector<std::string> RaceNames(int races)
{
    // Capitalised first syllable, lower-case rest: a name can only match at its own start.
    static constexpr std::array<std::string_view, 16> kFirst{"Ar", "Bel", "Cor", "Dun", "Esk",
        "Fal", "Gor", "Hal", "Ix", "Jor", "Kel", "Lum", "Mor", "Nel", "Or", "Pel"};
    static constexpr std::array<std::string_view, 16> kSecond{"ath", "ion", "uvar", "esh", "orn",
        "ai", "ek", "undr", "ist", "ol", "ar", "yth", "em", "ox", "ul", "ir"};
    std::vector<std::string> names;
    for (int i = 0; i < races; ++i) {
        std::string name(kFirst[static_cast<std::size_t>(i) % 16]);
        name += kSecond[static_cast<std::size_t>(i / 16) % 16];
        // The syllables give 256 pairs, after which they start over; the number keeps later names
        // distinct, index 256 being Arath1.
        if (i >= 256)
            name += std::to_string(i / 256);
        names.push_back(name);
    }
    return names;
}

ReportShape SameSizeShape(int races)
{
    // Bytes, roughly: a row 85, a players row 80, a race's three headings 400.
    ReportShape shape;
    shape.races = races;
    shape.tableRaces = std::min(races, 5000);
    // What is left of 17 MB after the players rows, the headings and the 4,000 ownerless systems
    // at about 60 bytes each.
    const double rowBytes = 17e6 - 80.0 * races - 400.0 * shape.tableRaces - 4000 * 60;
    // 100 races leave 16,712,000 bytes, hence 1,966 rows each: 196 ship types, 786 systems and 984
    // groups. 50,000 races leave 25 rows for each of the 5,000 with tables: 2, 10 and 13. The
    // floor of three keeps one row of each kind, so with far more races the size does grow.
    const int perRace = std::max(3, static_cast<int>(rowBytes / 85 / shape.tableRaces));
    shape.shipTypesPerRace = std::max(1, perRace / 10);
    shape.systemsPerRace = std::max(1, perRace * 4 / 10);
    shape.groupsPerRace = std::max(1, perRace - shape.shipTypesPerRace - shape.systemsPerRace);
    shape.uninhabitedSystems = 2000;
    shape.unknownSystems = 2000;
    return shape;
}

ReportShape PlayersOnlyShape(int races)
{
    ReportShape shape;
    shape.races = races;
    // Zero rows are enough to drop the tables; tableRaces can stay at its default.
    shape.shipTypesPerRace = shape.systemsPerRace = shape.groupsPerRace = 0;
    shape.uninhabitedSystems = shape.unknownSystems = 0;
    return shape;
}

// Needs at least one race, since the header and the last line name races[0]. A shape with groups
// also needs ship types and at least one system, from which each group row picks.
std::string GenerateReport(const ReportShape& shape)
{
    // The cap at the count of races keeps the table loops within the list of names.
    const int tableRaces
        = shape.tableRaces < 0 ? shape.races : std::min(shape.tableRaces, shape.races);
    Numbers numbers;
    const std::vector<std::string> races = RaceNames(shape.races);
    std::string out;
    // Room for 64 MiB up front, so that a report of the default shape, roughly 48 MB, grows
    // without being copied to larger buffers.
    out.reserve(64u << 20);

    Line(out, "%s", "From: Bench Game Master <gm@bench.example>");
    Line(out, "Subject: [Bench] %s turn 40 report", races[0].c_str());
    out += '\n';
    Line(out, "                 Blind Nebrix game Bench Report for %s, Turn 40 (server 3.07)",
        races[0].c_str());
    out += "\nReport options\n\n";
    for (const char* option : {"Showopts         on", "Full reports (F) off", "Forecast         on",
             "Long forecasts    on", "Production       on", "Battlesum        on",
             "Techs            on", "Sortgroups       on", "Cartesian        on"})
        Line(out, "%s", option);

    Heading(out, "Status of Players (total " + std::to_string(shape.races) + ")",
        "N                 D      W      S      C         P         I   # R       VOTES");
    // Every race gets a row here, including those past tableRaces that have no tables.
    for (const std::string& race : races) {
        Line(out, "%-14s %6.2f %6.2f %6.2f %6.2f %9.2f %9.2f %3d %-5s %7.2f", race.c_str(),
            numbers.Real(1, 9), numbers.Real(1, 9), numbers.Real(1, 9), numbers.Real(1, 9),
            numbers.Real(100, 9000), numbers.Real(100, 9000), numbers.Integer(1, 300), "Peace",
            numbers.Real(0, 10));
    }

    for (int r = 0; r < tableRaces && shape.shipTypesPerRace > 0; ++r) {
        if (r == 0) {
            Heading(out, "Your Ship Types",
                "N               D   A      W      S      C    Mass  Speed   Shld  Blt  Ext");
        } else {
            Heading(out, races[static_cast<std::size_t>(r)] + " Ship Types",
                "N               D   A      W      S      C    Mass");
        }
        for (int i = 0; i < shape.shipTypesPerRace; ++i) {
            const std::string name = ShipTypeName(r, i);
            // The player's rows carry four more values than the others', matching the longer
            // column line above; format, arguments and column line must change together.
            if (r == 0) {
                Line(out, "%-12s %6.2f %3d %6.2f %6.2f %6.2f %7.2f %6.2f %6.2f %4d %4d",
                    name.c_str(), numbers.Real(1, 99), numbers.Integer(0, 5), numbers.Real(0, 50),
                    numbers.Real(0, 50), numbers.Real(0, 20), numbers.Real(1, 200),
                    numbers.Real(1, 60), numbers.Real(0, 40), numbers.Integer(0, 100),
                    numbers.Integer(0, 50));
            } else {
                Line(out, "%-12s %6.2f %3d %6.2f %6.2f %6.2f %7.2f", name.c_str(),
                    numbers.Real(1, 99), numbers.Integer(0, 5), numbers.Real(0, 50),
                    numbers.Real(0, 50), numbers.Real(0, 20), numbers.Real(1, 200));
            }
        }
    }

    // One running number over all three kinds of system, so no planet number occurs twice. After
    // the system tables it is also their total, which the group rows use.
    int planet = 0;
    const char* systemColumns
        = "N                #       X       Y        S        P        I      "
          "R Prod         COL    CAP    MAT";
    for (int r = 0; r < tableRaces && shape.systemsPerRace > 0; ++r) {
        Heading(out,
            r == 0 ? std::string("Your Systems") : races[static_cast<std::size_t>(r)] + " Systems",
            systemColumns);
        for (int i = 0; i < shape.systemsPerRace; ++i, ++planet) {
            Line(out, "P%-14d %6d %7.2f %7.2f %8.2f %8.2f %8.2f %6.2f %-10s %6.2f %6.2f %6.2f",
                planet, planet, numbers.Real(0, 2000), numbers.Real(0, 2000), numbers.Real(1, 2500),
                numbers.Real(0, 2500), numbers.Real(0, 2500), numbers.Real(0, 20),
                kProductions[numbers.Next() % kProductions.size()].data(), numbers.Real(0, 50),
                numbers.Real(0, 50), numbers.Real(0, 50));
        }
    }
    if (shape.uninhabitedSystems > 0)
        Heading(out, "Uninhabited Systems", "N                #       X       Y        S      R");
    for (int i = 0; i < shape.uninhabitedSystems; ++i, ++planet) {
        Line(out, "P%-14d %6d %7.2f %7.2f %8.2f %6.2f", planet, planet, numbers.Real(0, 2000),
            numbers.Real(0, 2000), numbers.Real(1, 2500), numbers.Real(0, 20));
    }
    if (shape.unknownSystems > 0)
        Heading(out, "Unknown Systems", "     #       X       Y");
    // These rows show a number without a name, yet still count, so a group may be located at one
    // of them.
    for (int i = 0; i < shape.unknownSystems; ++i, ++planet)
        Line(out, "%6d %7.2f %7.2f", planet, numbers.Real(0, 2000), numbers.Real(0, 2000));

    for (int r = 0; r < tableRaces && shape.groupsPerRace > 0; ++r) {
        if (r == 0) {
            Heading(out, "Your Groups",
                "     G     # T              D     W     S     C T         Q    Mass  Speed Fleet  "
                "Status  Location");
        } else {
            Heading(out, races[static_cast<std::size_t>(r)] + " Groups",
                "    # T              D     W     S     C T         Q    Mass  Speed Status "
                "Location");
        }
        for (int i = 0; i < shape.groupsPerRace; ++i) {
            // Drawn from the race's own types, so the name always stands in that race's ship type
            // table.
            const std::string type = ShipTypeName(r, numbers.Integer(0, shape.shipTypesPerRace));
            // Any planet written so far, whoever owns it: with SameSizeShape(100) that is P0 to
            // P82599, from 78,600 owned systems and 4,000 others.
            const int location = numbers.Integer(0, planet);
            if (r == 0) {
                Line(out,
                    "%6d %5d %-12s %5.2f %5.2f %5.2f %5.2f %-3s %7.2f %7.2f %6.2f %-6s %-7s P%d",
                    i + 1, numbers.Integer(1, 50), type.c_str(), numbers.Real(1, 9),
                    numbers.Real(0, 9), numbers.Real(0, 9), numbers.Real(0, 9), "-", 0.0,
                    numbers.Real(1, 900), numbers.Real(1, 60), "-", "Orbit", location);
            } else {
                // Other races' rows leave out the group number and the fleet, as their column line
                // does.
                Line(out, "%5d %-12s %5.2f %5.2f %5.2f %5.2f %-3s %7.2f %7.2f %6.2f %-6s P%d",
                    numbers.Integer(1, 50), type.c_str(), numbers.Real(1, 9), numbers.Real(0, 9),
                    numbers.Real(0, 9), numbers.Real(0, 9), "-", 0.0, numbers.Real(1, 900),
                    numbers.Real(1, 60), "Orbit", location);
            }
        }
    }

    out += '\n';
    Line(out, "End of report for %s, turn 40.", races[0].c_str());
    return out;
}

} // namespace starfold::bench
