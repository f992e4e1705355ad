#pragma once

#include "BufferedWriter.h"
#include "CsvWriter.h"
#include "JsonWriter.h"
#include "ReportModel.h"

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace starfold::outputs {

// What `write` writes through a BufferedWriter, as one string.
inline std::string Written(const std::function<void(BufferedWriter&)>& write)
{
    std::ostringstream sink;
    {
        BufferedWriter writer(sink);
        write(writer);
    }
    return std::move(sink).str();
}

// The CSV of one list of `model` as one string: what WriteListCsv writes.
inline std::string ListCsv(const ReportModel& model, ListKind list)
{
    std::ostringstream sink;
    {
        BufferedWriter writer(sink);
        WriteListCsv(writer, model, list);
    }
    return std::move(sink).str();
}

// The JSON object of `model` as one string, without its line break: what WriteLoadJson
// writes.
inline std::string LoadJson(
    const ReportModel& model, std::string_view file, std::optional<std::string_view> error)
{
    std::ostringstream sink;
    {
        BufferedWriter writer(sink);
        WriteLoadJson(writer, model, file, error);
    }
    std::string text = std::move(sink).str();
    text.pop_back(); // the line break
    return text;
}

} // namespace starfold::outputs
