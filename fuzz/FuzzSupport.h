#pragma once

// What every fuzz target shares: the fuzzed bytes loaded as reports into the model, the
// writers run into a string, and the checks of what an output promises. A check that fails
// writes what it found and aborts, so that libFuzzer keeps the input (and the replay runner
// stops with the input's name).

#include "BufferedWriter.h"
#include "RecordFields.h"
#include "ReportHeader.h"
#include "ReportModel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace starfold::fuzz {

// The name the targets give the fuzzed report, as a FILE argument.
inline constexpr std::string_view kFileName = "fuzzed.txt";

// The fuzzed bytes as text.
inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Writes "fuzz check failed: WHAT" and detail (an output, shortened) and aborts.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

inline void Check(bool holds, std::string_view what, std::string_view detail = {})
{
    if (!holds)
        Fail(what, detail);
}

// Loads bytes into the current report, as the viewer opens a file; the message of the error that
// stopped the load, if any. Any other exception is a finding and goes on up.
std::optional<std::string> LoadBytes(std::string_view bytes);

// Starts the model afresh, as before the first load: what an input does no longer depends on
// the inputs run before it.
void ResetModel();

// The fuzzed bytes loaded as the viewer would open two files one after the other, after
// ResetModel: first all of them, then their second half over what the first load left (which can
// leave counters beyond their lists). `afterLoad` runs after each load with its error, if any.
void ForEachLoad(std::string_view bytes,
    const std::function<void(const std::optional<std::string>& error)>& afterLoad);

// What `write` writes through a BufferedWriter, as one string.
template <typename Write> std::string Written(Write write)
{
    std::ostringstream sink;
    {
        outputs::BufferedWriter out(sink);
        write(out);
        out.Flush();
    }
    return std::move(sink).str();
}

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsUtf8(std::string_view text);

// The characters of well-formed UTF-8 text as bytes, each character the byte of the same
// number; none when a character lies above U+00FF. The writers write a report's bytes so.
std::optional<std::string> Latin1Bytes(std::string_view utf8);

// The count of characters of well-formed UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// Whether well-formed UTF-8 text holds a control character (C0, DEL, C1) other than the line
// feed: one a terminal would act on.
bool HoldsTerminalControl(std::string_view utf8);

// One row of CSV: its fields, unquoted.
using CsvRow = std::vector<std::string>;

// The rows of strict RFC 4180 CSV (CRLF after each row, quotes only around a whole field, a
// quote inside doubled); a text that breaks a rule fails the run.
std::vector<CsvRow> ReadCsv(std::string_view csv);

// Whether a walk from 0 to `last` over a list of `count` records stops at its end.
inline bool WalkStops(std::int64_t count, std::int32_t last) { return last >= count; }

// Calls visit(records, last, name) for each of the four lists, in the model's order, with the
// name the JSON gives it.
template <typename Visit> void ForEachList(Visit visit)
{
    visit(Empires, LastEmpire, std::string_view("empires"));
    visit(ShipTypes, LastShipType, std::string_view("shipTypes"));
    visit(Systems, LastSystem, std::string_view("systems"));
    visit(Groups, LastGroup, std::string_view("groups"));
}

} // namespace starfold::fuzz
