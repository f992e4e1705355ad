#include "MapWriter.h"

#include "AxisNumbers.h"
#include "HtmlText.h"
#include "MapGeometry.h"
#include "MapMarkup.h"
#include "OwnerColours.h"
#include "PseudoEmpires.h"
#include "RealNumbers.h"
#include "RecordFields.h"
#include "ReportModel.h"
#include "ShortestNumber.h"
#include "TextEncoding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace starfold::outputs {

namespace {

    // Layout, in the picture's user units.
    constexpr double kLegendRow = 20;
    constexpr double kCharWidth = 7.5; // of the legend's font, for the picture's width
    constexpr double kInlineLabelSize = 14; // the names' font in the page, where the map is
                                            // drawn at less than its size
    constexpr double kInlineRightRoom = 110; // beside the systems' extent, for their names

    // name="value" with a number value.
    void AppendAttribute(std::string& out, std::string_view name, double value)
    {
        out += ' ';
        out += name;
        out += "=\"";
        AppendFixed(out, value);
        out += '"';
    }

    // How the picture writes a report's texts: as XML, or as HTML when it stands in a page.
    using TextEscape = void (*)(std::string& out, std::string_view bytes);

    // A report's texts in one of the texts the picture shows.
    std::string Latin1Xml(std::string_view bytes, TextEscape escape)
    {
        std::string text;
        escape(text, bytes);
        return text;
    }

    void WriteAxes(BufferedWriter& writer, const MapPlacement& place)
    {
        const double halfSpan = std::max(place.Width(), place.Height()) / place.scale;
        const double step = halfSpan > 0 ? NiceStep(halfSpan / 4) : 1;
        const double axisX = place.originX - kMapAxisGap / 2; // the Y axis' line
        const double axisY = place.originY - kMapAxisGap / 2; // the X axis' line
        const double right = place.originX + place.Width() + kMapAxisGap / 2;
        const double bottom = place.originY + place.Height() + kMapAxisGap / 2;
        std::string& out = writer.Pending();
        out += "<g class=\"";
        out += kMapAxesClass;
        out += "\" stroke=\"#808080\" stroke-width=\"0.5\" font-size=\"10\" "
               "fill=\"#505050\">\n<line";
        AppendAttribute(out, "x1", axisX);
        AppendAttribute(out, "y1", axisY);
        AppendAttribute(out, "x2", right);
        AppendAttribute(out, "y2", axisY);
        out += "/>\n<line";
        AppendAttribute(out, "x1", axisX);
        AppendAttribute(out, "y1", axisY);
        AppendAttribute(out, "x2", axisX);
        AppendAttribute(out, "y2", bottom);
        out += "/>\n";
        for (const double tick : Ticks(place.minX, place.maxX, step)) {
            const double x = place.X(tick);
            out += "<line";
            AppendAttribute(out, "x1", x);
            AppendAttribute(out, "y1", axisY - 4);
            AppendAttribute(out, "x2", x);
            AppendAttribute(out, "y2", axisY);
            out += "/><text stroke=\"none\" text-anchor=\"middle\"";
            AppendAttribute(out, "x", x);
            AppendAttribute(out, "y", axisY - 7);
            out += '>';
            out += TickLabel(tick, step);
            out += "</text>\n";
        }
        for (const double tick : Ticks(place.minY, place.maxY, step)) {
            const double y = place.Y(tick);
            out += "<line";
            AppendAttribute(out, "x1", axisX - 4);
            AppendAttribute(out, "y1", y);
            AppendAttribute(out, "x2", axisX);
            AppendAttribute(out, "y2", y);
            out += "/><text stroke=\"none\" text-anchor=\"end\"";
            AppendAttribute(out, "x", axisX - 6);
            AppendAttribute(out, "y", y + 3.5);
            out += '>';
            out += TickLabel(tick, step);
            out += "</text>\n";
        }
        out += "<text stroke=\"none\" text-anchor=\"end\"";
        AppendAttribute(out, "x", right);
        AppendAttribute(out, "y", axisY - 20);
        out += ">X</text><text stroke=\"none\" text-anchor=\"end\"";
        AppendAttribute(out, "x", axisX - 20);
        AppendAttribute(out, "y", bottom);
        out += ">Y</text>\n</g>\n";
        writer.Push();
    }

    // The paint of `owner` in a picture whose own race is `raceName`.
    void AppendPaint(std::string& out, std::string_view raceName, std::string_view owner,
        const OwnerColours& colours)
    {
        const std::string_view colour = colours.Of(owner);
        if (owner == kUnknown && owner != raceName) {
            out += " fill=\"none\" stroke=\"";
            out += colour;
            out += "\" stroke-width=\"1\"";
        } else {
            out += " fill=\"";
            out += colour;
            out += "\" stroke=\"#303030\" stroke-width=\"0.5\"";
        }
    }

