#include "CommandLineSplit.h"

namespace starfold::cli {

namespace {

    bool IsSeparator(wchar_t c) { return c == L' ' || c == L'\t'; }

} // namespace

std::vector<std::wstring> SplitCommandLine(std::wstring_view line)
{
    std::vector<std::wstring> words;
    std::size_t at = 0;
    const std::size_t end = line.size();
    // The program's name: no escapes.
    std::wstring name;
    if (at < end && line[at] == L'"') {
        ++at;
        while (at < end && line[at] != L'"')
            name += line[at++];
        if (at < end)
            ++at;
    } else {
        while (at < end && !IsSeparator(line[at]))
            name += line[at++];
    }
    words.push_back(std::move(name));

    std::wstring word;
    bool inWord = false; // a word has begun, perhaps with an empty quoted part
    bool quoted = false;
    std::size_t backslashes = 0; // those just before `at`, already in `word`
    while (at < end && IsSeparator(line[at]))
        ++at;
    while (at < end) {
        const wchar_t c = line[at];
        if (IsSeparator(c) && !quoted) {
            words.push_back(std::move(word));
            word.clear();
            inWord = false;
            backslashes = 0;
            while (at < end && IsSeparator(line[at]))
                ++at;
            continue;
        }
        inWord = true;
        if (c == L'\\') {
            word += c;
            ++backslashes;
            ++at;
            continue;
        }
        if (c != L'"') {
            word += c;
            backslashes = 0;
            ++at;
            continue;
        }
        // A quote: half the backslashes before it stay.
        word.resize(word.size() - (backslashes + 1) / 2);
        if (backslashes % 2 == 1) {
            word += L'"';
            ++at;
        } else if (quoted && at + 1 < end && line[at + 1] == L'"') {
            word += L'"';
            quoted = false;
            at += 2;
        } else {
            quoted = !quoted;
            ++at;
        }
        backslashes = 0;
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

} // namespace starfold::cli
