#include "DigestMap.h"

#include "AxisNumbers.h"
#include "HtmlText.h"
#include "MapGeometry.h"
#include "MapWriter.h"
#include "OwnerColours.h"
#include "PageMarkup.h"
#include "PlayerFigures.h"
#include "PseudoEmpires.h"
#include "RecordIndex.h"
#include "ReportModel.h"
#include "ShortestNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace starfold::digest {

using namespace starfold::outputs;

namespace {

    // The legend's owners standing in view; the others scroll.
    constexpr std::size_t kLegendShown = 12;

    // The owners of the legend: the own race first, then the others by their count of systems
    // (the largest first; of equal counts, the first seen first).
    std::vector<MapOwner> LegendOrder(const ReportModel& model)
    {
        std::vector<MapOwner> owners = MapOwners(model);
        std::stable_sort(owners.begin(), owners.end(), [&](const MapOwner& a, const MapOwner& b) {
            const bool ownA = a.owner == model.RaceName;
            const bool ownB = b.owner == model.RaceName;
            if (ownA != ownB)
                return ownA;
            return a.systems > b.systems;
        });
        return owners;
    }

    void AppendSwatch(std::string& out, const ReportModel& model, const OwnerColours& colours,
        std::string_view owner)
    {
        out += "<svg class=\"swatch\" viewBox=\"0 0 12 12\" aria-hidden=\"true\"><circle cx=\"6\" "
               "cy=\"6\" r=\"5\"";
        AppendOwnerPaint(out, model, colours, owner);
        out += "/></svg>";
    }

    // Which owners the control "Show" keeps in view: the own race (showOwn), the races at war
    // with it by the players table's Relation (showWar), the others (showOther), by name.
    class OwnerShows {
    public:
        explicit OwnerShows(const ReportModel& model)
            : m_own(model.RaceName)
        {
            const std::vector<PlayerFigures> figures = ReadPlayerFigures(model);
            for (std::size_t i = 0; i < figures.size(); ++i) {
                const std::optional<ReportText>& relation = figures[i].Relation;
                if (relation && relation->size() == 3
                    && std::equal(relation->begin(), relation->end(), "war",
                        [](char a, char b) { return (a | 0x20) == b; }))
                    m_war.emplace(model.Empires[static_cast<std::int64_t>(i)].Name, true);
            }
        }

        std::string_view Of(std::string_view owner) const
        {
            if (owner == m_own)
                return markup::kShowOwn;
            return m_war.contains(owner) ? markup::kShowWar : markup::kShowOther;
        }

    private:
        std::string_view m_own;
        std::unordered_map<std::string_view, bool> m_war;
    };

    void AppendLegendEntry(std::string& out, const ReportModel& model, const OwnerColours& colours,
        const OwnerShows& shows, const MapOwner& owner)
    {
        out += owner.owner == model.RaceName ? "<li class=\"own\" data-owner=\""
                                             : "<li data-owner=\"";
        AppendHtmlText(out, owner.owner);
        out += "\" ";
        out += markup::kShowAttribute;
        out += "=\"";
        out += shows.Of(owner.owner);
        out += "\">";
        AppendSwatch(out, model, colours, owner.owner);
        out += ' ';
        AppendHtmlText(out, owner.owner);
        out += " <span class=\"count\">(";
        out += std::to_string(owner.systems);
        out += owner.systems == 1 ? " system)</span></li>\n" : " systems)</span></li>\n";
    }