    // The two kinds of group marker: a filled diamond at a system's upper left for the own
    // race's groups, a hollow triangle at its lower left for the other races'.
    enum class GroupKind { Own, Other };

    // The path of a marker whose shape's centre stands at x, y.
    void AppendMarkerPath(std::string& out, GroupKind kind, double x, double y)
    {
        if (kind == GroupKind::Own) {
            out += "fill=\"#202020\" d=\"M";
            AppendFixed(out, x);
            out += ' ';
            AppendFixed(out, y - 4);
            out += "l4 4l-4 4l-4-4z\"";
        } else {
            out += "fill=\"#ffffff\" stroke=\"#202020\" stroke-width=\"1\" d=\"M";
            AppendFixed(out, x - 4);
            out += ' ';
            AppendFixed(out, y - 3.5);
            out += "h8l-4 7z\"";
        }
    }

    std::string Counted(double count, std::string_view one, std::string_view many)
    {
        std::string text = ShortestNumber(count);
        text += ' ';
        text += count == 1 ? one : many;
        return text;
    }

    // The most races and the most groups of a race that a marker's tooltip names.
    constexpr std::size_t kTitleRaces = 8;
    constexpr std::size_t kTitleGroups = 6;

    // The tooltip of a marker: a line per race of the groups `here` (indices into model.Groups)
    // whose owner is the own race or not as `kind` says, in the order of their first group:
    // "Korvath, 2 groups, 4 ships: 3 Drone, 1 Raider".
    void AppendGroupsTitle(std::string& out, const ReportModel& model, GroupKind kind,
        RecordIndices here, TextEscape escape)
    {
        std::vector<std::string_view> races;
        std::vector<std::vector<std::int32_t>> groupsOf;
        for (const std::int32_t g : here) {
            const std::string_view owner = model.Groups[g].Owner;
            if ((owner == model.RaceName) != (kind == GroupKind::Own))
                continue;
            const auto r = static_cast<std::size_t>(
                std::find(races.begin(), races.end(), owner) - races.begin());
            if (r == races.size()) {
                races.push_back(owner);
                groupsOf.emplace_back();
            }
            groupsOf[r].push_back(g);
        }
        for (std::size_t r = 0; r < races.size() && r < kTitleRaces; ++r) {
            if (r > 0)
                out += '\n';
            double ships = 0;
            for (const std::int32_t g : groupsOf[r])
                ships += model.Groups[g].Ships;
            escape(out, races[r]);
            out += ", ";
            out += Counted(static_cast<double>(groupsOf[r].size()), "group", "groups");
            out += ", ";
            out += Counted(ships, "ship", "ships");
            out += ':';
            for (std::size_t k = 0; k < groupsOf[r].size() && k < kTitleGroups; ++k) {
                const TGroup& group = model.Groups[groupsOf[r][k]];
                out += k > 0 ? ", " : " ";
                AppendShortestNumber(out, group.Ships);
                out += ' ';
                escape(out, group.ShipType);
            }
            if (groupsOf[r].size() > kTitleGroups) {
                out += " and ";
                out += std::to_string(groupsOf[r].size() - kTitleGroups);
                out += " more";
            }
        }
        if (races.size() > kTitleRaces) {
            out += "\nand ";
            out += Counted(
                static_cast<double>(races.size() - kTitleRaces), "more race", "more races");
        }
    }

    // The marker of the groups of `kind` at a system (`count` of them, `here` every group at
    // it).
    void AppendGroupMarker(std::string& out, const ReportModel& model, GroupKind kind,
        const GroupCount& count, RecordIndices here, double x, double y, TextEscape escape)
    {
        if (count.groups == 0)
            return;
        out += kind == GroupKind::Own ? "<path class=\"group own\" "
                                      : "<path class=\"group other\" ";
        AppendMarkerPath(out, kind, x, y);
        out += "><title>";
        AppendGroupsTitle(out, model, kind, here, escape);
        out += "</title></path>";
    }

