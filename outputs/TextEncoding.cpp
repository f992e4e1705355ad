#include "TextEncoding.h"

namespace starfold::outputs {

namespace {

    // The escape \u00XX takes six characters in place of one.
    constexpr std::size_t kEscapeWidth = 6;

    // Appends bytes that stand for themselves below 0x80, else Latin-1 in UTF-8.
    template <typename Special, typename AppendSpecial>
    void AppendRuns(std::string& out, std::string_view bytes, Special special, AppendSpecial append)
    {
        std::size_t plain = 0; // start of the run of plain bytes not yet appended
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (byte < 0x80 && !special(byte))
                continue;
            out.append(bytes.data() + plain, i - plain);
            if (special(byte)) {
                append(out, byte);
            } else {
                // U+0080 to U+00FF take two bytes in UTF-8.
                out += static_cast<char>(0xC0 | (byte >> 6));
                out += static_cast<char>(0x80 | (byte & 0x3F));
            }
            plain = i + 1;
        }
        out.append(bytes.data() + plain, bytes.size() - plain);
    }

} // namespace

void AppendLatin1(std::string& out, std::string_view bytes)
{
    AppendRuns(
        out, bytes, [](unsigned char) { return false; }, [](std::string&, unsigned char) {});
}

void AppendControlEscape(std::string& out, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

void AppendTerminalText(std::string& out, std::string_view bytes)
{
    AppendRuns(out, bytes, IsTerminalControl, AppendControlEscape);
}

std::size_t TerminalTextWidth(std::string_view bytes)
{
    std::size_t width = bytes.size();
    for (const char c : bytes) {
        if (IsTerminalControl(static_cast<unsigned char>(c)))
            width += kEscapeWidth - 1;
    }
    return width;
}

} // namespace starfold::outputs
