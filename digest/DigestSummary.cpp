#include "DigestSummary.h"

#include "HtmlText.h"
#include "PageMarkup.h"
#include "PlayerFigures.h"
#include "PseudoEmpires.h"
#include "RecordIndex.h"
#include "ReportModel.h"

#include <algorithm>
#include <utility>

namespace starfold::digest {

using namespace starfold::outputs;

std::int64_t RaceCount(const ReportModel& model)
{
    return std::max<std::int64_t>(0, std::int64_t{model.LastEmpire} + 1 - 2);
}

namespace {

    // The systems 0 to LastSystem of `model` by Number, each number's in list order.
    std::vector<std::pair<Real, std::int32_t>> ByNumber(const ReportModel& model)
    {
        std::vector<std::pair<Real, std::int32_t>> systems;
        for (std::int32_t s = 0; s <= model.LastSystem; ++s)
            systems.emplace_back(model.Systems[s].Number, s);
        std::sort(systems.begin(), systems.end());
        return systems;
    }

    // "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st".
    std::string Ordinal(std::int64_t n)
    {
        const std::int64_t tens = n % 100;
        const std::int64_t ones = n % 10;
        const char* suffix = "th";
        if (tens < 11 || tens > 13) {
            if (ones == 1)
                suffix = "st";
            else if (ones == 2)
                suffix = "nd";
            else if (ones == 3)
                suffix = "rd";
        }
        return std::to_string(n) + suffix;
    }

    // At most this many systems gained or lost are named; the changes list them all.
    constexpr std::size_t kMostNamedSystems = 20;

    void AppendSystems(std::string& out, const ReportModel& model,
        const std::vector<std::int32_t>& systems, bool changes)
    {
        for (std::size_t i = 0; i < systems.size() && i < kMostNamedSystems; ++i) {
            if (i > 0)
                out += ", ";
            AppendNamedSystemLink(out, model.Systems[systems[i]]);
        }
        if (systems.size() > kMostNamedSystems) {
            out += " and ";
            out += std::to_string(systems.size() - kMostNamedSystems);
            out += changes ? " more (<a href=\"#changes\">Changes</a>)" : " more";
        }
    }

    // Counts of groups: "3 (2 of races at war)".
    std::string GroupCount(std::int64_t groups, std::int64_t atWar)
    {
        std::string text = std::to_string(groups) + (groups == 1 ? " group" : " groups");
        if (groups > 0)
            text += " (" + std::to_string(atWar) + " of races at war)";
        return text;
    }

    void WriteThisTurn(std::string& out, const ReportModel& model, const ThisTurn& thisTurn)
    {
        out += "<h3>This turn</h3>\n<ul class=\"this-turn\">\n";
        if (thisTurn.previous) {
            const OwnerChanges changes = FindOwnerChanges(*thisTurn.previous, model);
            out += "<li>Systems you gained: ";
            if (changes.gained.empty())
                out += "none";
            AppendSystems(out, model, changes.gained, true);
            out += "</li>\n<li>Systems you lost: ";
            if (changes.lost.empty())
                out += "none";
            AppendSystems(out, model, changes.lost, true);
            out += "</li>\n";
        }
        if (thisTurn.threats) {
            const Threats& threats = *thisTurn.threats;
            out += thisTurn.merged ? "<li>Other races' groups at your and your allies' systems: "
                                   : "<li>Other races' groups at your systems: ";
            out += GroupCount(threats.atOwn, threats.atOwnWar);
            out += "; near them (within ";
            out += ShownRadius(threats.radius);
            out += "): ";
            out += GroupCount(threats.near, threats.nearWar);
            out += " \u2013 <a href=\"#";
            out += markup::kThreatsSection;
            out += "\">Threats</a></li>\n";
        }
        const std::array<std::pair<std::string_view, std::optional<Real> PlayerFigures::*>, 3>
            measures{{{"population", &PlayerFigures::Population},
                {"industry", &PlayerFigures::Industry}, {"planets", &PlayerFigures::Planets}}};
        std::string ranks;
        for (const auto& [name, figure] : measures) {
            const std::string rank = RankText(model, figure);
            if (rank.empty())
                continue;
            if (!ranks.empty())
                ranks += ", ";
            ranks += rank + " by ";
            ranks += name;
        }
        if (!ranks.empty())
            out += "<li>Your race: " + ranks + "</li>\n";
        if (thisTurn.notes && !thisTurn.notes->empty()) {
            out += "<li>In the report: ";
            for (std::size_t k = 0; k < thisTurn.notes->size(); ++k) {
                if (k > 0)
                    out += ", ";
                out += "<a href=\"#";
                out += NoteId(k);
                out += "\">";
                AppendHtmlUtf8(out, (*thisTurn.notes)[k].heading);
                out += "</a>";
            }
            out += "</li>\n";
        }
        out += "</ul>\n";
    }

} // namespace

OwnerChanges FindOwnerChanges(const ReportModel& old, const ReportModel& now)
{
    const auto before = ByNumber(old);
    const auto after = ByNumber(now);
    OwnerChanges changes;
    // The k-th system of a number in each turn pair up.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i].first < after[j].first) {
            ++i;
        } else if (after[j].first < before[i].first) {
            ++j;
        } else {
            const TSystem& was = old.Systems[before[i].second];
            const TSystem& is = now.Systems[after[j].second];
            const bool ownBefore = was.Owner == now.RaceName;
            const bool ownNow = is.Owner == now.RaceName;
            if (ownNow && !ownBefore)
                changes.gained.push_back(after[j].second);
            else if (ownBefore && !ownNow)
                changes.lost.push_back(after[j].second);
            ++i;
            ++j;
        }
    }
    std::sort(changes.gained.begin(), changes.gained.end());
    std::sort(changes.lost.begin(), changes.lost.end());
    return changes;
}