    void WriteSystem(BufferedWriter& writer, const ReportModel& model, const TSystem& system,
        const MapPlacement& place, const GroupsHere& groups, RecordIndices here, TextEscape escape,
        const OwnerColours& colours)
    {
        const double x = place.X(system.X);
        const double y = place.Y(system.Y);
        const double r = SystemRadius(system.Size);
        std::string& out = writer.Pending();
        out += "<g class=\"";
        out += kMapSystemClass;
        out += "\" ";
        out += kMapNumberAttribute;
        out += "=\"";
        AppendShortestNumber(out, system.Number);
        out += "\" data-owner=\"";
        escape(out, system.Owner);
        out += "\"><title>";
        escape(out, system.Name);
        out += " #";
        AppendShortestNumber(out, system.Number);
        out += ", ";
        escape(out, system.Owner);
        out += ", size ";
        AppendShortestNumber(out, system.Size);
        out += "</title><circle";
        AppendAttribute(out, "cx", x);
        AppendAttribute(out, "cy", y);
        AppendAttribute(out, "r", r);
        AppendPaint(out, model.RaceName, system.Owner, colours);
        out += "/><text";
        AppendAttribute(out, "x", x + r + 2);
        AppendAttribute(out, "y", y + 3.5);
        out += '>';
        if (system.Name.empty())
            AppendShortestNumber(out, system.Number);
        else
            escape(out, system.Name);
        out += "</text>";
        // Beside the circle, on the side away from the label: the own groups above, the
        // others below.
        const double mx = x - r * 0.7 - 4;
        AppendGroupMarker(
            out, model, GroupKind::Own, groups.own, here, mx, y - r * 0.7 - 4, escape);
        AppendGroupMarker(
            out, model, GroupKind::Other, groups.other, here, mx, y + r * 0.7 + 4, escape);
        out += "</g>\n";
        writer.Push();
    }

    // The legend's row of a kind of group marker.
    void AppendGroupLegend(std::string& out, GroupKind kind, double left, double y)
    {
        out += kind == GroupKind::Own ? "<g class=\"legend-group own\"><path "
                                      : "<g class=\"legend-group other\"><path ";
        AppendMarkerPath(out, kind, left + 6, y - 4);
        out += "/><text";
        AppendAttribute(out, "x", left + 18);
        AppendAttribute(out, "y", y);
        out += kind == GroupKind::Own ? ">own groups</text></g>\n" : ">others' groups</text></g>\n";
    }

    // Which kinds of group marker the picture holds.
    struct MarkerKinds {
        bool own = false;
        bool other = false;

        std::size_t Count() const { return std::size_t{own} + std::size_t{other}; }
    };

    void WriteLegend(BufferedWriter& writer, std::string_view raceName,
        const std::vector<MapOwner>& owners, const OwnerColours& colours, double left, double top,
        MarkerKinds groups, TextEscape escape)
    {
        std::string& out = writer.Pending();
        out += "<g class=\"legend\" font-size=\"12\" fill=\"#202020\">\n";
        double y = top;
        for (const MapOwner& entry : owners) {
            out += "<g class=\"legend-entry\" data-owner=\"";
            escape(out, entry.owner);
            out += "\"><circle";
            AppendAttribute(out, "cx", left + 6);
            AppendAttribute(out, "cy", y - 4);
            out += " r=\"6\"";
            AppendPaint(out, raceName, entry.owner, colours);
            out += "/><text";
            AppendAttribute(out, "x", left + 18);
            AppendAttribute(out, "y", y);
            out += '>';
            escape(out, entry.owner);
            out += " (";
            out += std::to_string(entry.systems);
            out += ")</text></g>\n";
            writer.Push();
            y += kLegendRow;
        }
        if (groups.own) {
            AppendGroupLegend(out, GroupKind::Own, left, y);
            y += kLegendRow;
        }
        if (groups.other)
            AppendGroupLegend(out, GroupKind::Other, left, y);
        out += "</g>\n";
        writer.Push();
    }

    // How each form of the picture writes what both hold.
    struct MapStyle {
        TextEscape escape;
        std::string labelSize; // of the systems' names, as the font-size attribute writes it
    };

    // The picture's outermost element and its title: `attributes` (its size and view box, each
    // with its leading blank) between the namespace and the font shared by every text.
    void AppendSvgHead(std::string& out, std::string_view attributes, std::string_view title)
    {
        out += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
        out += attributes;
        out += " font-family=\"DejaVu Sans, Verdana, sans-serif\">\n<title>";
        out += title;
        out += "</title>\n";
    }

    // The systems from index 0 to the counter, each with the groups at it, in one group.
    void WriteSystems(BufferedWriter& writer, const ReportModel& model, const MapPlacement& place,
        const GroupsBySystem& located, const std::vector<GroupsHere>& groupsAt,
        const OwnerColours& colours, const MapStyle& style)
    {
        std::string& out = writer.Pending();
        out += "<g class=\"";
        out += kMapSystemsClass;
        out += "\" font-size=\"";
        out += style.labelSize;
        out += "\" fill=\"#202020\">\n";
        for (std::int64_t i = 0; i <= model.LastSystem; ++i) {
            WriteSystem(writer, model, model.Systems[i], place,
                groupsAt[static_cast<std::size_t>(i)], WalkedPart(located.At(i), model.LastGroup),
                style.escape, colours);
        }
        out += "</g>\n";
    }

} // namespace

