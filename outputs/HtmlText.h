#pragma once

#include <string>
#include <string_view>

namespace starfold::outputs {

// Appends a report's bytes as HTML text, fit for element text and for attribute values in
// double or single quotes: each byte the Latin-1 character of its number in UTF-8; '&', '<',
// '>', '"' and '\'' as references; tab kept; every other control character (0x00-0x1F, 0x7F,
// 0x80-0x9F), which an HTML page may not hold, as U+FFFD.
void AppendHtmlText(std::string& out, std::string_view bytes);

// The same for text that is UTF-8 already (what the other writers made of a report's bytes).
void AppendHtmlUtf8(std::string& out, std::string_view text);

} // namespace starfold::outputs
