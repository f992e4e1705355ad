#include "TextEncoding.h"

#include <cstddef>

namespace starfold::outputs {

void AppendLatin1(std::string& out, std::string_view bytes)
{
    std::size_t plain = 0; // start of the run of bytes below 0x80 not yet appended
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80)
            continue;
        out.append(bytes.data() + plain, i - plain);
        // U+0080 to U+00FF take two bytes in UTF-8.
        out += static_cast<char>(0xC0 | (byte >> 6));
        out += static_cast<char>(0x80 | (byte & 0x3F));
        plain = i + 1;
    }
    out.append(bytes.data() + plain, bytes.size() - plain);
}

void AppendControlEscape(std::string& out, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

} // namespace starfold::outputs