    // The legend of the owners and of the kinds of group marker that the map holds: the owners
    // of colours of their own (the own race first, then the largest; beyond twelve the rest in
    // a list that scrolls), then the races that share one colour under "Others".
    void WriteLegend(BufferedWriter& writer, const ReportModel& model, const OwnerColours& colours,
        const std::vector<GroupsHere>& groupsAt, bool allies, bool allyOnly)
    {
        std::vector<MapOwner> owners;
        std::vector<MapOwner> shared;
        for (const MapOwner& owner : LegendOrder(model))
            (colours.Shared(owner.owner) ? shared : owners).push_back(owner);
        const OwnerShows shows(model);
        bool own = false;
        bool other = false;
        for (const GroupsHere& here : groupsAt) {
            own = own || here.own.groups > 0;
            other = other || here.other.groups > 0;
        }
        std::string& out = writer.Pending();
        out += "<div class=\"map-legend\">\n<ul class=\"legend\" aria-label=\"Owners of the "
               "systems\">\n";
        for (std::size_t i = 0; i < owners.size() && i < kLegendShown; ++i)
            AppendLegendEntry(out, model, colours, shows, owners[i]);
        out += "</ul>\n";
        if (owners.size() > kLegendShown) {
            out += "<ul class=\"legend more\" tabindex=\"0\" aria-label=\"The other ";
            out += std::to_string(owners.size() - kLegendShown);
            out += " owners\">\n";
            for (std::size_t i = kLegendShown; i < owners.size(); ++i) {
                AppendLegendEntry(out, model, colours, shows, owners[i]);
                writer.Push();
            }
            out += "</ul>\n";
        }
        if (!shared.empty()) {
            std::int64_t systems = 0;
            for (const MapOwner& owner : shared)
                systems += owner.systems;
            out += "<p class=\"legend-others\">";
            AppendSwatch(out, model, colours, shared.front().owner);
            out += " Others: ";
            out += std::to_string(shared.size());
            out += shared.size() == 1 ? " race" : " races";
            out += " in one colour <span class=\"count\">(";
            out += std::to_string(systems);
            out += systems == 1 ? " system)</span></p>\n" : " systems)</span></p>\n";
            out += "<ul class=\"legend more others\" tabindex=\"0\" aria-label=\"Others\">\n";
            for (const MapOwner& owner : shared) {
                AppendLegendEntry(out, model, colours, shows, owner);
                writer.Push();
            }
            out += "</ul>\n";
        }
        if (own || other) {
            out += "<ul class=\"legend groups\" aria-label=\"Group markers\">\n";
            if (own)
                out += "<li><svg class=\"swatch\" viewBox=\"0 0 12 12\" aria-hidden=\"true\">"
                       "<path class=\"group own\" d=\"M6 1l5 5l-5 5l-5-5z\"/></svg> your "
                       "groups</li>\n";
            if (other)
                out += "<li><svg class=\"swatch\" viewBox=\"0 0 12 12\" aria-hidden=\"true\">"
                       "<path class=\"group other\" d=\"M1 2h10l-5 9z\"/></svg> other races' "
                       "groups</li>\n";
            // The ring the map draws round an own system that the threats' radius finds other
            // races' groups near.
            if (other) {
                out += "<li><svg class=\"swatch\" viewBox=\"0 0 12 12\" aria-hidden=\"true\">"
                       "<circle class=\"threat-ring\" cx=\"6\" cy=\"6\" r=\"4.5\"/></svg> ";
                out += allies ? "your and your allies' systems" : "your systems";
                out += " with other races' groups near (<a href=\"#threats\">Threats</a>)</li>\n";
            }
            out += "</ul>\n";
        }
        if (allyOnly) {
            out += "<ul class=\"legend allies\" aria-label=\"Allies' reports\">\n<li><svg "
                   "class=\"swatch\" viewBox=\"0 0 12 12\" aria-hidden=\"true\"><circle "
                   "class=\"";
            out += markup::kAllyRingClass;
            out += "\" cx=\"6\" cy=\"6\" r=\"4.5\"/></svg> systems known only through an "
                   "ally's report</li>\n</ul>\n";
        }
        out += "</div>\n";
        writer.Push();
    }

    // The fields of the map data's lines, in the order that the page's markup declares them
    // (PageMarkup.txt: mapOwnerFields, mapSystemFields); a name it does not know fails the
    // build.
    enum class OwnerDatum { Colour, Kind, Name };
    enum class SystemDatum { X, Y, Radius, Owner, OwnGroups, OtherGroups, Number, Name };

