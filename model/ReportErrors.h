#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace starfold {

// Base of every error the report model raises. Message() is the sentence the user sees (the
// viewer's error report adds the closing period), every byte of it: a report word in it may
// hold a NUL, at which what() ends. Writers that show a message use Message().
class ReportError : public std::exception {
public:
    explicit ReportError(std::string message);

    const std::string& Message() const noexcept { return *m_message; }
    const char* what() const noexcept override { return m_message->c_str(); }

private:
    // Shared, so that copying the error (as throwing may) cannot fail.
    std::shared_ptr<const std::string> m_message;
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
