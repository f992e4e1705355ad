#include "BufferedWriter.h"

#include <charconv>
#include <cmath>

namespace starfold::cli {

BufferedWriter::BufferedWriter(std::ostream& sink)
    : m_sink(sink)
{
    m_pending.reserve(kChunk + kChunk / 4);
}

BufferedWriter::~BufferedWriter() { Flush(); }

void BufferedWriter::Drain()
{
    m_sink.write(m_pending.data(), static_cast<std::streamsize>(m_pending.size()));
    m_pending.clear();
}

void BufferedWriter::Flush()
{
    Drain();
    m_sink.flush();
}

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

bool AppendShortestNumber(std::string& out, double value)
{
    if (!std::isfinite(value))
        return false;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    return true;
}

std::string ShortestNumber(double value)
{
    std::string text;
    AppendShortestNumber(text, value);
    return text;
}

} // namespace starfold::cli
