#include "DigestText.h"

#include "HtmlText.h"
#include "Players.h"
#include "ReportHeader.h"
#include "TableRows.h"
#include "TextEncoding.h"

#include <algorithm>

namespace starfold::digest {

using namespace starfold::outputs;

std::vector<ReadTable> ReadTables(ReportModel& model)
{
    std::vector<ReadTable> tables;
    const auto add = [&tables, &model](std::int64_t line, std::string_view title) {
        if (line > 0 && line < model.Lines->Count()) {
            std::string utf8;
            AppendLatin1(utf8, title);
            tables.push_back({line, std::move(utf8)});
        }
    };
    add(model.PlayersLine - std::int64_t{kRowsBelowHeading}, kPlayersHeading);
    if (HasOwnShipTypes(model))
        add(model.OwnShipTypesLine - std::int64_t{kRowsBelowHeading}, "Your Ship Types");
    if (HasOwnSystems(model))
        add(model.OwnSystemsLine - std::int64_t{kRowsBelowHeading}, "Your Systems");
    if (HasOwnGroups(model))
        add(model.OwnGroupsLine - std::int64_t{kRowsBelowHeading}, "Your Groups");
    ExpectEmpireTableSearches(model);
    for (std::int32_t e = 0; e <= model.LastEmpire && e < model.Empires.Count(); ++e) {
        for (std::size_t t = 0; t < kEmpireHeadings.size(); ++t) {
            const std::int32_t line = FindEmpireTable(model, e, static_cast<EmpireTable>(t));
            if (line > 0)
                add(line, std::string(model.Empires[e].Name).append(kEmpireHeadings[t]));
        }
    }
    std::stable_sort(tables.begin(), tables.end(),
        [](const ReadTable& a, const ReadTable& b) { return a.line < b.line; });
    tables.erase(std::unique(tables.begin(), tables.end(),
                     [](const ReadTable& a, const ReadTable& b) { return a.line == b.line; }),
        tables.end());
    return tables;
}

void WriteTextSection(
    BufferedWriter& writer, const ReportModel& model, const std::vector<ReadTable>& tables)
{
    const LineStore& lines = *model.Lines;
    std::string& out = writer.Pending();
    out += "<section id=\"text\">\n<h2>Report</h2>\n";
    if (!tables.empty()) {
        out += "<nav aria-label=\"Tables of the report\"><ul class=\"tables\">\n";
        for (const ReadTable& table : tables) {
            out += "<li><a href=\"#line-";
            out += std::to_string(table.line + 1);
            out += "\">";
            AppendHtmlUtf8(out, table.title);
            out += "</a> <span class=\"hint\">line ";
            out += std::to_string(table.line + 1);
            out += "</span></li>\n";
            writer.Push();
        }
        out += "</ul></nav>\n";
    }
    out += "<details id=\"report-text\">\n<summary>The report's text (";
    out += std::to_string(lines.Count());
    out += lines.Count() == 1 ? " line" : " lines";
    // The parser drops a line break that follows <pre> at once: this one, not the report's.
    out += ")</summary>\n<pre>\n";
    std::size_t next = 0; // the next table whose heading is to be marked
    for (std::int64_t i = 0; i < lines.Count(); ++i) {
        const bool heading = next < tables.size() && tables[next].line == i;
        if (heading) {
            out += "<span id=\"line-";
            out += std::to_string(i + 1);
            out += "\" class=\"heading\">";
            ++next;
        }
        AppendHtmlText(out, lines.Line(i));
        if (heading)
            out += "</span>";
        out += '\n';
        writer.Push();
    }
    out += "</pre>\n</details>\n</section>\n";
    writer.Push();
}

} // namespace starfold::digest
