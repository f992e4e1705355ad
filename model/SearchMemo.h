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

// The first line, from line 1 on, that holds each text of the batches a load searches for.
// One pass over the lines answers a whole batch (a multi-pattern automaton over the batch), so
// that all searches of a load cost a few passes over the text plus the length of the texts,
// whatever the texts. A search starts at line 1 and stops at its limit: the first line from 1
// on, compared with the limit, gives its answer under any limit. Belongs to one line store.
class SearchMemo {
public:
    // No line holds the text.
    static constexpr std::int64_t kNowhere = INT64_MAX;

    // Records the first line of each text of `texts` that is not yet known.
    void Learn(const LineStore& lines, const std::vector<std::string>& texts);

    // The plain search's answer for `text` under `limit`: the first line from 1 to limit that
    // holds it, 0 for none; nothing when `text` was in no batch.
    std::optional<std::int32_t> FindLine(std::string_view text, std::int32_t limit) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, std::int64_t, TextHash, std::equal_to<>> m_firstLines;
};

} // namespace starfold