    constexpr OwnerDatum OwnerDatumNamed(std::string_view name)
    {
        if (name == "colour")
            return OwnerDatum::Colour;
        if (name == "kind")
            return OwnerDatum::Kind;
        if (name == "name")
            return OwnerDatum::Name;
        throw std::logic_error("an owner's field that the map data does not know");
    }

    constexpr SystemDatum SystemDatumNamed(std::string_view name)
    {
        constexpr std::array<std::pair<std::string_view, SystemDatum>, 8> kNames{{
            {"x", SystemDatum::X},
            {"y", SystemDatum::Y},
            {"radius", SystemDatum::Radius},
            {"owner", SystemDatum::Owner},
            {"ownGroups", SystemDatum::OwnGroups},
            {"otherGroups", SystemDatum::OtherGroups},
            {"number", SystemDatum::Number},
            {"name", SystemDatum::Name},
        }};
        for (const auto& [known, datum] : kNames) {
            if (known == name)
                return datum;
        }
        throw std::logic_error("a system's field that the map data does not know");
    }

    template <typename Datum, std::size_t N>
    constexpr std::array<Datum, N> DataNamed(
        const std::array<std::string_view, N>& names, Datum (*named)(std::string_view))
    {
        std::array<Datum, N> data{};
        for (std::size_t f = 0; f < N; ++f)
            data[f] = named(names[f]);
        return data;
    }

    constexpr auto kOwnerData = DataNamed(markup::kMapOwnerFields, OwnerDatumNamed);
    constexpr auto kSystemData = DataNamed(markup::kMapSystemFields, SystemDatumNamed);
    // The last field takes the rest of its line, so the names (which may hold any character but
    // a line break) stand last.
    static_assert(kOwnerData.back() == OwnerDatum::Name && kSystemData.back() == SystemDatum::Name);

    // The systems as the page's script draws them (the format PageMarkup.txt declares): the
    // view box of the whole galaxy, the owners (the own race's kind mapOwnOwner, the unknown
    // systems' mapHollowOwner) and the systems, each with its position and radius in the
    // picture's units, the index of its owner, its own and its other groups, its number as the
    // links write it and its name.
    void WriteMapData(BufferedWriter& writer, const ReportModel& model, const OwnerColours& colours,
        const std::vector<GroupsHere>& groupsAt)
    {
        const MapPlacement place = PlaceSystems(model);
        const SystemOwnership owned = OwnersOfSystems(model);
        std::string& out = writer.Pending();
        out += "<template id=\"";
        out += markup::kMapData;
        out += "\">";
        const double margin = 40;
        AppendFixed(out, place.originX - margin);
        out += ' ';
        AppendFixed(out, place.originY - margin);
        out += ' ';
        AppendFixed(out, std::ceil(place.Width() + 2 * margin));
        out += ' ';
        AppendFixed(out, std::ceil(place.Height() + 2 * margin));
        out += '\n';
        out += std::to_string(owned.owners.size());
        out += '\n';
        for (const MapOwner& owner : owned.owners) {
            const bool own = owner.owner == model.RaceName;
            for (std::size_t f = 0; f < kOwnerData.size(); ++f) {
                if (f > 0)
                    out += ' ';
                switch (kOwnerData[f]) {
                case OwnerDatum::Colour:
                    out += colours.Of(owner.owner);
                    break;
                case OwnerDatum::Kind:
                    out += own                    ? markup::kMapOwnOwner
                        : owner.owner == kUnknown ? markup::kMapHollowOwner
                                                  : markup::kMapOtherOwner;
                    break;
                case OwnerDatum::Name:
                    AppendHtmlText(out, owner.owner);
                    break;
                }
            }
            out += '\n';
        }
        for (std::int64_t i = 0; i <= model.LastSystem; ++i) {
            const TSystem& system = model.Systems[i];
            const GroupsHere& here = groupsAt[static_cast<std::size_t>(i)];
            const std::size_t owner = owned.ownerOf[static_cast<std::size_t>(i)];
            for (std::size_t f = 0; f < kSystemData.size(); ++f) {
                if (f > 0)
                    out += ' ';
                switch (kSystemData[f]) {
                case SystemDatum::X:
                    AppendFixed(out, place.X(system.X));
                    break;
                case SystemDatum::Y:
                    AppendFixed(out, place.Y(system.Y));
                    break;
                case SystemDatum::Radius:
                    AppendFixed(out, SystemRadius(system.Size));
                    break;
                case SystemDatum::Owner:
                    out += std::to_string(owner);
                    break;
                case SystemDatum::OwnGroups:
                    out += std::to_string(here.own.groups);
                    break;
                case SystemDatum::OtherGroups:
                    out += std::to_string(here.other.groups);
                    break;
                case SystemDatum::Number:
                    AppendShortestNumber(out, system.Number);
                    break;
                case SystemDatum::Name:
                    AppendHtmlText(out, system.Name);
                    break;
                }
            }
            out += '\n';
            writer.Push();
        }
        out += "</template>\n";
        writer.Push();
    }

