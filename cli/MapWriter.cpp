#include "MapWriter.h"

#include "AxisNumbers.h"
#include "BufferedWriter.h"
#include "HtmlText.h"
#include "JsonWriter.h"
#include "RealNumbers.h"
#include "RecordFields.h"
#include "RecordIndex.h"
#include "Records.h"
#include "ReportHeader.h"
#include "ReportWords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace starfold::cli {

namespace {

    constexpr std::string_view kOwnColour = "#d62728";
    constexpr std::string_view kUninhabitedColour = "#a0a0a0";
    constexpr std::string_view kUnknownColour = "#6b6b6b";
    // Twenty colours apart from the three above and from each other.
    constexpr std::array<std::string_view, 20> kPalette{"#3cb44b", "#ffe119", "#4363d8", "#f58231",
        "#911eb4", "#42d4f4", "#f032e6", "#bfef45", "#fabed4", "#469990", "#dcbeff", "#9a6324",
        "#aaffc3", "#808000", "#ffd8b1", "#000075", "#b8860b", "#4b0082", "#2f4f4f", "#1f77b4"};

    // Layout, in the picture's user units.
    constexpr double kPlotSize = 1000; // the larger extent of the systems
    constexpr double kLeft = 70; // room for the Y axis labels
    constexpr double kTop = 90; // room for the title and the X axis labels
    constexpr double kAxisGap = 24; // between the axes and the systems' extent
    constexpr double kMinRadius = 3; // a system of size 0
    constexpr double kRadiusPerSize = 0.1; // squared radius added per unit of size
    constexpr double kMaxRadius = 50;
    constexpr double kLegendRow = 20;
    constexpr double kCharWidth = 7.5; // of the legend's font, for the picture's width

    // name="value" with a number value.
    void AppendAttribute(std::string& out, std::string_view name, double value)
    {
        // Brings its own leading space, so calls can be chained right after a tag name. The name
        // is written unescaped and must be a plain attribute name.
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
        // `escape` decides whether the result is XML or HTML, whatever the function's name says.
        // The result is ready markup and must not be escaped again.
        std::string text;
        escape(text, bytes);
        return text;
    }

    // Area grows with size: r² = kMinRadius² + kRadiusPerSize * size, up to kMaxRadius.
    double Radius(Real size)
    {
        const double radius
            = std::sqrt(kMinRadius * kMinRadius + kRadiusPerSize * std::max(size, 0.0));
        return std::min(radius, kMaxRadius);
    }

    // The placement of the systems: coordinates to picture units. Halves keep every
    // difference finite, whatever the report's coordinates.
    struct Placement {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        double scale = 1; // picture units per half unit of the report
        double originX = 0, originY = 0; // where minX, minY stand

        double X(double x) const { return originX + (x / 2 - minX / 2) * scale; }
        double Y(double y) const { return originY + (y / 2 - minY / 2) * scale; }
        double Width() const { return (maxX / 2 - minX / 2) * scale; }
        double Height() const { return (maxY / 2 - minY / 2) * scale; }
    };

    Placement Place()
    {
        Placement place;
        if (LastSystem >= 0) {
            place.minX = place.minY = std::numeric_limits<double>::max();
            place.maxX = place.maxY = std::numeric_limits<double>::lowest();
        }
        for (std::int64_t i = 0; i <= LastSystem; ++i) {
            const TSystem& system = Systems[i];
            place.minX = std::min(place.minX, system.X);
            place.maxX = std::max(place.maxX, system.X);
            place.minY = std::min(place.minY, system.Y);
            place.maxY = std::max(place.maxY, system.Y);
        }
        const double halfSpan
            = std::max(place.maxX / 2 - place.minX / 2, place.maxY / 2 - place.minY / 2);
        place.scale = halfSpan > 0 ? kPlotSize / halfSpan : 2;
        place.originX = kLeft + kAxisGap;
        place.originY = kTop + kAxisGap;
        return place;
    }

