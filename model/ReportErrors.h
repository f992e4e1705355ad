#pragma once

#include <cstdint>
#include <optional>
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

    // The index (from 0) of the report line whose word raised the error, as the parser that
    // read the word knows it; none for an error of no line (a file that cannot be opened, a
    // list read outside its bounds).
    std::optional<std::int64_t> LineIndex() const { return m_lineIndex; }

    // Sets the line the error arose at: the table parsers do so for the row they read.
    void SetLineIndex(std::int64_t index) { m_lineIndex = index; }

private:
    std::string m_message;
    std::optional<std::int64_t> m_lineIndex;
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
