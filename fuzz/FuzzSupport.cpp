#include "FuzzSupport.h"

#include "ReportErrors.h"
#include "ReportLoader.h"
#include "ReportModel.h"

#include <cstdio>
#include <cstdlib>

namespace starfold::fuzz {

void Fail(std::string_view what, std::string_view detail)
{
    constexpr std::size_t kShown = 2000;
    // The views need not end in a NUL, so each length goes along as the precision.
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) {
        const std::string_view shown = detail.substr(0, kShown);
        std::fprintf(stderr, "%.*s%s\n", static_cast<int>(shown.size()), shown.data(),
            detail.size() > kShown ? "..." : "");
    }
    std::abort();
}

std::optional<std::string> LoadBytes(std::string_view bytes)
{
    try {
        LoadReportLines(CurrentReportModelToFill(), LineStore(std::string(bytes)));
    } catch (const ConversionError& error) {
        return error.Message();
    } catch (const OverflowError& error) {
        return error.Message();
    }
    return std::nullopt;
}

void ResetModel() { (void)TakeReportModel(); }

void ForEachLoad(std::string_view bytes,
    const std::function<void(const std::optional<std::string>& error)>& afterLoad)
{
    ResetModel();
    afterLoad(LoadBytes(bytes));
    // No reset comes between, so the second half (of 7 bytes, the last 4) loads onto whatever the
    // first load left, even a stopped one.
    afterLoad(LoadBytes(bytes.substr(bytes.size() / 2)));
}

namespace {

    // The next character of utf8 at `at`, advancing `at`; none when it is not well-formed.
    std::optional<char32_t> NextCharacter(std::string_view utf8, std::size_t& at)
    {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
        const unsigned char lead = byte(at);
        std::size_t length = 0;
        char32_t value = 0;
        // The smallest value that needs this length; it rejects overlong forms such as C0 80,
        // which decodes to 0, below 0x80.
        char32_t least = 0;
        if (lead < 0x80) {
            ++at;
            return lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1Fu, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0Fu, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07u, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (at + length > utf8.size())
            return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(at + i) & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            value = (value << 6) | (byte(at + i) & 0x3Fu);
        }
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        at += length;
        return value;
    }

} // namespace

bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        if (!NextCharacter(text, at))
            return false;
    }
    return true;
}

std::optional<std::string> Latin1Bytes(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> c = NextCharacter(utf8, at);
        if (!c || *c > 0xFF)
            return std::nullopt;
        bytes += static_cast<char>(*c);
    }
    return bytes;
}

std::vector<CsvRow> ReadCsv(std::string_view csv)
{
    std::vector<CsvRow> rows;
    std::size_t at = 0;
    while (at < csv.size()) {
        CsvRow row;
        for (;;) {
            std::string field;
            if (at < csv.size() && csv[at] == '"') {
                // A doubled quote skips to its second, which is added; a single one ends the
                // field, so "a""b" reads as a"b.
                for (++at;; ++at) {
                    Check(at < csv.size(), "a quoted field that does not end", csv);
                    if (csv[at] == '"') {
                        if (at + 1 < csv.size() && csv[at + 1] == '"')
                            ++at;
                        else
                            break;
                    }
                    field += csv[at];
                }
                ++at;
            } else {
                while (at < csv.size() && csv[at] != ',' && csv[at] != '\r') {
                    Check(csv[at] != '"' && csv[at] != '\n', "a bare quote or line feed", csv);
                    field += csv[at++];
                }
            }
            row.push_back(std::move(field));
            // Even the last row needs its CRLF, and a comma before it yields one more, empty
            // field.
            Check(at < csv.size(), "a row without its line end", csv);
            if (csv[at] == ',') {
                ++at;
                continue;
            }
            Check(csv.substr(at, 2) == "\r\n", "a row not ended by CRLF", csv);
            at += 2;
            break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Counts the bytes that are not continuation bytes, which equals the characters only in
// well-formed UTF-8: C3 A9 counts as 1.
std::size_t CharacterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool HoldsTerminalControl(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F in UTF-8.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const bool c1 = byte == 0xC2 && i + 1 < utf8.size()
            && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1)
            return true;
    }
    return false;
}

} // namespace starfold::fuzz
