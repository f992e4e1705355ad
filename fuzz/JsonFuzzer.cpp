// Fuzz target of --json: after each load the object of the load is one line that a strict
// JSON parser reads, with its keys in their fixed order, every record of every list (keys the
// field names in declaration order), each text reading back as the report's bytes and each
// number as the stored value.
#include "FuzzSupport.h"

#include "JsonWriter.h"
#include "ReportLines.h"

#include <nlohmann/json.hpp>

#include <array>
#include <vector>

namespace {

using namespace starfold;
using Json = nlohmann::ordered_json;

// Compared position by position with the parsed object. The ordered_json type keeps keys as they
// stood in the text, where the plain json type would sort them and hide a wrong order.
constexpr std::array<std::string_view, 16> kKeys{"file", "error", "lineCount", "searchLimit",
    "gameName", "raceName", "turnNumber", "reportOptions", "playersLine", "ownShipTypesLine",
    "ownSystemsLine", "ownGroupsLine", "empires", "shipTypes", "systems", "groups"};

// Turns the parsed UTF-8 back into one byte per character: byte E9, written as C3 A9, comes back
// as E9. A character above U+00FF gives no bytes at all, which equals no string and so fails too.
void CheckText(const Json& value, std::string_view bytes, std::string_view what)
{
    // Must come first: get_ref throws on a value of another type.
    fuzz::Check(value.is_string(), what);
    fuzz::Check(
        fuzz::Latin1Bytes(value.get_ref<const std::string&>()) == std::string(bytes), what, bytes);
}

// Exact, with no tolerance: a number has to survive the trip through its decimal text unchanged.
void CheckNumber(const Json& value, double number, std::string_view what)
{
    fuzz::Check(value.is_number() && value.get<double>() == number, what, value.dump());
}

// The counter and the items are checked apart, because a stopped load can leave `last` beyond the
// list; the items must match the records held, not the records up to `last`.
template <typename Record>
void CheckList(const Json& list, const RecordList<Record>& records, std::int32_t last)
{
    // The size is tested before the iterators are read, so an empty object fails here instead of
    // being read past its end.
    fuzz::Check(list.is_object() && list.size() == 2 && list.begin().key() == "last"
            && std::next(list.begin()).key() == "items",
        "a list's keys");
    CheckNumber(list["last"], last, "a list's last");
    const Json& items = list["items"];
    fuzz::Check(items.is_array() && static_cast<std::int64_t>(items.size()) == records.Count(),
        "a list's items");
    const auto& fields = FieldTable<Record>::kFields;
    std::size_t i = 0;
    for (const Record& record : records.Items()) {
        const Json& item = items[i++];
        fuzz::Check(item.is_object() && item.size() == fields.size(), "a record's keys");
        // Safe to advance once per field, since the sizes were found equal above.
        auto key = item.begin();
        for (const Field<Record>& field : fields) {
            fuzz::Check(key.key() == field.Name, "a record's key order", key.key());
            if (field.Text)
                CheckText(key.value(), record.*field.Text, "a record's text");
            else
                CheckNumber(key.value(), record.*field.Number, "a record's number");
            ++key;
        }
    }
}

void CheckLoadJson(const std::optional<std::string>& error)
{
    const std::string line = fuzz::Written([&](outputs::BufferedWriter& out) {
        outputs::WriteLoadJson(out, CurrentReportModel(), fuzz::kFileName, error);
    });
    fuzz::Check(!line.empty() && line.back() == '\n' && line.find('\n') == line.size() - 1,
        "one line per load", line);
    Json load;
    try {
        load = Json::parse(line);
    } catch (const Json::exception& parseError) {
        fuzz::Fail(parseError.what(), line);
    }
    fuzz::Check(load.is_object() && load.size() == kKeys.size(), "the load's keys", line);
    auto key = load.begin();
    for (const std::string_view expected : kKeys)
        fuzz::Check((key++).key() == expected, "the load's key order", line);
    CheckText(load["file"], fuzz::kFileName, "file");
    if (error)
        CheckText(load["error"], *error, "error");
    else
        fuzz::Check(load["error"].is_null(), "error null");
    CheckNumber(load["lineCount"], static_cast<double>(ReportLines().Count()), "lineCount");
    CheckNumber(load["searchLimit"], SearchLimit, "searchLimit");
    CheckText(load["gameName"], GameName, "gameName");
    CheckText(load["raceName"], RaceName, "raceName");
    CheckText(load["turnNumber"], TurnNumber, "turnNumber");
    const Json& options = load["reportOptions"];
    fuzz::Check(options.is_object() && options.size() == kOptionTable.size(), "reportOptions");
    auto option = options.begin();
    for (const OptionInfo& info : kOptionTable) {
        fuzz::Check(option.key() == info.Name && option.value() == ReportOptions.*info.Flag,
            "an option", option.key());
        ++option;
    }
    CheckNumber(load["playersLine"], PlayersLine, "playersLine");
    CheckNumber(load["ownShipTypesLine"], OwnShipTypesLine, "ownShipTypesLine");
    CheckNumber(load["ownSystemsLine"], OwnSystemsLine, "ownSystemsLine");
    CheckNumber(load["ownGroupsLine"], OwnGroupsLine, "ownGroupsLine");
    fuzz::ForEachList([&](const auto& records, std::int32_t last, std::string_view name) {
        CheckList(load[std::string(name)], records, last);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ForEachLoad(fuzz::BytesOf(data, size), CheckLoadJson);
    return 0;
}