std::string RankText(const ReportModel& model, std::optional<Real> PlayerFigures::*figure)
{
    const std::vector<PlayerFigures> figures = ReadPlayerFigures(model);
    const std::int64_t races = RaceCount(model);
    std::optional<Real> own;
    for (std::int64_t e = 0; e < races && !own; ++e) {
        if (model.Empires[e].Name == model.RaceName)
            own = figures[static_cast<std::size_t>(e)].*figure;
        if (model.Empires[e].Name == model.RaceName && !own)
            return {};
    }
    if (!own)
        return {};
    std::int64_t counted = 0, above = 0, same = 0;
    for (std::int64_t e = 0; e < races; ++e) {
        const std::optional<Real>& value = figures[static_cast<std::size_t>(e)].*figure;
        if (!value)
            continue;
        ++counted;
        above += *value > *own ? 1 : 0;
        same += *value == *own ? 1 : 0;
    }
    std::string text = Ordinal(above + 1) + " of " + std::to_string(counted);
    if (same > 1)
        text += " (tied)";
    return text;
}

void WriteSummarySection(BufferedWriter& writer, const ReportModel& model, std::string_view file,
    const std::vector<std::string>& turns, const ThisTurn& thisTurn)
{
    std::string& out = writer.Pending();
    out += "<section id=\"summary\">\n<h2>Summary</h2>\n";
    WriteThisTurn(out, model, thisTurn);
    out += "<dl>\n<dt>File</dt><dd>";
    AppendHtmlText(out, file);
    out += "</dd>\n";
    if (thisTurn.merged) {
        out += "<dt>Reports merged</dt><dd><ul class=\"merged\">\n";
        for (std::size_t r = 0; r < thisTurn.merged->size(); ++r) {
            const MergedReport& report = (*thisTurn.merged)[r];
            out += "<li>";
            AppendHtmlText(out, report.file);
            out += " (";
            AppendHtmlText(out, report.race);
            out += r == 0 ? ", yours): " : "): added ";
            out += std::to_string(report.systemsAdded);
            out += report.systemsAdded == 1 ? " system, " : " systems, ";
            out += std::to_string(report.groupsAdded);
            out += report.groupsAdded == 1 ? " group</li>\n" : " groups</li>\n";
        }
        out += "</ul></dd>\n";
    }
    out += "<dt>Lines</dt><dd>";
    out += std::to_string(model.Lines->Count());
    out += "</dd>\n<dt>Your race</dt><dd class=\"own\">";
    AppendHtmlText(out, model.RaceName);
    out += "</dd>\n<dt>Options on</dt><dd>";
    bool any = false;
    for (const OptionInfo& option : kOptionTable) {
        if (model.ReportOptions.*option.Flag) {
            if (any)
                out += ' ';
            out += option.Name;
            any = true;
        }
    }
    if (!any)
        out += "none";
    out += "</dd>\n<dt>Turns</dt><dd>";
    for (std::size_t i = 0; i < turns.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += turns[i];
    }
    out += "</dd>\n";
    const auto count = [&out](std::string_view label, std::string_view id, std::int64_t n,
                           std::string_view detail) {
        out += "<dt>";
        out += label;
        out += "</dt><dd><a href=\"#";
        out += id;
        out += "\">";
        out += std::to_string(n);
        out += "</a>";
        out += detail;
        out += "</dd>\n";
    };
    const auto walked = [&model](std::string_view owner) {
        return static_cast<std::int64_t>(
            WalkedPart(SystemsOwnedBy(model, owner), model.LastSystem).size());
    };
    std::int64_t ownGroups = 0;
    std::int64_t allyGroups = 0;
    for (std::int64_t i = 0; i <= model.LastGroup; ++i) {
        const ReportText owner = model.Groups[i].Owner;
        ownGroups += owner == model.RaceName ? 1 : 0;
        if (thisTurn.merged && owner != model.RaceName) {
            allyGroups += std::any_of(thisTurn.merged->begin() + 1, thisTurn.merged->end(),
                              [owner](const MergedReport& report) { return report.race == owner; })
                ? 1
                : 0;
        }
    }
    const std::int64_t groups = std::int64_t{model.LastGroup} + 1;
    count("Races", "empires", RaceCount(model), "");
    count("Ship types", "shiptypes", std::int64_t{model.LastShipType} + 1, "");
    count("Systems", "systems", std::int64_t{model.LastSystem} + 1,
        " (" + std::to_string(walked(model.RaceName)) + " yours, "
            + std::to_string(walked(kUninhabited)) + " uninhabited, "
            + std::to_string(walked(kUnknown)) + " unknown"
            + (thisTurn.allyOnly ? ", "
                        + std::to_string(
                            std::count(thisTurn.allyOnly->begin(), thisTurn.allyOnly->end(), true))
                        + " known only through an ally"
                                 : std::string())
            + ")");
    count("Groups", "groups", groups,
        " (" + std::to_string(ownGroups) + " yours"
            + (thisTurn.merged ? ", " + std::to_string(allyGroups) + " of allies" : std::string())
            + ", " + std::to_string(groups - ownGroups - allyGroups) + " of other races)");
    out += "</dl>\n</section>\n";
    writer.Push();
}

} // namespace starfold::digest
