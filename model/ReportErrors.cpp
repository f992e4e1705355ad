#include "ReportErrors.h"

namespace starfold {

ReportError::ReportError(std::string message)
    : m_message(std::make_shared<const std::string>(std::move(message)))
{
}

// Report words and file names are inserted as data, never used as a format.
FileOpenError::FileOpenError(const std::string& fileName)
    : ReportError("Cannot open file " + fileName)
{
}

namespace {

    std::string ConversionMessage(std::string_view word)
    {
        std::string message;
        message.reserve(word.size() + 40);
        message += '\'';
        message += word;
        message += "' is not a valid floating point value";
        return message;
    }

} // namespace

ConversionError::ConversionError(std::string_view word)
    : ReportError(ConversionMessage(word))
{
}

OverflowError::OverflowError()
    : ReportError("Floating point overflow")
{
}

ListIndexError::ListIndexError()
    : ReportError("List index out of bounds")
{
}

} // namespace starfold
