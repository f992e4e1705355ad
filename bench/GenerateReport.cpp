#include "GenerateReport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace starfold::bench {

namespace {

    // A small deterministic generator: the same shape gives the same report everywhere.
    class Numbers {
    public:
        Numbers() = default;
        // A stream of its own, for figures keyed by what they describe (a system's number, a
        // race and a ship type) rather than by their place in the galaxy's stream.
        explicit Numbers(std::uint64_t key)
            : m_state(key)
        {
            m_state = Next();
        }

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

namespace {

    constexpr int kUninhabited = -1;
    constexpr int kUnknown = -2;

    struct PlayerRow {
        double drive, weapons, shields, cargo, population, industry;
        int planets;
        double votes;
    };

    struct ShipTypeRow {
        int index; // the name's number: ShipTypeName(race, index)
        double drive;
        int attacks;
        double weapons, shields, cargo, mass, speed, shield;
        int built, existing;
    };

    struct SystemRow {
        int number;
        int owner; // a race's index, kUninhabited or kUnknown
        double x, y, size, population, industry, resources;
        std::size_t production;
        double colonists, capital, materials;
    };

    struct GroupRow {
        int number; // the own groups' G
        int ships, type;
        double drive, weapons, shields, cargo, mass, speed;
        int location;
    };

    // One turn of the galaxy, before it is written.
    struct Galaxy {
        std::vector<std::string> races;
        int tableRaces = 0;
        std::vector<PlayerRow> players;
        std::vector<std::vector<ShipTypeRow>> shipTypes; // by race with tables
        std::vector<SystemRow> systems; // by number
        std::vector<std::vector<GroupRow>> groups; // by race with tables
        std::vector<int> nextShipType; // by race: the next name's number
        int nextGroup = 0; // the next own group's number
    };

    ShipTypeRow NewShipType(Numbers& numbers, int index, bool own)
    {
        ShipTypeRow row{};
        row.index = index;
        row.drive = numbers.Real(1, 99);
        row.attacks = numbers.Integer(0, 5);
        row.weapons = numbers.Real(0, 50);
        row.shields = numbers.Real(0, 50);
        row.cargo = numbers.Real(0, 20);
        row.mass = numbers.Real(1, 200);
        if (own) {
            row.speed = numbers.Real(1, 60);
            row.shield = numbers.Real(0, 40);
            row.built = numbers.Integer(0, 100);
            row.existing = numbers.Integer(0, 50);
        }
        return row;
    }

    GroupRow NewGroup(
        Numbers& numbers, int number, const std::vector<ShipTypeRow>& types, int planets)
    {
        GroupRow row{};
        row.number = number;
        row.type = types[numbers.Next() % types.size()].index;
        row.location = numbers.Integer(0, planets);
        row.ships = numbers.Integer(1, 50);
        row.drive = numbers.Real(1, 9);
        row.weapons = numbers.Real(0, 9);
        row.shields = numbers.Real(0, 9);
        row.cargo = numbers.Real(0, 9);
        row.mass = numbers.Real(1, 900);
        row.speed = numbers.Real(1, 60);
        return row;
    }

