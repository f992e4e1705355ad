#include "HtmlText.h"

#include "TextEncoding.h"

namespace starfold::outputs {

namespace {

    constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

    // The reference of a character that HTML text and attributes may not hold as it is;
    // empty for the others.
    std::string_view Reference(unsigned char c)
    {
        switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&#39;";
        default:
            return {};
        }
    }

    bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

} // namespace

void AppendHtmlText(std::string& out, std::string_view bytes)
{
    std::size_t plain = 0; // start of the run of bytes that stand for themselves, not yet appended
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const std::string_view reference = Reference(byte);
        if (byte < 0x80 && reference.empty() && !IsControl(byte))
            continue;
        out.append(bytes.data() + plain, i - plain);
        plain = i + 1;
        if (!reference.empty())
            out += reference;
        else if (IsControl(byte) || (byte >= 0x80 && byte < 0xA0))
            out += kReplacement;
        else
            AppendLatin1(out, bytes.substr(i, 1));
    }
    out.append(bytes.data() + plain, bytes.size() - plain);
}

void AppendHtmlUtf8(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (const std::string_view reference = Reference(byte); !reference.empty()) {
            out += reference;
        } else if (IsControl(byte)) {
            out += kReplacement;
        } else if (byte == 0xC2 && i + 1 < text.size()
            && static_cast<unsigned char>(text[i + 1]) < 0xA0) { // U+0080 to U+009F
            out += kReplacement;
            ++i;
        } else {
            out += text[i];
        }
    }
}

} // namespace starfold::outputs
