#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace starfold {

// Base of every error the report model raises: the sentence the user sees (the viewer's error
// report adds the closing period). Message() holds it whole, NUL bytes of a report word
// included; what() ends at the first NUL, so writers that show a message use Message().
class ReportError : public std::runtime_error {
public:
    explicit ReportError(std::string message);

    const std::string& Message() const;

private:
    std::string m_message;
};

// A report file could not be opened or read: "Cannot open file NAME".
class FileOpenError : public ReportError {
public:
    explicit FileOpenError(const std::string& fileName);
};

// A report word is not a number: "'WORD' is not a valid floating point value".
class ConversionError : public ReportError {
public:
    explicit ConversionError(std::string_view word);
};

// A report number is too large for the real type: "Floating point overflow".
class OverflowError : public ReportError {
public:
    OverflowError();
};

// A list was read outside its bounds: "List index out of bounds".
class ListIndexError : public ReportError {
public:
    ListIndexError();
};

} // namespace starfold