    Galaxy FirstTurn(const ReportShape& shape, Numbers& numbers)
    {
        Galaxy galaxy;
        galaxy.races = RaceNames(shape.races);
        galaxy.tableRaces
            = shape.tableRaces < 0 ? shape.races : std::min(shape.tableRaces, shape.races);
        for (int r = 0; r < shape.races; ++r) {
            PlayerRow row{};
            row.drive = numbers.Real(1, 9);
            row.weapons = numbers.Real(1, 9);
            row.shields = numbers.Real(1, 9);
            row.cargo = numbers.Real(1, 9);
            row.population = numbers.Real(100, 9000);
            row.industry = numbers.Real(100, 9000);
            row.planets = numbers.Integer(1, 300);
            row.votes = numbers.Real(0, 10);
            galaxy.players.push_back(row);
        }
        const int types = std::max(0, shape.shipTypesPerRace);
        galaxy.shipTypes.resize(static_cast<std::size_t>(galaxy.tableRaces));
        galaxy.nextShipType.assign(static_cast<std::size_t>(galaxy.tableRaces), types);
        for (int r = 0; r < galaxy.tableRaces; ++r) {
            for (int i = 0; i < types; ++i)
                galaxy.shipTypes[static_cast<std::size_t>(r)].push_back(
                    NewShipType(numbers, i, r == 0));
        }
        const auto addSystem = [&](int owner) {
            SystemRow row{};
            row.number = static_cast<int>(galaxy.systems.size());
            row.owner = owner;
            row.x = numbers.Real(0, 2000);
            row.y = numbers.Real(0, 2000);
            if (owner != kUnknown)
                row.size = numbers.Real(1, 2500);
            if (owner >= 0) {
                row.population = numbers.Real(0, 2500);
                row.industry = numbers.Real(0, 2500);
            }
            if (owner != kUnknown)
                row.resources = numbers.Real(0, 20);
            if (owner >= 0) {
                row.production = numbers.Next() % kProductions.size();
                row.colonists = numbers.Real(0, 50);
                row.capital = numbers.Real(0, 50);
                row.materials = numbers.Real(0, 50);
            }
            galaxy.systems.push_back(row);
        };
        for (int r = 0; r < galaxy.tableRaces; ++r) {
            for (int i = 0; i < shape.systemsPerRace; ++i)
                addSystem(r);
        }
        for (int i = 0; i < shape.uninhabitedSystems; ++i)
            addSystem(kUninhabited);
        for (int i = 0; i < shape.unknownSystems; ++i)
            addSystem(kUnknown);
        const int planets = static_cast<int>(galaxy.systems.size());
        galaxy.groups.resize(static_cast<std::size_t>(galaxy.tableRaces));
        for (int r = 0; r < galaxy.tableRaces && types > 0 && planets > 0; ++r) {
            for (int i = 0; i < shape.groupsPerRace; ++i)
                galaxy.groups[static_cast<std::size_t>(r)].push_back(NewGroup(
                    numbers, i + 1, galaxy.shipTypes[static_cast<std::size_t>(r)], planets));
        }
        galaxy.nextGroup = shape.groupsPerRace + 1;
        return galaxy;
    }

    double Grown(Numbers& numbers, double value, int lowPercent, int highPercent)
    {
        const double factor = 1 + numbers.Integer(lowPercent, highPercent) / 100.0;
        return std::round(value * factor * 100) / 100;
    }

    // One turn's play, as the game's players make it: the races' figures and the planets'
    // population and industry grow by a few percent, some techs rise, 19 planets change hands
    // (3 gained and 2 lost by the own race), a few groups move, the own race loses and gains a
    // few groups and ships, and each race scraps a ship type and designs another.
    void PlayTurn(Galaxy& galaxy, Numbers& numbers)
    {
        for (PlayerRow& row : galaxy.players) {
            row.population = Grown(numbers, row.population, 1, 4);
            row.industry = Grown(numbers, row.industry, 1, 4);
            if (numbers.Integer(0, 10) == 0)
                row.drive += numbers.Integer(5, 30) / 100.0;
            if (numbers.Integer(0, 10) == 0)
                row.weapons += numbers.Integer(5, 30) / 100.0;
        }
        std::vector<std::size_t> owned;
        for (std::size_t s = 0; s < galaxy.systems.size(); ++s) {
            SystemRow& system = galaxy.systems[s];
            if (system.owner < 0)
                continue;
            owned.push_back(s);
            system.population = std::min(system.size, Grown(numbers, system.population, 1, 4));
            system.industry = std::min(system.population, Grown(numbers, system.industry, 1, 4));
        }
        const int races = galaxy.tableRaces;
        for (int change = 0; change < 19 && races > 1 && !owned.empty(); ++change) {
            const bool gain = change < 3;
            const bool lose = !gain && change < 5;
            SystemRow* system = nullptr;
            for (int tries = 0; tries < 1000 && !system; ++tries) {
                SystemRow& candidate = galaxy.systems[owned[numbers.Next() % owned.size()]];
                if ((candidate.owner == 0) == lose)
                    system = &candidate;
            }
            if (!system)
                continue;
            int to = gain ? 0 : numbers.Integer(1, races);
            if (to == system->owner)
                to = to % (races - 1) + 1;
            system->owner = to;
        }
        const int planets = static_cast<int>(galaxy.systems.size());
        for (int r = 0; r < races; ++r) {
            auto& types = galaxy.shipTypes[static_cast<std::size_t>(r)];
            auto& groups = galaxy.groups[static_cast<std::size_t>(r)];
            for (GroupRow& group : groups) {
                if (numbers.Integer(0, 20) == 0)
                    group.location = numbers.Integer(0, planets);
            }
            if (r == 0 && !types.empty()) {
                for (ShipTypeRow& type : types) {
                    if (numbers.Integer(0, 20) == 0)
                        type.built += 1;
                }
                std::erase_if(
                    groups, [&](const GroupRow&) { return numbers.Integer(0, 100) == 0; });
                for (GroupRow& group : groups) {
                    if (numbers.Integer(0, 50) == 0)
                        group.ships = std::max(1, group.ships + numbers.Integer(-5, 6));
                }
                for (int i = 0; i < 10; ++i)
                    groups.push_back(NewGroup(numbers, galaxy.nextGroup++, types, planets));
            }
            // A design scrapped, its groups refitted to the new one.
            if (types.size() > 1) {
                const auto scrapped
                    = types.begin() + numbers.Integer(0, static_cast<int>(types.size()));
                const int from = scrapped->index;
                types.erase(scrapped);
                types.push_back(NewShipType(
                    numbers, galaxy.nextShipType[static_cast<std::size_t>(r)]++, r == 0));
                for (GroupRow& group : groups) {
                    if (group.type == from)
                        group.type = types.back().index;
                }
            }
        }
    }

