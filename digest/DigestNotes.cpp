#include "DigestNotes.h"

#include "DigestChanges.h"
#include "HtmlText.h"
#include "PageMarkup.h"
#include "ReportHeader.h"
#include "ShortestNumber.h"
#include "TablesRead.h"
#include "TextEncoding.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace starfold::digest {

using namespace starfold::outputs;

namespace {

    // A centred heading stands indented by at least this many blanks.
    constexpr std::size_t kHeadingIndent = 8;

    bool Blank(std::string_view line)
    {
        return line.find_first_not_of(" \t") == std::string_view::npos;
    }

    std::string_view Stripped(std::string_view line)
    {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return {};
        return line.substr(first, line.find_last_not_of(" \t") - first + 1);
    }

    // The lines [first, end) that the model reads.
    using Span = std::pair<std::int64_t, std::int64_t>;

    // The paragraph (the run of lines that are not blank) that holds line i.
    Span Paragraph(const LineStore& lines, std::int64_t i)
    {
        std::int64_t first = i;
        while (first > 0 && !Blank(lines.Line(first - 1)))
            --first;
        std::int64_t end = i + 1;
        while (end < lines.Count() && !Blank(lines.Line(end)))
            ++end;
        return {first, end};
    }

    std::vector<Span> ReadSpans(const ReportModel& model)
    {
        const LineStore& lines = *model.Lines;
        std::vector<Span> spans;
        const std::int64_t header = HeaderLine(model);
        spans.emplace_back(header, header + 1);
        // The options: the paragraphs of their lines, and the title above them.
        for (const std::int32_t option : OptionLines(model)) {
            const Span paragraph = Paragraph(lines, option);
            spans.push_back(paragraph);
            const std::int64_t above = paragraph.first - 2;
            if (above >= 0 && Blank(lines.Line(paragraph.first - 1)) && !Blank(lines.Line(above))
                && (above == 0 || Blank(lines.Line(above - 1))))
                spans.emplace_back(above, above + 1);
        }
        // A table: its heading, the lines to its rows, the rows up to the first empty line.
        for (const TableHeading& table : TablesRead(model)) {
            std::int64_t end = std::int64_t{table.Line} + kRowsBelowHeading;
            while (end < lines.Count() && !lines.Line(end).empty())
                ++end;
            spans.emplace_back(table.Line, std::min(end, lines.Count()));
        }
        std::sort(spans.begin(), spans.end());
        return spans;
    }

    // Whether line i of the stretch [first, end) is a title: a one-line paragraph in the first
    // column or indented as a centred heading.
    bool Title(const LineStore& lines, std::int64_t i, std::int64_t first, std::int64_t end)
    {
        const std::string_view line = lines.Line(i);
        if (Blank(line))
            return false;
        const bool above = i == first || Blank(lines.Line(i - 1));
        const bool below = i + 1 == end || Blank(lines.Line(i + 1));
        const std::size_t indent = line.find_first_not_of(" \t");
        return above && below && (indent == 0 || indent >= kHeadingIndent);
    }

    void AddParts(const ReportModel& model, std::int64_t first, std::int64_t end,
        std::vector<NotePart>& parts)
    {
        const LineStore& lines = *model.Lines;
        bool open = false;
        for (std::int64_t i = first; i < end; ++i) {
            const std::string_view line = lines.Line(i);
            if (Blank(line))
                continue;
            if ((!open || Title(lines, i, first, end)) && parts.size() < kMostNoteParts) {
                NotePart part;
                part.title = i;
                AppendLatin1(part.heading, Stripped(line));
                parts.push_back(std::move(part));
                open = true;
            }
            parts.back().end = i + 1;
        }
    }

