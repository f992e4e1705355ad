#include "DigestText.h"

#include "HtmlText.h"
#include "PageMarkup.h"
#include "TablesRead.h"
#include "TextEncoding.h"

namespace starfold::digest {

using namespace starfold::outputs;

std::vector<TableLink> TableLinks(const ReportModel& model)
{
    std::vector<TableLink> links;
    for (const TableHeading& table : TablesRead(model)) {
        std::string title;
        AppendLatin1(title, HeadingText(model, table));
        links.push_back({table.Line, std::move(title)});
    }
    return links;
}

void WriteTextSection(
    BufferedWriter& writer, const ReportModel& model, const std::vector<TableLink>& tables)
{
    const LineStore& lines = *model.Lines;
    std::string& out = writer.Pending();
    out += "<section id=\"text\">\n<h2>Report</h2>\n";
    if (!tables.empty()) {
        out += "<nav aria-label=\"Tables of the report\"><ul class=\"tables\">\n";
        for (const TableLink& table : tables) {
            out += "<li><a href=\"#";
            out += markup::kLineIdPrefix;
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
    out += "<details id=\"";
    out += markup::kReportTextId;
    out += "\">\n<summary>The report's text (";
    out += std::to_string(lines.Count());
    out += lines.Count() == 1 ? " line" : " lines";
    // The parser drops a line break that follows <pre> at once: this one, not the report's.
    out += ")</summary>\n<pre>\n";
    std::size_t next = 0; // the next table whose heading is to be marked
    for (std::int64_t i = 0; i < lines.Count(); ++i) {
        const bool heading = next < tables.size() && tables[next].line == i;
        if (heading) {
            out += "<span id=\"";
            out += markup::kLineIdPrefix;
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