    // What one race's report shows of the galaxy: the systems as it sees them (kUnknown where
    // it does not), the groups it sees of each race with tables, the ship types it lists of
    // each (its own with every field).
    struct View {
        int race = 0;
        std::vector<SystemRow> systems; // by number
        std::vector<std::vector<GroupRow>> groups; // by race with tables
        std::vector<std::vector<ShipTypeRow>> shipTypes; // by race with tables
    };

    // The player's race sees every system but the unknown ones, every group and ship type.
    View PlayerView(const Galaxy& galaxy)
    {
        return View{0, galaxy.systems, galaxy.groups, galaxy.shipTypes};
    }

    // Streams keyed apart from the galaxy's: what the player's report never shows.
    constexpr std::uint64_t kHiddenSystemKey = 1;
    constexpr std::uint64_t kOwnShipTypeKey = 2;
    constexpr std::uint64_t kHiddenGroupKey = 3;

    std::uint64_t Key(std::uint64_t kind, std::uint64_t a, std::uint64_t b = 0)
    {
        return (kind << 56) ^ (a << 28) ^ b;
    }

    // What a system the player's report lists as unknown holds: a race's planet (never the
    // player's own) seven times in ten, else an uninhabited one; the same every turn.
    SystemRow HiddenSystem(const SystemRow& unknown, int tableRaces)
    {
        Numbers numbers(Key(kHiddenSystemKey, static_cast<std::uint64_t>(unknown.number)));
        SystemRow row = unknown;
        row.owner = tableRaces > 1 && numbers.Integer(0, 10) < 7 ? numbers.Integer(1, tableRaces)
                                                                 : kUninhabited;
        row.size = numbers.Real(1, 2500);
        row.resources = numbers.Real(0, 20);
        if (row.owner >= 0) {
            row.population = numbers.Real(0, row.size);
            row.industry = numbers.Real(0, row.population + 0.01);
            row.production = numbers.Next() % kProductions.size();
            row.colonists = numbers.Real(0, 50);
            row.capital = numbers.Real(0, 50);
            row.materials = numbers.Real(0, 50);
        }
        return row;
    }

    // The groups at a planet of another race that the player's report lists as unknown: none
    // to two of its owner's, of the owner's ship types of the turn; numbered on from `next`.
    void AddHiddenGroups(const Galaxy& galaxy, const SystemRow& system, std::vector<int>& next,
        std::vector<std::vector<GroupRow>>& hidden)
    {
        const auto owner = static_cast<std::size_t>(system.owner);
        const auto& types = galaxy.shipTypes[owner];
        if (types.empty())
            return;
        Numbers numbers(Key(kHiddenGroupKey, static_cast<std::uint64_t>(system.number)));
        for (int count = numbers.Integer(0, 3); count > 0; --count) {
            GroupRow group = NewGroup(numbers, next[owner]++, types, 1);
            group.location = system.number;
            hidden[owner].push_back(group);
        }
    }

