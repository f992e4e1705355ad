/*
 * Tabulates a font's character advances once, so that a text's width is a sum of lookups.
 */
#include "WidestNames.h"

#include <QChar>
#include <QFontMetrics>

Advances AdvancesOf(const QFontMetrics& metrics)
{
    Advances advance{};
    for (std::size_t c = 0; c < advance.size(); ++c)
        advance[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
    return advance;
}

int AdvanceWidth(std::string_view text, const Advances& advance)
{
    int width = 0;
    // Without the cast, a signed char 0xE9 would index -23.
    for (const char c : text)
        width += advance[static_cast<unsigned char>(c)];
    return width;
}
