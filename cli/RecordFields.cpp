/*
 * Builds the text by appending to an empty string, returned even when nothing was appended.
 */
#include "RecordFields.h"

#include "BufferedWriter.h"

namespace starfold::cli {

std::string ShortestNumber(Real value)
{
    std::string text;
    AppendShortestNumber(text, value);
    return text;
}

} // namespace starfold::cli