    void WriteAxes(BufferedWriter& writer, const Placement& place)
    {
        const double halfSpan = std::max(place.Width(), place.Height()) / place.scale;
        const double step = halfSpan > 0 ? NiceStep(halfSpan / 4) : 1;
        const double axisX = place.originX - kAxisGap / 2; // the Y axis' line
        const double axisY = place.originY - kAxisGap / 2; // the X axis' line
        const double right = place.originX + place.Width() + kAxisGap / 2;
        const double bottom = place.originY + place.Height() + kAxisGap / 2;
        std::string& out = writer.Pending();
        out += "<g class=\"axes\" stroke=\"#808080\" stroke-width=\"0.5\" font-size=\"10\" "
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

    // fill and stroke of a circle or swatch for an owner.
    void AppendPaint(std::string& out, std::string_view owner)
    {
        const std::string_view colour = OwnerColour(owner);
        if (owner == kUnknown && owner != RaceName) {
            out += " fill=\"none\" stroke=\"";
            out += colour;
            out += "\" stroke-width=\"1\"";
        } else {
            out += " fill=\"";
            out += colour;
            out += "\" stroke=\"#303030\" stroke-width=\"0.5\"";
        }
    }

    // The ships and groups of one kind at a system.
    struct GroupCount {
        double ships = 0;
        std::int64_t groups = 0;
    };

    // The groups at a system: the own race's, and every other race's.
    struct GroupsHere {
        GroupCount own;
        GroupCount other;
    };

    // The groups located at each system, by the system's index.
    std::vector<GroupsHere> LocateGroups()
    {
        std::vector<GroupsHere> at(static_cast<std::size_t>(LastSystem + 1));
        for (std::int64_t i = 0; i <= LastSystem; ++i) {
            GroupsHere& here = at[static_cast<std::size_t>(i)];
            const std::vector<std::int32_t> located = GroupsAt(Systems[i]);
            for (const std::int32_t g : WalkedPart(located, LastGroup)) {
                const TGroup& group = Groups[g];
                GroupCount& kind = group.Owner == RaceName ? here.own : here.other;
                kind.ships += group.Ships;
                ++kind.groups;
            }
        }
        return at;
    }

    // The two kinds of group marker: a filled diamond at a system's upper left for the own
    // race's groups, a hollow triangle at its lower left for the other races'.
    enum class GroupKind { Own, Other };

    // The path of a marker whose shape's centre stands at x, y.
    void AppendMarkerPath(std::string& out, GroupKind kind, double x, double y)
    {
        // Writes attributes only: the caller has opened the path tag and must close it. The own
        // marker starts at the top (x, y - 4) and runs through right, bottom and left, each 4
        // units from the centre. The other starts at the upper left (x - 4, y - 3.5), goes 8 right
        // and then down to the tip at (x, y + 3.5).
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
        // Only exactly 1 takes the singular; 0 and fractions take the plural.
        std::string text = ShortestNumber(count);
        text += ' ';
        text += count == 1 ? one : many;
        return text;
    }

    void AppendGroupMarker(std::string& out, GroupKind kind, const GroupCount& count, double x,
        double y, TextEscape escape)
    {
        if (count.groups == 0)
            return;
        out += kind == GroupKind::Own ? "<path class=\"group own\" "
                                      : "<path class=\"group other\" ";
        AppendMarkerPath(out, kind, x, y);
        out += "><title>";
        out += Counted(count.ships, "ship", "ships");
        out += " in ";
        out += Counted(static_cast<double>(count.groups), "group", "groups");
        if (kind == GroupKind::Own) {
            out += " of ";
            escape(out, RaceName);
        } else {
            out += " of other races";
        }
        out += "</title></path>";
    }

    void WriteSystem(BufferedWriter& writer, const TSystem& system, const Placement& place,
        const GroupsHere& groups, TextEscape escape)
    {
        const double x = place.X(system.X);
        const double y = place.Y(system.Y);
        const double r = Radius(system.Size);
        std::string& out = writer.Pending();
        out += "<g class=\"system\" data-number=\"";
        AppendJsonNumber(out, system.Number);
        out += "\" data-owner=\"";
        escape(out, system.Owner);
        out += "\"><title>";
        escape(out, system.Name);
        out += " #";
        AppendJsonNumber(out, system.Number);
        out += ", ";
        escape(out, system.Owner);
        out += ", size ";
        AppendJsonNumber(out, system.Size);
        out += "</title><circle";
        AppendAttribute(out, "cx", x);
        AppendAttribute(out, "cy", y);
        AppendAttribute(out, "r", r);
        AppendPaint(out, system.Owner);
        out += "/><text";
        AppendAttribute(out, "x", x + r + 2);
        AppendAttribute(out, "y", y + 3.5);
        out += '>';
        if (system.Name.empty())
            AppendJsonNumber(out, system.Number);
        else
            escape(out, system.Name);
        out += "</text>";
        // Beside the circle, on the side away from the label: the own groups above, the
        // others below.
        const double mx = x - r * 0.7 - 4;
        AppendGroupMarker(out, GroupKind::Own, groups.own, mx, y - r * 0.7 - 4, escape);
        AppendGroupMarker(out, GroupKind::Other, groups.other, mx, y + r * 0.7 + 4, escape);
        out += "</g>\n";
        writer.Push();
    }

    struct LegendEntry {
        std::string_view owner;
        std::int64_t systems = 0;
    };

    // The owners of the systems in the order they first appear, with their counts of systems.
    std::vector<LegendEntry> Owners()
    {
        std::vector<LegendEntry> owners;
        const TextIndex& byOwner = SystemOwners();
        for (std::size_t k = 0; k < byOwner.Texts().size(); ++k) {
            const RecordIndices walked = WalkedPart(byOwner.RecordsOf(k), LastSystem);
            if (!walked.empty())
                owners.push_back({byOwner.Texts()[k], static_cast<std::int64_t>(walked.size())});
        }
        return owners;
    }

    // The legend's row of a kind of group marker.
    void AppendGroupLegend(std::string& out, GroupKind kind, double left, double y)
    {
        out += kind == GroupKind::Own ? "<g class=\"legend-group own\"><path "
                                      : "<g class=\"legend-group other\"><path ";
        // `y` is the baseline of the row's text; raising the marker by 4 lines it up with the
        // middle of the letters.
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

        // Each flag converts to 0 or 1, so the result is the number of legend rows the markers
        // need, 0 to 2.
        std::size_t Count() const { return std::size_t{own} + std::size_t{other}; }
    };

    void WriteLegend(BufferedWriter& writer, const std::vector<LegendEntry>& owners, double left,
        double top, MarkerKinds groups, TextEscape escape)
    {
        std::string& out = writer.Pending();
        out += "<g class=\"legend\" font-size=\"12\" fill=\"#202020\">\n";
        double y = top;
        for (const LegendEntry& entry : owners) {
            out += "<g class=\"legend-entry\" data-owner=\"";
            escape(out, entry.owner);
            out += "\"><circle";
            AppendAttribute(out, "cx", left + 6);
            AppendAttribute(out, "cy", y - 4);
            out += " r=\"6\"";
            AppendPaint(out, entry.owner);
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

} // namespace

std::string_view OwnerColour(std::string_view owner)
{
    return OwnerColour(owner, owner == RaceName);
}

std::string_view OwnerColour(std::string_view owner, bool own)
{
    if (own)
        return kOwnColour;
    if (owner == kUninhabited)
        return kUninhabitedColour;
    if (owner == kUnknown)
        return kUnknownColour;
    // FNV-1a, then a final mix so that the low bits depend on every byte: fixed, so a race
    // keeps its colour from run to run and machine to machine.
    std::uint32_t hash = 2166136261u;
    for (const char c : owner) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    hash ^= hash >> 16;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
    hash *= 0xc2b2ae35u;
    hash ^= hash >> 16;
    return kPalette[hash % kPalette.size()];
}

void AppendXmlText(std::string& out, std::string_view bytes)
{
    std::size_t plain = 0; // start of the run of bytes not yet appended that stand as they are
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The apostrophe is not in this set, so the result fits attributes in double quotes but
        // not in single ones. 0x7F passes unchanged, as XML 1.0 allows it.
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
        // Tab, line feed and carriage return are written as references because an XML parser turns
        // raw ones in attribute values into spaces.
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
            // XML 1.0 forbids the remaining control characters even as references; one of them
            // would make the whole document malformed. Bytes from 0x80 up become two-byte UTF-8.
            if (byte < 0x20)
                out += "\xEF\xBF\xBD"; // U+FFFD
            else
                AppendLatin1(out, bytes.substr(i, 1));
        }
    }
    out.append(bytes.data() + plain, bytes.size() - plain);
}

void WriteMap(BufferedWriter& writer, MapForm form)
{
    const TextEscape escape = form == MapForm::Document ? AppendXmlText : AppendHtmlText;
    CheckWalk(Systems, LastSystem);
    CheckWalk(Groups, LastGroup);

    const Placement place = Place();
    const std::vector<GroupsHere> groupsAt = LocateGroups();
    const std::vector<LegendEntry> owners = Owners();
    MarkerKinds markers;
    for (const GroupsHere& here : groupsAt) {
        markers.own = markers.own || here.own.groups > 0;
        markers.other = markers.other || here.other.groups > 0;
    }

    const std::string title = Latin1Xml(GameName, escape) + " - " + Latin1Xml(RaceName, escape)
        + " - Turn " + Latin1Xml(TurnNumber, escape);
    std::size_t longestOwner = 16; // room for the group markers' rows, "others' groups"
    for (const LegendEntry& entry : owners)
        longestOwner
            = std::max(longestOwner, entry.owner.size() + 2 + std::to_string(entry.systems).size());
    const double legendLeft = place.originX + place.Width() + kAxisGap + 30;
    const double width = legendLeft + 24 + kCharWidth * static_cast<double>(longestOwner) + 20;
    const double legendBottom = place.originY
        + kLegendRow
            * static_cast<double>(owners.size() + std::max<std::size_t>(1, markers.Count()));
    const double height
        = std::max(place.originY + place.Height() + kAxisGap + 30, legendBottom + 20);

    std::string& out = writer.Pending();
    if (form == MapForm::Document)
        out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    const std::string size = std::to_string(std::lround(std::ceil(width))) + ' '
        + std::to_string(std::lround(std::ceil(height)));
    out += " width=\"";
    out += size.substr(0, size.find(' '));
    out += "\" height=\"";
    out += size.substr(size.find(' ') + 1);
    out += "\" viewBox=\"0 0 ";
    out += size;
    out += "\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n<title>";
    out += title;
    out += "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
           "<text class=\"title\" font-size=\"20\" fill=\"#202020\"";
    AppendAttribute(out, "x", kLeft);
    AppendAttribute(out, "y", 32);
    out += '>';
    out += title;
    out += "</text>\n";
    WriteAxes(writer, place);
    out += "<g class=\"systems\" font-size=\"10\" fill=\"#202020\">\n";
    for (std::int64_t i = 0; i <= LastSystem; ++i) {
        WriteSystem(writer, Systems[i], place, groupsAt[static_cast<std::size_t>(i)], escape);
    }
    out += "</g>\n";
    WriteLegend(writer, owners, legendLeft, place.originY, markers, escape);
    out += "</svg>\n";
    writer.Push();
}

} // namespace starfold::cli
