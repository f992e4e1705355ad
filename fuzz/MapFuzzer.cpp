// Fuzz target of --map: after each load the picture is well-formed XML (a strict parser reads
// it without recovering, and without any network or entity) with an svg root and one
// `g class="system"` per system walked, its data-owner reading back as the system's Owner; a
// counter beyond Systems or Groups gives the list-index error, and only then.
#include "FuzzSupport.h"

#include "MapWriter.h"
#include "ReportErrors.h"
#include "TextEncoding.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

namespace {

using namespace starfold;

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// Parser messages go nowhere: a failed parse is reported with the picture.
void Quiet(void*, const char*, ...) { }

std::string_view Name(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

std::string Attribute(xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// A report text as XML keeps it: the control characters that XML cannot hold (all but tab,
// line feed and carriage return) as U+FFFD, every other byte its Latin-1 character.
std::string AsXmlKeepsIt(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r')
            text += "\xEF\xBF\xBD";
        else
            outputs::AppendLatin1(text, std::string_view(&c, 1));
    }
    return text;
}

// Checks the system elements below node, in document order; `next` counts them.
void CheckSystems(xmlNode* node, std::int64_t& next, const std::string& svg)
{
    for (xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (Name(child) == "g" && Attribute(child, "class") == "system") {
            fuzz::Check(next < Systems.Count(), "more systems than the list holds", svg);
            fuzz::Check(Attribute(child, "data-owner") == AsXmlKeepsIt(Systems[next].Owner),
                "a system's data-owner", svg);
            ++next;
        }
        CheckSystems(child, next, svg);
    }
}

void CheckMap(const std::optional<std::string>&)
{
    std::string svg;
    try {
        svg = fuzz::Written(
            [](outputs::BufferedWriter& out) { outputs::WriteMap(out, CurrentReportModel()); });
    } catch (const ListIndexError&) {
        fuzz::Check(fuzz::WalkStops(Systems.Count(), LastSystem)
                || fuzz::WalkStops(Groups.Count(), LastGroup),
            "a list-index error inside the lists");
        return;
    }
    fuzz::Check(!fuzz::WalkStops(Systems.Count(), LastSystem)
            && !fuzz::WalkStops(Groups.Count(), LastGroup),
        "a walk beyond a list went through");
    xmlSetGenericErrorFunc(nullptr, Quiet);
    const std::unique_ptr<xmlDoc, DocFree> doc(xmlReadMemory(svg.data(),
        static_cast<int>(svg.size()), "map.svg", "UTF-8", XML_PARSE_NONET | XML_PARSE_NOBLANKS));
    fuzz::Check(doc != nullptr, "a map that is no well-formed XML", svg);
    xmlNode* root = xmlDocGetRootElement(doc.get());
    fuzz::Check(root && Name(root) == "svg", "the root element", svg);
    std::int64_t systems = 0;
    CheckSystems(root, systems, svg);
    fuzz::Check(systems == std::int64_t{LastSystem} + 1, "one system element per system", svg);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ForEachLoad(fuzz::BytesOf(data, size), CheckMap);
    return 0;
}
