#include "ReportWords.h"

#include "ByteSearch.h"
#include "ReportModel.h"

#include <cstdint>

namespace starfold {

namespace {

    bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

    std::string_view TrimText(std::string_view text)
    {
        std::size_t first = 0;
        std::size_t last = text.size();
        while (first < last && IsControlOrBlank(text[first]))
            ++first;
        while (last > first && IsControlOrBlank(text[last - 1]))
            --last;
        return text.substr(first, last - first);
    }

    // Takes the first word off `rest`, a trimmed text, and leaves the rest trimmed. Only the
    // blank separates words; control characters next to a blank, or at either end of the
    // line, are trimmed away with it.
    std::string_view TakeWord(std::string_view& rest)
    {
        const char* const blank = FindByte(rest.data(), rest.size(), ' ');
        std::string_view word;
        if (blank == nullptr) {
            word = rest;
            rest = {};
        } else {
            const auto at = static_cast<std::size_t>(blank - rest.data());
            word = rest.substr(0, at);
            rest = TrimText(rest.substr(at));
        }
        return TrimText(word);
    }

} // namespace

std::string_view Trim(std::string_view text) { return TrimText(text); }

std::string_view GetWord(const ReportModel& model, std::int64_t line, std::int64_t n)
{
    std::string_view rest = Trim(model.Lines->Line(line));
    std::string_view word;
    for (std::int64_t i = 0; i < n; ++i) {
        if (rest.empty())
            return {};
        word = TakeWord(rest);
    }
    return word;
}

std::string_view GetWord(std::int64_t line, std::int64_t n)
{
    return GetWord(CurrentReportModel(), line, n);
}

void SplitWords(const ReportModel& model, std::int64_t line, std::size_t limit,
    std::vector<std::string_view>& words)
{
    SplitTextWords(model.Lines->Line(line), limit, words);
}

void SplitTextWords(std::string_view text, std::size_t limit, std::vector<std::string_view>& words)
{
    words.clear();
    // As GetWord takes them: the line trimmed; each word runs up to the next blank, less the
    // control characters before that blank; the blank and the control characters and blanks
    // after it separate it from the next word.
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end && IsControlOrBlank(*at))
        ++at;
    while (end > at && IsControlOrBlank(end[-1]))
        --end;
    while (at < end && words.size() < limit) {
        const char* blank = at;
        while (blank < end && *blank != ' ')
            ++blank;
        // The word's first byte is no control character, and the text's last byte neither.
        const char* wordEnd = blank;
        while (IsControlOrBlank(wordEnd[-1]))
            --wordEnd;
        words.emplace_back(at, static_cast<std::size_t>(wordEnd - at));
        at = blank;
        while (at < end && IsControlOrBlank(*at))
            ++at;
    }
}

} // namespace starfold
