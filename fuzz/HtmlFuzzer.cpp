// Fuzz target of --html: the fuzzed bytes are up to three turns of a series (or allies' reports
// of its turns), split at form feeds, each loaded from a file of its own. The page, when one is
// written, parses as HTML5 without a single parse error; it holds exactly one script, the page's
// own, allowed by its hash in the Content-Security-Policy; it holds only the elements and
// attributes the page writes, no event handler and no link out of the page, and its one template
// (the map's data) holds text only: every report text stands only as text. The changes' list,
// which the script reads from its noscript as text, holds no tag but those the script's reader
// takes.
#include "FuzzSupport.h"

#include "DigestWriter.h"
#include "HashEncoding.h"
#include "PageMarkup.h"
#include "ReportFile.h"

#include <gumbo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace {

using namespace starfold;

// The elements the page writes, in HTML and in its inline pictures.
const std::set<std::string, std::less<>> kElements{"html", "head", "meta", "title", "style",
    "noscript", "body", "header", "h1", "h2", "h3", "nav", "a", "main", "section", "dl", "dt", "dd",
    "div", "label", "input", "button", "span", "figure", "table", "caption", "thead", "tbody", "tr",
    "th", "td", "ul", "li", "p", "details", "summary", "pre", "script", "svg", "g", "circle",
    "fieldset", "legend", "text", "line", "path", "polyline", "rect", "template", "figcaption"};

// The FILEs of one input: written to a folder of their own, removed with it.
class TurnFiles {
public:
    explicit TurnFiles(std::string_view bytes)
    {
        char folder[] = "/tmp/starfold-html-XXXXXX";
        if (!::mkdtemp(folder))
            fuzz::Fail("no temporary folder");
        m_folder = folder;
        for (std::size_t start = 0, n = 0; start <= bytes.size() && n < 3; ++n) {
            std::size_t end = bytes.find('\f', start);
            if (end == std::string_view::npos || n == 2)
                end = bytes.size();
            const std::string path = m_folder + "/turn" + std::to_string(n) + ".txt";
            std::ofstream(path, std::ios::binary)
                .write(bytes.data() + start, static_cast<std::streamsize>(end - start));
            m_paths.push_back(path);
            start = end + 1;
        }
    }
    ~TurnFiles() { std::filesystem::remove_all(m_folder); }
    TurnFiles(const TurnFiles&) = delete;
    TurnFiles& operator=(const TurnFiles&) = delete;

    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    std::string m_folder;
    std::vector<std::string> m_paths;
};

std::string_view TagName(const GumboElement& element)
{
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(element.tag);
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    return {name.data, name.length};
}

struct Findings {
    std::size_t scripts = 0;
    std::size_t templates = 0;
    std::string scriptText;
    std::string policy;
    std::vector<std::string> sections; // their ids, in page order
};

// The page's sections in their order: which may be left out depends on the series.
const std::vector<std::string_view> kSectionOrder{"summary", "threats", "map", "changes", "notes",
    "history", "empires", "systems", "shiptypes", "groups", "text"};

void Walk(const GumboNode* node, Findings& found, std::string_view page)
{
    if (node->type == GUMBO_NODE_TEMPLATE) {
        ++found.templates;
        const GumboElement& element = node->v.element;
        fuzz::Check(element.attributes.length == 1
                && std::string_view(
                       static_cast<const GumboAttribute*>(element.attributes.data[0])->value)
                    == "map-data",
            "a template the page does not write", page);
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
            fuzz::Check(child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE,
                "a template that holds more than text", page);
        }
        return;
    }
    if (node->type != GUMBO_NODE_ELEMENT)
        return;
    const GumboElement& element = node->v.element;
    const std::string name(TagName(element));
    fuzz::Check(kElements.contains(name), "an element the page does not write", name);
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        const std::string_view key = attribute->name;
        const std::string_view value = attribute->value;
        fuzz::Check(!key.starts_with("on") && key != "style" && key != "src" && key != "srcdoc",
            "an attribute that runs or loads something", key);
        fuzz::Check(key.find_first_not_of(
                        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-:")
                == key.npos,
            "an attribute the page does not write", key);
        if (key == "href")
            fuzz::Check(value.starts_with("#"), "a link out of the page", value);
        // The map's lists of systems hold numbers only, whatever the names; "Show" knows each
        // owner as one of its three words.
        if (key == digest::markup::kHomeAttribute || key == digest::markup::kChangedAttribute
            || key == digest::markup::kThreatenedAttribute)
            fuzz::Check(value.find_first_not_of("0123456789.-+e ") == value.npos,
                "a list of systems that is not numbers", value);
        if (key == digest::markup::kShowAttribute)
            fuzz::Check(value == digest::markup::kShowOwn || value == digest::markup::kShowWar
                    || value == digest::markup::kShowOther,
                "an owner that Show does not know", value);
        if (key == "content" && name == "meta" && value.starts_with("default-src"))
            found.policy = value;
        if (key == "id" && name == "section")
            found.sections.emplace_back(value);
    }
    // A block of the report's text (the notes, the whole text) holds text and links only.
    if (name == "pre") {
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
            fuzz::Check(child->type != GUMBO_NODE_ELEMENT || child->v.element.tag == GUMBO_TAG_A
                    || child->v.element.tag == GUMBO_TAG_SPAN,
                "an element in a block of the report's text", page);
        }
    }
    if (name == "script") {
        ++found.scripts;
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
            if (child->type == GUMBO_NODE_TEXT)
                found.scriptText += child->v.text.text;
        }
    }
    for (unsigned i = 0; i < element.children.length; ++i)
        Walk(static_cast<const GumboNode*>(element.children.data[i]), found, page);
}

