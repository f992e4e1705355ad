#pragma once

#include "BufferedWriter.h"
#include "RecordFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace starfold {
struct ReportModel;
}

namespace starfold::outputs {

// Appends bytes as a JSON string, quotes included. Each byte 0x00 to 0xFF stands for the
// Unicode character of the same number and is written in UTF-8, so the result is valid JSON
// whatever the report holds; '"', '\' and the control characters below 0x20 are escaped.
void AppendJsonString(std::string& out, std::string_view bytes);

// Appends a number as JSON: the shortest text that reads back, null for a value that is not
// finite (JSON has no NaN or Infinity; the report model never holds one).
void AppendJsonNumber(std::string& out, Real value);

// Appends one record as a JSON object: its fields in declaration order, keys the field names.
template <typename Record> void AppendJsonRecord(std::string& out, const Record& record)
{
    out += '{';
    bool first = true;
    for (const Field<Record>& field : FieldTable<Record>::kFields) {
        if (!first)
            out += ',';
        first = false;
        AppendJsonString(out, field.Name);
        out += ':';
        if (field.Text)
            AppendJsonString(out, record.*field.Text);
        else
            AppendJsonNumber(out, record.*field.Number);
    }
    out += '}';
}

// Writes the JSON object of `model` as it stands after loading `file`, on one line ended by a
// line break (one line of JSON Lines per load): header values, options, section lines and every
// record of the four lists, whatever their counters say. `error` is the message of the error
// that stopped the load, if any. Records go to the writer one by one.
void WriteLoadJson(BufferedWriter& out, const ReportModel& model, std::string_view file,
    std::optional<std::string_view> error);

} // namespace starfold::outputs
