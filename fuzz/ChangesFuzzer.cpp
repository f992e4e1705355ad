// Fuzz target of --changes: the fuzzed bytes are two reports, OLD before the first form feed
// and NEW after it (without one, the same bytes twice). A report compared with itself gives
// no change; the changes from OLD to NEW, as JSON Lines, parse with a strict JSON parser, one
// object per line with its keys in their fixed order; the readable text is UTF-8
// without a control character but the line feed.
#include "FuzzSupport.h"

#include "ChangesWriter.h"
#include "ReportErrors.h"
#include "ReportModel.h"

#include <nlohmann/json.hpp>

namespace {

using namespace starfold;
using Json = nlohmann::ordered_json;

constexpr std::string_view kNoChanges
    = "Empires\n  no changes\n\nSystems\n  no changes\n\nShip types\n  no changes\n";

// The model of a report loaded from bytes, handed over as a value (the model starts afresh);
// none when the load stops or a list cannot be walked (the program then writes no changes).
std::optional<ReportModel> TurnOf(std::string_view bytes)
{
    if (fuzz::LoadBytes(bytes))
        return std::nullopt;
    try {
        outputs::CheckChangesLists(CurrentReportModel());
    } catch (const ListIndexError&) {
        fuzz::Fail("a complete load left a counter beyond its list");
    }
    return TakeReportModel();
}

std::string Changes(const ReportModel& old, const ReportModel& now, outputs::ChangesFormat format)
{
    return fuzz::Written(
        [&](outputs::BufferedWriter& out) { outputs::WriteChanges(out, old, now, format); });
}

void CheckChangeLine(std::string_view line, std::string_view all)
{
    Json change;
    try {
        change = Json::parse(line);
    } catch (const Json::exception& parseError) {
        fuzz::Fail(parseError.what(), all);
    }
    fuzz::Check(change.is_object() && change.size() == 4, "a change's keys", line);
    auto key = change.begin();
    fuzz::Check(key.key() == "list" && key.value().is_string(), "list first", line);
    const std::string list = key.value();
    fuzz::Check(list == "empires" || list == "systems" || list == "shipTypes", "a list", line);
    ++key;
    fuzz::Check(key.key() == "key", "key second", line);
    const Json& id = key.value();
    fuzz::Check(list == "empires" ? id.is_string()
            : list == "systems"
            ? id.is_number()
            : id.is_array() && id.size() == 2 && id[0].is_string() && id[1].is_string(),
        "a key of its list's kind", line);
    ++key;
    fuzz::Check(key.key() == "change" && key.value().is_string(), "change third", line);
    const std::string kind = key.value();
    ++key;
    if (kind == "changed") {
        fuzz::Check(key.key() == "fields" && key.value().is_object() && !key.value().empty(),
            "the fields of a change", line);
        for (const auto& [name, pair] : key.value().items())
            fuzz::Check(pair.is_array() && pair.size() == 2 && pair[0] != pair[1],
                "a field's old and new value", line);
    } else {
        fuzz::Check(kind == "new" || kind == "gone", "a kind of change", line);
        fuzz::Check(key.key() == "record" && key.value().is_object(), "the record", line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::BytesOf(data, size);
    const std::size_t split = bytes.find('\f');
    const std::string_view oldBytes = bytes.substr(0, split);
    const std::string_view newBytes
        = split == std::string_view::npos ? bytes : bytes.substr(split + 1);
    fuzz::ResetModel();
    const std::optional<ReportModel> old = TurnOf(oldBytes);
    if (!old)
        return 0;
    const std::string selfJson = Changes(*old, *old, outputs::ChangesFormat::Json);
    fuzz::Check(selfJson.empty(), "a report changed against itself", selfJson);
    const std::string selfText = Changes(*old, *old, outputs::ChangesFormat::Text);
    fuzz::Check(selfText == kNoChanges, "a report changed against itself", selfText);
    const std::optional<ReportModel> now = TurnOf(newBytes);
    if (!now)
        return 0;
    const std::string json = Changes(*old, *now, outputs::ChangesFormat::Json);
    for (std::size_t at = 0; at < json.size();) {
        const std::size_t end = json.find('\n', at);
        fuzz::Check(end != std::string::npos, "a change without its line feed", json);
        CheckChangeLine(std::string_view(json).substr(at, end - at), json);
        at = end + 1;
    }
    const std::string text = Changes(*old, *now, outputs::ChangesFormat::Text);
    fuzz::Check(fuzz::IsUtf8(text), "changes that are no UTF-8", text);
    fuzz::Check(!fuzz::HoldsTerminalControl(text), "a control character in the changes", text);
    fuzz::Check(json.empty() == (text == kNoChanges), "changes in one format only", text);
    return 0;
}
