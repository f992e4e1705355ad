#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace starfold::cli {

// Appends bytes as a JSON string, quotes included. Each byte 0x00 to 0xFF stands for the
// Unicode character of the same number and is written in UTF-8, so the result is valid JSON
// whatever the report holds; '"', '\' and the control characters below 0x20 are escaped.
void AppendJsonString(std::string& out, std::string_view bytes);

// The JSON object (one line, no line break) of the model as it stands after loading `file`:
// header values, options, section lines and every record of the four lists, whatever their
// counters say. `error` is the message of the error that stopped the load, if any.
std::string LoadJson(std::string_view file, std::optional<std::string_view> error);

// Writes LoadJson and a line break: one line of JSON Lines per load.
void WriteLoadJson(std::ostream& out, std::string_view file, std::optional<std::string_view> error);

} // namespace starfold::cli