// Every tag of the changes' noscript is one that the script's reader of it takes (a report's
// "<" stands there only as a reference).
void CheckChangesList(const std::string& page)
{
    const std::size_t section = page.find("<section id=\"changes\">");
    if (section == std::string::npos)
        return;
    const std::size_t open = page.find("<noscript>\n", section);
    const std::size_t end = page.find("</section>", section);
    if (open == std::string::npos || open > end)
        return;
    const std::size_t close = page.find("</noscript>", open);
    fuzz::Check(close < end, "a changes' list without its end", page);
    static constexpr std::string_view kTags[]{"<h3>", "</h3>", "<ul class=\"changes\">", "</ul>",
        "<li>", "<li class=\"yours\">", "</li>", "<span class=\"list\">", "<span class=\"key\">",
        "</span>", "<a class=\"system-link\" href=\"#system-", "</a>"};
    const std::string_view list = std::string_view(page).substr(open + 11, close - open - 11);
    for (std::size_t at = list.find('<'); at != list.npos; at = list.find('<', at + 1)) {
        const bool known = std::any_of(std::begin(kTags), std::end(kTags),
            [&](std::string_view tag) { return list.substr(at).starts_with(tag); });
        fuzz::Check(known, "a tag in the changes' list that its reader does not take",
            std::string(list.substr(at, 60)));
    }
}

// Checks one page as the header says; `drawn` when its map is the script's data.
void CheckPage(const std::string& page, bool drawn)
{
    if (page.empty())
        return;
    fuzz::Check(fuzz::IsUtf8(page), "a page that is no UTF-8", page);
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size());
    const std::size_t errors = output->errors.length;
    Findings found;
    Walk(output->root, found, page);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    fuzz::Check(errors == 0, "a parse error", page);
    fuzz::Check(found.scripts == 1, "not exactly one script", page);
    // Every section the page always has, each once, in the page's order.
    std::size_t next = 0;
    for (const std::string& id : found.sections) {
        while (next < kSectionOrder.size() && kSectionOrder[next] != id)
            ++next;
        fuzz::Check(next < kSectionOrder.size(), "a section out of order or twice", id);
        ++next;
    }
    for (const std::string_view always : {"summary", "threats", "map", "notes", "text"}) {
        fuzz::Check(
            std::find(found.sections.begin(), found.sections.end(), always) != found.sections.end(),
            "a section missing", always);
    }
    fuzz::Check(found.templates <= (drawn ? 1u : 0u), "a template beside the map's", page);
    fuzz::Check(found.scriptText == digest::DigestScript(), "a script that is not the page's own");
    fuzz::Check(found.policy.find("script-src " + digest::ContentSourceHash(found.scriptText) + ";")
            != std::string::npos,
        "a script the policy does not allow", found.policy);
    CheckChangesList(page);
}

} // namespace

// Each input makes two pages: the map as an inline picture, and as the script's data.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TurnFiles turns(fuzz::BytesOf(data, size));
    for (const bool drawn : {false, true}) {
        fuzz::ResetModel();
        const std::string page = fuzz::Written([&](outputs::BufferedWriter& out) {
            digest::WriteDigest(
                out, turns.Paths(), cli::LoadReportFileAfresh,
                [](const std::string&, const ReportError&) {}, std::nullopt,
                drawn ? 0 : digest::kInlineMapSystems);
        });
        CheckPage(page, drawn);
    }
    return 0;
}
