#pragma once

#include "LineStore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace starfold {

// The first line from line 1 on that holds each announced text, one Aho-Corasick pass over the
// lines per batch; compared with a search's limit, it answers that search. Belongs to one line
// store; FindLine (FindLine.h) is its only user.
class SearchMemo {
public:
    // No line holds the text.
    static constexpr std::int64_t kNowhere = INT64_MAX;

    // Records the first line of each text of `texts` that is not yet known.
    void Learn(const LineStore& lines, const std::vector<std::string>& texts);

    // The plain search's answer for `text` under `limit`: the first line from 1 to limit that
    // holds it, 0 for none; nothing when `text` was in no batch.
    std::optional<std::int32_t> FindLine(std::string_view text, std::int32_t limit) const;

    // Records the first line of each text "<name><suffix>", for every name of `names` and
    // every suffix of `suffixes` (none empty, none holding a line break), from one pass over
    // the occurrences of each suffix. Learns nothing and returns false when that pass would
    // cost much more than the text (many occurrences beside long names).
    bool LearnSuffixed(const LineStore& lines, const std::vector<std::string_view>& names,
        const std::vector<std::string_view>& suffixes);

    // The plain search's answer for `name` + suffixes[suffix] under `limit`, when `name` is
    // names[index] of the last LearnSuffixed that learned; nothing otherwise.
    std::optional<std::int32_t> FindSuffixed(
        std::size_t index, std::string_view name, std::size_t suffix, std::int32_t limit) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, std::int64_t, TextHash, std::equal_to<>> m_firstLines;
    // LearnSuffixed's names, one after another, and where each ends; for each name, its first
    // line with each suffix.
    std::string m_names;
    std::vector<std::size_t> m_nameEnds;
    std::size_t m_suffixes = 0;
    std::vector<std::int64_t> m_suffixedLines;
};

} // namespace starfold
