#pragma once

#include <QString>

#include <string>
#include <string_view>

// Report text is 8-bit: each byte shows as the Latin-1 character of the same number.
inline QString ToQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The report bytes of a text that came from report text.
inline std::string ToReportText(const QString& text) { return text.toLatin1().toStdString(); }