    // A button of the map's tools that zooms as `how` (a value of the zoom attribute) says.
    void AppendZoomButton(std::string& out, std::string_view how, std::string_view label)
    {
        out += "<button type=\"button\" ";
        out += markup::kZoomAttribute;
        out += "=\"";
        out += how;
        out += "\">";
        out += label;
        out += "</button>";
    }

    // The own home world of `model`: its own system of the largest population (of equal ones,
    // the first); -1 for none.
    std::int64_t HomeWorld(const ReportModel& model)
    {
        std::int64_t home = -1;
        for (std::int64_t i = 0; i <= model.LastSystem; ++i) {
            const TSystem& system = model.Systems[i];
            if (system.Owner == model.RaceName
                && (home < 0 || system.Population > model.Systems[home].Population))
                home = i;
        }
        return home;
    }

    // The systems of `now` whose owner differs from that of their partner in `old`: the k-th
    // system of a number in `now` pairs with the k-th of that number in `old`, as the changes
    // pair them. `old`'s systems are read as far as its list holds them.
    std::vector<std::int64_t> OwnerChanges(const ReportModel& old, const ReportModel& now)
    {
        std::unordered_map<double, std::vector<std::string_view>> before;
        for (std::int64_t i = 0; i <= old.LastSystem && i < old.Systems.Count(); ++i)
            before[old.Systems[i].Number].push_back(old.Systems[i].Owner);
        std::unordered_map<double, std::size_t> seen;
        std::vector<std::int64_t> changed;
        for (std::int64_t i = 0; i <= now.LastSystem; ++i) {
            const TSystem& system = now.Systems[i];
            const std::size_t k = seen[system.Number]++;
            const auto found = before.find(system.Number);
            if (found != before.end() && k < found->second.size()
                && found->second[k] != system.Owner)
                changed.push_back(i);
        }
        return changed;
    }

    // An attribute of the map's frame that names systems by their numbers as the links write
    // them, a space apart.
    void AppendSystemsAttribute(std::string& out, const ReportModel& model, std::string_view name,
        const std::vector<std::int64_t>& systems)
    {
        out += ' ';
        out += name;
        out += "=\"";
        for (std::size_t k = 0; k < systems.size(); ++k) {
            if (k > 0)
                out += ' ';
            AppendShortestNumber(out, model.Systems[systems[k]].Number);
        }
        out += '"';
    }

    // The control "Show" of the map's tools: a radio button per choice.
    void AppendShowControl(std::string& out)
    {
        constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kChoices{{
            {markup::kShowEvery, "every race"},
            {markup::kShowWar, "yours and at war"},
            {markup::kShowOwn, "yours"},
        }};
        out += "<fieldset class=\"";
        out += markup::kShowClass;
        out += "\"><legend>Show</legend>";
        for (const auto& [value, label] : kChoices) {
            out += "<label><input type=\"radio\" name=\"";
            out += markup::kShowClass;
            out += "\" value=\"";
            out += value;
            out += value == markup::kShowEvery ? "\" checked> " : "\"> ";
            out += label;
            out += "</label>";
        }
        out += "</fieldset>";
    }

} // namespace