void AppendXmlText(std::string& out, std::string_view bytes)
{
    std::size_t plain = 0; // start of the run of bytes not yet appended that stand as they are
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool special = byte < 0x20 || byte >= 0x80 || byte == '&' || byte == '<'
            || byte == '>' || byte == '"';
        if (!special)
            continue;
        out.append(bytes.data() + plain, i - plain);
        plain = i + 1;
        switch (byte) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            if (byte < 0x20)
                out += "\xEF\xBF\xBD"; // U+FFFD
            else
                AppendLatin1(out, bytes.substr(i, 1));
        }
    }
    out.append(bytes.data() + plain, bytes.size() - plain);
}

void AppendOwnerPaint(
    std::string& out, const ReportModel& model, const OwnerColours& colours, std::string_view owner)
{
    AppendPaint(out, model.RaceName, owner, colours);
}

void WriteMap(BufferedWriter& writer, const ReportModel& model, MapForm form)
{
    CheckWalk(model.Systems, model.LastSystem);
    WriteMap(writer, model, GroupsAtEachSystem(model), OwnerColours(model), form);
}

void WriteMap(BufferedWriter& writer, const ReportModel& model, const GroupsBySystem& located,
    const OwnerColours& colours, MapForm form)
{
    const bool inline_ = form == MapForm::Inline;
    MapStyle style{AppendXmlText, "10"};
    if (inline_) {
        style = {AppendHtmlText, {}};
        AppendFixed(style.labelSize, kInlineLabelSize);
    }
    const TextEscape escape = style.escape;
    CheckWalk(model.Systems, model.LastSystem);
    CheckWalk(model.Groups, model.LastGroup);

    const MapPlacement place = PlaceSystems(model);
    const std::vector<GroupsHere> groupsAt = LocateGroups(model, located);
    const std::string title = Latin1Xml(model.GameName, escape) + " - "
        + Latin1Xml(model.RaceName, escape) + " - Turn " + Latin1Xml(model.TurnNumber, escape);
    std::string& out = writer.Pending();
    if (inline_) {
        // The axes' labels to the left and above, room for the names to the right.
        const double left = kMapLeft - 50;
        const double top = kMapTop - 30;
        std::string attributes = " viewBox=\"";
        AppendFixed(attributes, left);
        attributes += ' ';
        AppendFixed(attributes, top);
        attributes += ' ';
        AppendFixed(attributes, std::ceil(place.originX + place.Width() + kInlineRightRoom - left));
        attributes += ' ';
        AppendFixed(attributes, std::ceil(place.originY + place.Height() + kMapAxisGap + 10 - top));
        attributes += "\" role=\"img\"";
        AppendSvgHead(out, attributes, title);
        WriteAxes(writer, place);
        WriteSystems(writer, model, place, located, groupsAt, colours, style);
        out += "</svg>\n";
        writer.Push();
        return;
    }

    const std::vector<MapOwner> owners = MapOwners(model);
    MarkerKinds markers;
    for (const GroupsHere& here : groupsAt) {
        markers.own = markers.own || here.own.groups > 0;
        markers.other = markers.other || here.other.groups > 0;
    }
    std::size_t longestOwner = 16; // room for the group markers' rows, "others' groups"
    for (const MapOwner& entry : owners)
        longestOwner
            = std::max(longestOwner, entry.owner.size() + 2 + std::to_string(entry.systems).size());
    const double legendLeft = place.originX + place.Width() + kMapAxisGap + 30;
    const double width = legendLeft + 24 + kCharWidth * static_cast<double>(longestOwner) + 20;
    const double legendBottom = place.originY
        + kLegendRow
            * static_cast<double>(owners.size() + std::max<std::size_t>(1, markers.Count()));
    const double height
        = std::max(place.originY + place.Height() + kMapAxisGap + 30, legendBottom + 20);

    const std::string widthText = std::to_string(std::lround(std::ceil(width)));
    const std::string heightText = std::to_string(std::lround(std::ceil(height)));
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    AppendSvgHead(out,
        " version=\"1.1\" width=\"" + widthText + "\" height=\"" + heightText + "\" viewBox=\"0 0 "
            + widthText + ' ' + heightText + '"',
        title);
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
           "<text class=\"title\" font-size=\"20\" fill=\"#202020\"";
    AppendAttribute(out, "x", kMapLeft);
    AppendAttribute(out, "y", 32);
    out += '>';
    out += title;
    out += "</text>\n";
    WriteAxes(writer, place);
    WriteSystems(writer, model, place, located, groupsAt, colours, style);
    WriteLegend(
        writer, model.RaceName, owners, colours, legendLeft, place.originY, markers, escape);
    out += "</svg>\n";
    writer.Push();
}

} // namespace starfold::outputs
