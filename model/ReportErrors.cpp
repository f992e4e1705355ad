#include "ReportErrors.h"

namespace starfold {

// Report words and file names are inserted as data, never used as a format.
FileOpenError::FileOpenError(const std::string& fileName)
    : ReportError("Cannot open file " + fileName)
{
}

ConversionError::ConversionError(std::string_view word)
    : ReportError("'" + std::string(word) + "' is not a valid floating point value")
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