    bool Digits(std::string_view word)
    {
        return !word.empty()
            && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    // The value a word of digits writes (leading zeros dropped: 057 is 57).
    double DigitsValue(std::string_view digits)
    {
        double value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    // The systems' names and shown numbers that the notes' words may name, the first system of
    // each; the numbers by value, a word of digits finding the system whose shown number it
    // writes. While `asked` is set, the words are only noted there and none is found: the notes
    // are read once so, and the systems are then indexed by the words asked for alone.
    struct SystemWords {
        std::unordered_map<std::string_view, double> names;
        std::unordered_map<double, double> numbers;
        std::unordered_set<std::string_view>* asked = nullptr;
    };

    // The systems that one of the words `asked` names, by name or by shown number.
    SystemWords WordsOfSystems(
        const ReportModel& model, const std::unordered_set<std::string_view>& asked)
    {
        std::unordered_set<double> values;
        for (const std::string_view word : asked) {
            if (Digits(word))
                values.insert(DigitsValue(word));
        }
        SystemWords words;
        for (std::int64_t s = 0; s <= model.LastSystem; ++s) {
            const TSystem& system = model.Systems[s];
            if (!system.Name.empty() && asked.count(system.Name) > 0)
                words.names.emplace(system.Name, system.Number);
            if (values.count(system.Number) > 0)
                words.numbers.emplace(system.Number, system.Number);
        }
        return words;
    }

    // Appends a line of a part, its systems' names and numbers as links while `links` lasts.
    void AppendLine(
        std::string& out, std::string_view line, const SystemWords& words, std::int64_t& links)
    {
        std::size_t at = 0;
        while (at < line.size()) {
            const std::size_t start = line.find_first_not_of(' ', at);
            if (start == std::string_view::npos) {
                AppendHtmlText(out, line.substr(at));
                return;
            }
            std::size_t stop = line.find(' ', start);
            if (stop == std::string_view::npos)
                stop = line.size();
            const std::string_view word = line.substr(start, stop - start);
            // The word as it stands, else without the brackets and punctuation around it.
            std::size_t coreStart = 0;
            std::size_t coreEnd = word.size() - 1;
            std::optional<double> number;
            std::string_view core = word;
            const auto find = [&words](std::string_view candidate) -> std::optional<double> {
                if (words.asked) {
                    words.asked->insert(candidate);
                    return std::nullopt;
                }
                if (const auto name = words.names.find(candidate); name != words.names.end())
                    return name->second;
                if (!Digits(candidate))
                    return std::nullopt;
                const std::string_view text = candidate.substr(
                    std::min(candidate.find_first_not_of('0'), candidate.size() - 1)); // 057: 57
                // The system whose number shows as this text, as the links write it.
                if (const auto n = words.numbers.find(DigitsValue(text));
                    n != words.numbers.end() && ShortestNumber(n->first) == text)
                    return n->second;
                return std::nullopt;
            };
            if (links > 0) {
                number = find(word);
                // Else without the brackets before it and up to four marks after it.
                coreStart = std::min(word.find_first_not_of("([{\"'"), word.size());
                for (std::size_t cut = 1; !number && cut <= 4 && cut < word.size() - coreStart;
                     ++cut) {
                    if (std::string_view(")]}\"',.;:!?").find(word[word.size() - cut])
                        == std::string_view::npos)
                        break;
                    core = word.substr(coreStart, word.size() - cut - coreStart);
                    coreEnd = word.size() - cut - 1;
                    number = find(core);
                }
                if (!number && coreStart > 0 && coreStart < word.size()) {
                    core = word.substr(coreStart);
                    coreEnd = word.size() - 1;
                    number = find(core);
                }
                if (!number) {
                    coreStart = 0;
                    core = word;
                }
            }
            if (!number) {
                AppendHtmlText(out, line.substr(at, stop - at));
            } else {
                --links;
                AppendHtmlText(out, line.substr(at, start + coreStart - at));
                std::string shown;
                AppendLatin1(shown, core);
                AppendSystemLink(out, *number, shown);
                AppendHtmlText(out, word.substr(coreEnd + 1));
            }
            at = stop;
        }
    }

} // namespace

std::vector<NotePart> NoteParts(const ReportModel& model)
{
    std::vector<NotePart> parts;
    std::int64_t next = 0; // the first line that no span read so far covers
    for (const Span& span : ReadSpans(model)) {
        if (span.first > next)
            AddParts(model, next, span.first, parts);
        next = std::max(next, span.second);
    }
    AddParts(model, next, model.Lines->Count(), parts);
    return parts;
}

std::string NoteId(std::size_t k)
{
    return std::string(markup::kNotePrefix) + std::to_string(k + 1);
}

void WriteNotesSection(
    BufferedWriter& writer, const ReportModel& model, const std::vector<NotePart>& parts)
{
    const LineStore& lines = *model.Lines;
    std::string& out = writer.Pending();
    out += "<section id=\"";
    out += markup::kNotesSection;
    out += "\">\n<h2>Notes</h2>\n";
    if (parts.empty()) {
        out += "<p>The report holds nothing beyond its header, its options and its tables.</p>\n"
               "</section>\n";
        writer.Push();
        return;
    }
    out += "<p>What the report says beyond its tables, part by part as it writes it; its whole "
           "text is under <a href=\"#text\">Report</a>.</p>\n";
    // The lines each part shows: those under its title, less the blank ones right below it,
    // within the bounds of a part and of the notes.
    std::vector<std::pair<std::int64_t, std::int64_t>> bodies; // first line, lines shown
    std::int64_t linesLeft = kMostNoteLines;
    for (const NotePart& part : parts) {
        std::int64_t first = part.title + 1;
        while (first < part.end && Blank(lines.Line(first)))
            ++first;
        const std::int64_t shown = std::min({part.end - first, kMostPartLines, linesLeft});
        bodies.emplace_back(first, shown);
        if (first < part.end)
            linesLeft -= shown;
    }
    // The words the notes look up, then the systems those words may name.
    std::unordered_set<std::string_view> asked;
    {
        SystemWords asking;
        asking.asked = &asked;
        std::string unused;
        std::int64_t links = kMostNoteLinks;
        for (const auto& [first, shown] : bodies) {
            for (std::int64_t i = first; i < first + shown; ++i) {
                AppendLine(unused, lines.Line(i), asking, links);
                unused.clear();
            }
        }
    }
    const SystemWords words = WordsOfSystems(model, asked);
    std::int64_t links = kMostNoteLinks;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const NotePart& part = parts[k];
        out += "<h3 id=\"";
        out += NoteId(k);
        out += "\">";
        AppendHtmlUtf8(out, part.heading);
        out += "</h3>\n";
        const auto [first, shown] = bodies[k];
        if (first < part.end) {
            // The parser drops a line break that follows <pre> at once: this one.
            out += "<pre class=\"note\" tabindex=\"0\">\n";
            for (std::int64_t i = first; i < first + shown; ++i) {
                AppendLine(out, lines.Line(i), words, links);
                out += '\n';
                writer.Push();
            }
            out += "</pre>\n";
            if (first + shown < part.end) {
                out += "<p class=\"hint\">";
                const std::int64_t more = part.end - first - shown;
                out += std::to_string(more);
                out += more == 1 ? " more line" : " more lines";
                out += " of this part from line ";
                out += std::to_string(first + shown + 1);
                out += " in the report's text.</p>\n";
            }
        }
        writer.Push();
    }
    out += "</section>\n";
    writer.Push();
}

} // namespace starfold::digest
