#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A report's text from its lines, each ended by a line break.
inline std::string Report(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (std::string_view line : lines) {
        text.append(line);
        text.push_back('\n');
    }
    return text;
}