    // An ally's own ship type: the fields the other races' tables leave out, keyed by the
    // type's owner and name.
    ShipTypeRow OwnShipType(ShipTypeRow row, int race)
    {
        Numbers numbers(Key(kOwnShipTypeKey, static_cast<std::uint64_t>(race),
            static_cast<std::uint64_t>(row.index)));
        row.speed = numbers.Real(1, 60);
        row.shield = numbers.Real(0, 40);
        row.built = numbers.Integer(0, 100);
        row.existing = numbers.Integer(0, 50);
        return row;
    }

    // The share of the galaxy's area an ally sees, its sight a disc of one radius round each
    // of its systems and groups.
    constexpr double kSightShare = 0.95;
    constexpr double kGalaxySide = 2000;

    // Whether a place lies within `radius` of one of `points`, by a grid of cells at least as
    // wide as the radius.
    class SightGrid {
    public:
        SightGrid(const std::vector<std::pair<double, double>>& points, double radius)
            : m_radius(radius)
            , m_cells(std::max(1, static_cast<int>(kGalaxySide / radius)))
            , m_points(static_cast<std::size_t>(m_cells) * static_cast<std::size_t>(m_cells))
        {
            for (const auto& point : points)
                m_points[Cell(Column(point.first), Column(point.second))].push_back(point);
        }

        bool Near(double x, double y) const
        {
            const int cx = Column(x);
            const int cy = Column(y);
            for (int i = std::max(0, cx - 1); i <= std::min(m_cells - 1, cx + 1); ++i) {
                for (int j = std::max(0, cy - 1); j <= std::min(m_cells - 1, cy + 1); ++j) {
                    for (const auto& [px, py] : m_points[Cell(i, j)]) {
                        if ((px - x) * (px - x) + (py - y) * (py - y) <= m_radius * m_radius)
                            return true;
                    }
                }
            }
            return false;
        }

    private:
        int Column(double v) const
        {
            return std::clamp(static_cast<int>(v / kGalaxySide * m_cells), 0, m_cells - 1);
        }
        std::size_t Cell(int i, int j) const
        {
            return static_cast<std::size_t>(i) * static_cast<std::size_t>(m_cells)
                + static_cast<std::size_t>(j);
        }

        double m_radius;
        int m_cells;
        std::vector<std::vector<std::pair<double, double>>> m_points;
    };

    // The ally's view: the galaxy as the player sees it with the player's unknown systems
    // filled in (HiddenSystem); in sight are the ally's own systems and whatever lies within
    // the radius of one of them or of a system where one of its groups is. A group is seen
    // where its system is, a race's ship types where one of its systems or groups is.
    View AllyView(const Galaxy& galaxy, int ally)
    {
        std::vector<SystemRow> truth = galaxy.systems;
        std::vector<int> nextGroup(galaxy.groups.size(), 1);
        for (std::size_t r = 0; r < galaxy.groups.size(); ++r) {
            for (const GroupRow& group : galaxy.groups[r])
                nextGroup[r] = std::max(nextGroup[r], group.number + 1);
        }
        std::vector<std::vector<GroupRow>> hiddenGroups(galaxy.groups.size());
        for (SystemRow& system : truth) {
            if (system.owner != kUnknown)
                continue;
            system = HiddenSystem(system, galaxy.tableRaces);
            if (system.owner >= 0)
                AddHiddenGroups(galaxy, system, nextGroup, hiddenGroups);
        }
        // Its hidden groups stand at its own systems: they add no sight.
        const auto& allyGroups = galaxy.groups[static_cast<std::size_t>(ally)];
        std::vector<std::pair<double, double>> points;
        for (const SystemRow& system : truth) {
            if (system.owner == ally)
                points.emplace_back(system.x, system.y);
        }
        for (const GroupRow& group : allyGroups) {
            const SystemRow& at = truth[static_cast<std::size_t>(group.location)];
            points.emplace_back(at.x, at.y);
        }
        // Discs of one radius dropped at random cover 1 - exp(-n pi r^2 / area) of the area.
        const double radius = points.empty()
            ? 1
            : std::sqrt(-std::log(1 - kSightShare) * kGalaxySide * kGalaxySide
                / (std::acos(-1.0) * static_cast<double>(points.size())));
        const SightGrid sight(points, radius);

        View view;
        view.race = ally;
        view.groups.resize(galaxy.groups.size());
        view.shipTypes.resize(galaxy.shipTypes.size());
        std::vector<bool> contact(galaxy.shipTypes.size());
        std::vector<bool> seen(truth.size());
        for (std::size_t s = 0; s < truth.size(); ++s) {
            SystemRow& system = truth[s];
            seen[s] = system.owner == ally || sight.Near(system.x, system.y);
            if (!seen[s])
                system.owner = kUnknown;
            else if (system.owner >= 0)
                contact[static_cast<std::size_t>(system.owner)] = true;
        }
        for (std::size_t r = 0; r < galaxy.groups.size(); ++r) {
            for (const auto* groups :
                std::array<const std::vector<GroupRow>*, 2>{&galaxy.groups[r], &hiddenGroups[r]}) {
                for (const GroupRow& group : *groups) {
                    if (static_cast<int>(r) == ally
                        || seen[static_cast<std::size_t>(group.location)])
                        view.groups[r].push_back(group);
                }
            }
            if (!view.groups[r].empty())
                contact[r] = true;
        }
        for (std::size_t r = 0; r < galaxy.shipTypes.size(); ++r) {
            if (static_cast<int>(r) == ally) {
                for (const ShipTypeRow& type : galaxy.shipTypes[r])
                    view.shipTypes[r].push_back(OwnShipType(type, ally));
            } else if (contact[r]) {
                view.shipTypes[r] = galaxy.shipTypes[r];
            }
        }
        view.systems = std::move(truth);
        return view;
    }

