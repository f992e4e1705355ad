#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the program writes a report's bytes as text: every output is UTF-8.

namespace starfold::outputs {

// Appends a report's bytes as text: each byte 0x00 to 0xFF is the Unicode character of the
// same number (Latin-1), written in UTF-8. Every writer of the program writes report texts
// so, one character per byte whatever the report holds.
void AppendLatin1(std::string& out, std::string_view bytes);

// A control character (below 0x20) as the escape \u00XX that JSON uses and that standard
// error shows.
void AppendControlEscape(std::string& out, unsigned char byte);

// Whether a terminal acts on the byte as a control character: C0 (0x00-0x1F, ESC and BEL
// among them), DEL, and C1 (0x80-0x9F, CSI among them, which a terminal reading Latin-1 or
// UTF-8 takes for ESC [).
constexpr bool IsTerminalControl(unsigned char byte)
{
    return byte < 0x20 || (byte >= 0x7F && byte <= 0x9F);
}

// Appends a report's bytes as text for a terminal: as AppendLatin1, but each control
// character (IsTerminalControl) as the escape \u00XX, so that words of other players cannot
// clear, retitle or otherwise drive the terminal that shows them. Standard error, the summary
// and the changes' text write report words so.
void AppendTerminalText(std::string& out, std::string_view bytes);

// The characters that AppendTerminalText writes for `bytes`: one per byte, six per control
// character.
std::size_t TerminalTextWidth(std::string_view bytes);

} // namespace starfold::outputs
