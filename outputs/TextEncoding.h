#pragma once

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

} // namespace starfold::outputs