    std::string Report(const Galaxy& galaxy, const View& view, int turn)
    {
        const std::vector<std::string>& races = galaxy.races;
        const std::string& own = races[static_cast<std::size_t>(view.race)];
        // The own race's tables first, then the others' in the order of the players table.
        std::vector<int> order{view.race};
        for (int r = 0; r < galaxy.tableRaces; ++r) {
            if (r != view.race)
                order.push_back(r);
        }
        std::string out;
        out.reserve(64u << 20);

        Line(out, "%s", "From: Bench Game Master <gm@bench.example>");
        Line(out, "Subject: [Bench] %s turn %d report", own.c_str(), turn);
        out += '\n';
        Line(out, "                 Blind Nebrix game Bench Report for %s, Turn %d (server 3.07)",
            own.c_str(), turn);
        out += "\nReport options\n\n";
        for (const char* option :
            {"Showopts         on", "Full reports (F) off", "Forecast         on",
                "Long forecasts    on", "Production       on", "Battlesum        on",
                "Techs            on", "Sortgroups       on", "Cartesian        on"})
            Line(out, "%s", option);

        Heading(out, "Status of Players (total " + std::to_string(races.size()) + ")",
            "N                 D      W      S      C         P         I   # R       VOTES");
        for (std::size_t r = 0; r < races.size(); ++r) {
            const PlayerRow& row = galaxy.players[r];
            Line(out, "%-14s %6.2f %6.2f %6.2f %6.2f %9.2f %9.2f %3d %-5s %7.2f", races[r].c_str(),
                row.drive, row.weapons, row.shields, row.cargo, row.population, row.industry,
                row.planets, "Peace", row.votes);
        }

        for (const int r : order) {
            const auto& types = view.shipTypes[static_cast<std::size_t>(r)];
            if (types.empty())
                continue;
            if (r == view.race) {
                Heading(out, "Your Ship Types",
                    "N               D   A      W      S      C    Mass  Speed   Shld  Blt  Ext");
            } else {
                Heading(out, races[static_cast<std::size_t>(r)] + " Ship Types",
                    "N               D   A      W      S      C    Mass");
            }
            for (const ShipTypeRow& type : types) {
                const std::string name = ShipTypeName(r, type.index);
                if (r == view.race) {
                    Line(out, "%-12s %6.2f %3d %6.2f %6.2f %6.2f %7.2f %6.2f %6.2f %4d %4d",
                        name.c_str(), type.drive, type.attacks, type.weapons, type.shields,
                        type.cargo, type.mass, type.speed, type.shield, type.built, type.existing);
                } else {
                    Line(out, "%-12s %6.2f %3d %6.2f %6.2f %6.2f %7.2f", name.c_str(), type.drive,
                        type.attacks, type.weapons, type.shields, type.cargo, type.mass);
                }
            }
        }

        // The systems of each race in the order of their numbers.
        std::vector<std::vector<const SystemRow*>> byRace(
            static_cast<std::size_t>(galaxy.tableRaces));
        for (const SystemRow& system : view.systems) {
            if (system.owner >= 0)
                byRace[static_cast<std::size_t>(system.owner)].push_back(&system);
        }
        const char* systemColumns
            = "N                #       X       Y        S        P        I      "
              "R Prod         COL    CAP    MAT";
        for (const int r : order) {
            const auto& systems = byRace[static_cast<std::size_t>(r)];
            if (systems.empty())
                continue;
            Heading(out,
                r == view.race ? std::string("Your Systems")
                               : races[static_cast<std::size_t>(r)] + " Systems",
                systemColumns);
            for (const SystemRow* s : systems) {
                Line(out, "P%-14d %6d %7.2f %7.2f %8.2f %8.2f %8.2f %6.2f %-10s %6.2f %6.2f %6.2f",
                    s->number, s->number, s->x, s->y, s->size, s->population, s->industry,
                    s->resources, kProductions[s->production].data(), s->colonists, s->capital,
                    s->materials);
            }
        }
        bool heading = false;
        for (const SystemRow& s : view.systems) {
            if (s.owner != kUninhabited)
                continue;
            if (!std::exchange(heading, true))
                Heading(out, "Uninhabited Systems",
                    "N                #       X       Y        S      R");
            Line(out, "P%-14d %6d %7.2f %7.2f %8.2f %6.2f", s.number, s.number, s.x, s.y, s.size,
                s.resources);
        }
        heading = false;
        for (const SystemRow& s : view.systems) {
            if (s.owner != kUnknown)
                continue;
            if (!std::exchange(heading, true))
                Heading(out, "Unknown Systems", "     #       X       Y");
            Line(out, "%6d %7.2f %7.2f", s.number, s.x, s.y);
        }

        for (const int r : order) {
            const auto& groups = view.groups[static_cast<std::size_t>(r)];
            const auto& types = view.shipTypes[static_cast<std::size_t>(r)];
            if (groups.empty() || types.empty())
                continue;
            if (r == view.race) {
                Heading(out, "Your Groups",
                    "     G     # T              D     W     S     C T         Q    Mass  Speed "
                    "Fleet  Status  Location");
            } else {
                Heading(out, races[static_cast<std::size_t>(r)] + " Groups",
                    "    # T              D     W     S     C T         Q    Mass  Speed Status "
                    "Location");
            }
            for (const GroupRow& group : groups) {
                const std::string type = ShipTypeName(r, group.type);
                if (r == view.race) {
                    Line(out,
                        "%6d %5d %-12s %5.2f %5.2f %5.2f %5.2f %-3s %7.2f %7.2f %6.2f %-6s %-7s "
                        "P%d",
                        group.number, group.ships, type.c_str(), group.drive, group.weapons,
                        group.shields, group.cargo, "-", 0.0, group.mass, group.speed, "-", "Orbit",
                        group.location);
                } else {
                    Line(out, "%5d %-12s %5.2f %5.2f %5.2f %5.2f %-3s %7.2f %7.2f %6.2f %-6s P%d",
                        group.ships, type.c_str(), group.drive, group.weapons, group.shields,
                        group.cargo, "-", 0.0, group.mass, group.speed, "Orbit", group.location);
                }
            }
        }

        out += '\n';
        Line(out, "End of report for %s, turn %d.", own.c_str(), turn);
        return out;
    }

} // namespace

namespace {

    Galaxy PlayedGalaxy(const ReportShape& shape, int turn)
    {
        Numbers numbers;
        Galaxy galaxy = FirstTurn(shape, numbers);
        for (int played = kFirstTurn; played < turn; ++played)
            PlayTurn(galaxy, numbers);
        return galaxy;
    }

} // namespace

std::string GenerateReport(const ReportShape& shape, int turn)
{
    const Galaxy galaxy = PlayedGalaxy(shape, turn);
    return Report(galaxy, PlayerView(galaxy), turn);
}

std::string GenerateAllyReport(const ReportShape& shape, int turn, int ally)
{
    const Galaxy galaxy = PlayedGalaxy(shape, turn);
    if (ally < 1 || ally >= galaxy.tableRaces)
        throw std::invalid_argument("the ally must be a race with tables other than the player's");
    return Report(galaxy, AllyView(galaxy, ally), turn);
}

} // namespace starfold::bench