void WriteMapSection(BufferedWriter& writer, const ReportModel& model,
    const GroupsBySystem& groupsAt, std::int64_t inlineSystems, const ReportModel* previous,
    const std::vector<bool>* allyOnly)
{
    std::vector<std::int64_t> throughAllies;
    for (std::size_t i = 0; allyOnly && i < allyOnly->size(); ++i) {
        if ((*allyOnly)[i])
            throughAllies.push_back(static_cast<std::int64_t>(i));
    }
    CheckWalk(model.Systems, model.LastSystem);
    CheckWalk(model.Groups, model.LastGroup);
    const std::int64_t systems = std::int64_t{model.LastSystem} + 1;
    const bool drawn = systems > inlineSystems;
    std::string& out = writer.Pending();
    out += "<section id=\"";
    out += markup::kMapSection;
    out += "\">\n<h2>Map</h2>\n<div class=\"";
    out += markup::kMapToolsClass;
    out += "\" hidden><label>Find system <input type=\"search\" class=\"";
    out += markup::kFindSystemClass;
    out += "\" autocomplete=\"off\" placeholder=\"name or number\" aria-controls=\"";
    out += markup::kFindMatchesId;
    out += "\"></label> ";
    AppendShowControl(out);
    out += " <span class=\"zoom\">";
    AppendZoomButton(out, markup::kZoomIn, "Zoom in");
    out += ' ';
    AppendZoomButton(out, markup::kZoomOut, "Zoom out");
    out += ' ';
    AppendZoomButton(out, markup::kZoomWhole, "Whole map");
    out += "</span> <span class=\"hint\" id=\"";
    out += markup::kMapHintId;
    out += "\">A click or tap on a system shows its figures. Wheel, + and - zoom; a drag or the "
           "arrow keys pan; two fingers zoom and pan on a touch screen.</span>\n<p class=\"";
    out += markup::kFindStatusClass;
    out += "\" role=\"status\"></p>\n<ul id=\"";
    out += markup::kFindMatchesId;
    out += "\" class=\"find-matches\" aria-label=\"Systems that match\" hidden></ul></div>\n"
           "<div class=\"map-layout\">\n<div class=\"map-main\">\n<div class=\"";
    out += markup::kMapFrameClass;
    out += '"';
    const std::int64_t home = HomeWorld(model);
    AppendSystemsAttribute(out, model, markup::kHomeAttribute,
        home < 0 ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{home});
    if (previous)
        AppendSystemsAttribute(
            out, model, markup::kChangedAttribute, OwnerChanges(*previous, model));
    if (!throughAllies.empty())
        AppendSystemsAttribute(out, model, markup::kAllyOnlyAttribute, throughAllies);
    // The threatened own systems: none named here; the threats' section names them on an
    // element of its own, which comes first in the page.
    AppendSystemsAttribute(out, model, markup::kThreatenedAttribute, {});
    if (drawn) {
        out += " data-systems=\"";
        out += std::to_string(systems);
        out += "\">\n<noscript><p class=\"map-note\">This galaxy of ";
        out += std::to_string(systems);
        out += " systems is drawn by the page's script, which is off: the systems table below "
               "lists every system with its position.</p></noscript>\n";
    } else {
        out += ">\n";
    }
    writer.Push();
    const std::vector<GroupsHere> here = LocateGroups(model, groupsAt);
    const OwnerColours colours(model);
    if (drawn)
        WriteMapData(writer, model, colours, here);
    else
        WriteMap(writer, model, groupsAt, colours, MapForm::Inline);
    writer.Pending() += "</div>\n";
    WriteLegend(writer, model, colours, here, allyOnly != nullptr, !throughAllies.empty());
    std::string& end = writer.Pending();
    end += "</div>\n<div id=\"";
    end += markup::kMapDetailsId;
    end += "\" class=\"details\" aria-live=\"polite\"></div>\n</div>\n</section>\n";
    writer.Push();
}

} // namespace starfold::digest
