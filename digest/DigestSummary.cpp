#include "DigestSummary.h"

#include "HtmlText.h"
#include "PseudoEmpires.h"
#include "RecordIndex.h"
#include "ReportModel.h"

#include <algorithm>

namespace starfold::digest {

using namespace starfold::outputs;

std::int64_t RaceCount(const ReportModel& model)
{
    return std::max<std::int64_t>(0, std::int64_t{model.LastEmpire} + 1 - 2);
}

void WriteSummarySection(BufferedWriter& writer, const ReportModel& model, std::string_view file,
    const std::vector<std::string>& turns)
{
    std::string& out = writer.Pending();
    out += "<section id=\"summary\">\n<h2>Summary</h2>\n<dl>\n<dt>File</dt><dd>";
    AppendHtmlText(out, file);
    out += "</dd>\n<dt>Lines</dt><dd>";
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
    for (std::int64_t i = 0; i <= model.LastGroup; ++i)
        ownGroups += model.Groups[i].Owner == model.RaceName ? 1 : 0;
    const std::int64_t groups = std::int64_t{model.LastGroup} + 1;
    count("Races", "empires", RaceCount(model), "");
    count("Ship types", "shiptypes", std::int64_t{model.LastShipType} + 1, "");
    count("Systems", "systems", std::int64_t{model.LastSystem} + 1,
        " (" + std::to_string(walked(model.RaceName)) + " yours, "
            + std::to_string(walked(kUninhabited)) + " uninhabited, "
            + std::to_string(walked(kUnknown)) + " unknown)");
    count("Groups", "groups", groups,
        " (" + std::to_string(ownGroups) + " yours" + ", " + std::to_string(groups - ownGroups)
            + " of other races)");
    out += "</dl>\n</section>\n";
    writer.Push();
}

} // namespace starfold::digest
