#include "SearchMemo.h"

#include "ByteSearch.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace starfold {

namespace {

    // An Aho-Corasick automaton over a sorted list of distinct texts, none empty and none
    // holding a line break. The root's moves are a table of 256; every other node keeps its
    // children as a sorted run of (byte, node) edges.
    class TextAutomaton {
    public:
        explicit TextAutomaton(const std::vector<std::string_view>& texts)
        {
            // At most one node per byte of the texts, and the root.
            std::size_t bytes = 1;
            for (const std::string_view text : texts)
                bytes += text.size();
            m_fail.reserve(bytes);
            m_output.reserve(bytes);
            m_terminal.reserve(bytes);
            AddNode(); // the root
            m_textNodes.reserve(texts.size());
            // Sorted texts share their common prefix with the one before: the path of the
            // one before, up to that prefix, is reused.
            std::vector<std::int32_t> path{0};
            std::string_view previous;
            std::vector<Edge> edges;
            edges.reserve(bytes);
            for (const std::string_view text : texts) {
                std::size_t common = 0;
                while (common < previous.size() && common < text.size()
                    && previous[common] == text[common])
                    ++common;
                path.resize(common + 1);
                for (std::size_t i = common; i < text.size(); ++i) {
                    const std::int32_t child = AddNode();
                    edges.push_back({path.back(), static_cast<unsigned char>(text[i]), child});
                    path.push_back(child);
                }
                NoteBeginning(text);
                m_textNodes.push_back(path.back());
                m_terminal[static_cast<std::size_t>(path.back())] = 1;
                previous = text;
            }
            IndexEdges(edges);
            LinkFailures();
        }

        // The node each text ends at, in the order of the texts.
        const std::vector<std::int32_t>& TextNodes() const { return m_textNodes; }

        // Runs the automaton over the text from line 1 on, and records for every node that
        // ends a text the first line where it is reached. Stops once every such node is
        // recorded. No text holds a line break, so one run over the lines and their breaks
        // finds the matches that a run over each line would.
        std::vector<std::int64_t> FirstLines(const LineStore& lines) const
        {
            std::vector<std::int64_t> first(m_fail.size(), SearchMemo::kNowhere);
            if (lines.Count() < 2)
                return first;
            std::size_t left = static_cast<std::size_t>(
                std::count(m_terminal.begin(), m_terminal.end(), char{1}));
            const std::string& text = lines.Text();
            const auto* const base = reinterpret_cast<const unsigned char*>(text.data());
            const unsigned char* const end = base + text.size();
            const unsigned char* at = reinterpret_cast<const unsigned char*>(lines.Line(1).data());
            std::int32_t node = 0;
            while (left > 0 && at < end) {
                // At the root, the bytes where no text begins pass by without a move.
                if (node == 0) {
                    at = NextBeginning(at, end);
                    if (at == end)
                        break;
                }
                node = Move(node, *at);
                // The texts that end here: this node's, then those along its output links. A
                // node already recorded had its shorter ones recorded at that line or earlier.
                for (std::int32_t t = m_ends[static_cast<std::size_t>(node)];
                     t >= 0 && first[static_cast<std::size_t>(t)] == SearchMemo::kNowhere;
                     t = m_output[static_cast<std::size_t>(t)]) {
                    first[static_cast<std::size_t>(t)]
                        = lines.LineAt(static_cast<std::size_t>(at - base));
                    --left;
                }
                ++at;
            }
            return first;
        }

    private:
        // The first place from `at` on where a text may begin: the last byte, or `end`, when
        // none does before.
        const unsigned char* NextBeginning(const unsigned char* at, const unsigned char* end) const
        {
            while (end - at > 1 && !BeginsText(at[0], at[1]))
                ++at;
            return at;
        }

        // Whether a text begins with byte `a` followed by `b` (or is `a` alone).
        bool BeginsText(unsigned char a, unsigned char b) const
        {
            const std::size_t pair = std::size_t{a} << 8 | b;
            return (m_beginnings[pair >> 6] >> (pair & 63)) & 1;
        }

        void NoteBeginning(std::string_view text)
        {
            const auto a = static_cast<unsigned char>(text[0]);
            for (unsigned b = 0; b < 256; ++b) {
                if (text.size() == 1 || static_cast<unsigned char>(text[1]) == b) {
                    const std::size_t pair = std::size_t{a} << 8 | b;
                    m_beginnings[pair >> 6] |= std::uint64_t{1} << (pair & 63);
                }
            }
        }

        struct Edge {
            std::int32_t from;
            unsigned char byte;
            std::int32_t to;
        };

        std::int32_t AddNode()
        {
            m_fail.push_back(0);
            m_output.push_back(-1);
            m_terminal.push_back(0);
            return static_cast<std::int32_t>(m_fail.size() - 1);
        }

        // The edges grouped by their node, bytes increasing within each group (the texts were
        // sorted, so each node's edges were made in byte order).
        void IndexEdges(const std::vector<Edge>& edges)
        {
            m_root.fill(0);
            m_firstEdge.assign(m_fail.size() + 1, 0);
            for (const Edge& edge : edges)
                ++m_firstEdge[static_cast<std::size_t>(edge.from) + 1];
            for (std::size_t n = 1; n < m_firstEdge.size(); ++n)
                m_firstEdge[n] += m_firstEdge[n - 1];
            m_edgeBytes.resize(edges.size());
            m_edgeTargets.resize(edges.size());
            std::vector<std::int32_t> next(m_firstEdge.begin(), m_firstEdge.end() - 1);
            for (const Edge& edge : edges) {
                const auto at
                    = static_cast<std::size_t>(next[static_cast<std::size_t>(edge.from)]++);
                m_edgeBytes[at] = edge.byte;
                m_edgeTargets[at] = edge.to;
                if (edge.from == 0)
                    m_root[edge.byte] = edge.to;
            }
        }

        // The child of node along byte, or -1.
        std::int32_t Child(std::int32_t node, unsigned char byte) const
        {
            if (node == 0)
                return m_root[byte] != 0 ? m_root[byte] : -1;
            const auto begin = m_edgeBytes.begin() + m_firstEdge[static_cast<std::size_t>(node)];
            const auto end = m_edgeBytes.begin() + m_firstEdge[static_cast<std::size_t>(node) + 1];
            const auto found = std::lower_bound(begin, end, byte);
            if (found == end || *found != byte)
                return -1;
            return m_edgeTargets[static_cast<std::size_t>(found - m_edgeBytes.begin())];
        }

        // The automaton's move from node on byte.
        std::int32_t Move(std::int32_t node, unsigned char byte) const
        {
            for (;;) {
                const std::int32_t child = Child(node, byte);
                if (child >= 0)
                    return child;
                if (node == 0)
                    return 0;
                node = m_fail[static_cast<std::size_t>(node)];
            }
        }

        // Failure and output links, breadth first from the root.
        void LinkFailures()
        {
            // Breadth first: the order is its own queue.
            std::vector<std::int32_t> order;
            order.reserve(m_fail.size());
            for (std::int32_t e = m_firstEdge[0]; e < m_firstEdge[1]; ++e)
                order.push_back(m_edgeTargets[static_cast<std::size_t>(e)]); // fail: the root
            for (std::size_t next = 0; next < order.size(); ++next) {
                const std::int32_t node = order[next];
                const auto n = static_cast<std::size_t>(node);
                for (std::int32_t e = m_firstEdge[n]; e < m_firstEdge[n + 1]; ++e) {
                    const std::int32_t child = m_edgeTargets[static_cast<std::size_t>(e)];
                    const std::int32_t fail
                        = Move(m_fail[n], m_edgeBytes[static_cast<std::size_t>(e)]);
                    const auto c = static_cast<std::size_t>(child);
                    m_fail[c] = fail;
                    const auto f = static_cast<std::size_t>(fail);
                    m_output[c] = m_terminal[f] ? fail : m_output[f];
                    order.push_back(child);
                }
            }
            m_ends.resize(m_fail.size());
            for (std::size_t n = 0; n < m_ends.size(); ++n)
                m_ends[n] = m_terminal[n] ? static_cast<std::int32_t>(n) : m_output[n];
        }

        std::vector<std::int32_t> m_fail;
        std::vector<std::int32_t> m_output; // the nearest shorter suffix that ends a text
        std::vector<std::int32_t> m_ends; // the node itself when it ends a text, else m_output
        std::vector<char> m_terminal;
        std::array<std::int32_t, 256> m_root{};
        std::vector<std::int32_t> m_firstEdge;
        std::vector<unsigned char> m_edgeBytes;
        std::vector<std::int32_t> m_edgeTargets;
        std::vector<std::int32_t> m_textNodes;
        // A bit for each pair of bytes that begins a text, a one-byte text's byte with any.
        std::array<std::uint64_t, 1024> m_beginnings{};
    };

    // A text's hash, taken from its last byte back to its first: the hash of a text one byte
    // longer at its front follows from the shorter one's.
    constexpr std::uint64_t kHashStart = 0xcbf29ce484222325;
    std::uint64_t GrowFront(std::uint64_t hash, unsigned char byte)
    {
        return (hash ^ byte) * 0x100000001b3;
    }

} // namespace

bool SearchMemo::LearnSuffixed(const LineStore& lines, const std::vector<std::string_view>& names,
    const std::vector<std::string_view>& suffixes)
{
    for (const std::string_view suffix : suffixes) {
        if (suffix.empty() || suffix.find_first_of("\r\n") != std::string_view::npos)
            return false;
    }
    // The distinct names, in a table addressed by their hashes; the lengths and the bytes
    // that names have.
    std::size_t longest = 0;
    for (const std::string_view name : names)
        longest = std::max(longest, name.size());
    std::vector<char> lengths(longest + 1, 0);
    std::array<bool, 256> nameBytes{};
    std::vector<std::string_view> distinct;
    std::vector<std::uint64_t> hashes;
    std::vector<std::int32_t> distinctOf;
    distinct.reserve(names.size());
    hashes.reserve(names.size());
    distinctOf.reserve(names.size());
    std::size_t capacity = 16;
    while (capacity < names.size() * 2)
        capacity <<= 1;
    const std::size_t mask = capacity - 1;
    std::vector<std::int32_t> slots(capacity, -1);
    for (const std::string_view name : names) {
        std::uint64_t hash = kHashStart;
        for (std::size_t j = name.size(); j-- > 0;) {
            const auto byte = static_cast<unsigned char>(name[j]);
            nameBytes[byte] = true;
            hash = GrowFront(hash, byte);
        }
        lengths[name.size()] = 1;
        std::size_t slot = hash & mask;
        std::int32_t found = -1;
        for (; slots[slot] >= 0; slot = (slot + 1) & mask) {
            const auto d = static_cast<std::size_t>(slots[slot]);
            if (hashes[d] == hash && distinct[d] == name) {
                found = slots[slot];
                break;
            }
        }
        if (found < 0) {
            found = static_cast<std::int32_t>(distinct.size());
            slots[slot] = found;
            distinct.push_back(name);
            hashes.push_back(hash);
        }
        distinctOf.push_back(found);
    }

    // For each occurrence of a suffix, the names that end just before it on its line: the
    // texts in front of it, from the shortest, up to the longest name and over bytes that
    // names have. Over a budget of a few times the text, the automaton serves instead.
    const std::size_t suffixCount = suffixes.size();
    std::vector<std::int64_t> first(distinct.size() * suffixCount, kNowhere);
    const std::string& text = lines.Text();
    const std::size_t budget = 4 * text.size() + 64 * names.size() + 4096;
    std::size_t work = 0;
    const std::int64_t count = lines.Count();
    for (std::size_t k = 0; k < suffixCount && count > 1; ++k) {
        const std::string_view suffix = suffixes[k];
        const char* const end = text.data() + text.size();
        std::int64_t line = 1;
        const char* lineStart = lines.Line(1).data();
        const char* nextStart = count > 2 ? lines.Line(2).data() : end;
        std::size_t left = distinct.size();
        for (const char* at = lineStart; left > 0 && at < end; ++at) {
            at = FindBytes(at, static_cast<std::size_t>(end - at), suffix);
            if (at == nullptr)
                break;
            while (at >= nextStart) {
                ++line;
                lineStart = nextStart;
                nextStart = line + 1 < count ? lines.Line(line + 1).data() : end;
            }
            std::uint64_t hash = kHashStart;
            std::size_t length = 0;
            const char* from = at;
            for (;;) {
                if (lengths[length]) {
                    for (std::size_t slot = hash & mask; slots[slot] >= 0;
                         slot = (slot + 1) & mask) {
                        const auto d = static_cast<std::size_t>(slots[slot]);
                        std::int64_t& firstLine = first[d * suffixCount + k];
                        if (hashes[d] == hash && distinct[d].size() == length
                            && firstLine == kNowhere
                            && std::memcmp(distinct[d].data(), from, length) == 0) {
                            firstLine = line;
                            --left;
                            break;
                        }
                    }
                }
                if (length == longest || from == lineStart)
                    break;
                const auto byte = static_cast<unsigned char>(from[-1]);
                if (!nameBytes[byte])
                    break;
                --from;
                ++length;
                hash = GrowFront(hash, byte);
                if (++work > budget)
                    return false;
            }
        }
    }

    m_names.clear();
    m_nameEnds.clear();
    m_nameEnds.reserve(names.size());
    std::size_t bytes = 0;
    for (const std::string_view name : names)
        bytes += name.size();
    m_names.reserve(bytes);
    for (const std::string_view name : names) {
        m_names += name;
        m_nameEnds.push_back(m_names.size());
    }
    m_suffixes = suffixCount;
    m_suffixedLines.resize(names.size() * suffixCount);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto d = static_cast<std::size_t>(distinctOf[i]);
        std::copy_n(first.begin() + static_cast<std::ptrdiff_t>(d * suffixCount), suffixCount,
            m_suffixedLines.begin() + static_cast<std::ptrdiff_t>(i * suffixCount));
    }
    return true;
}

std::optional<std::int32_t> SearchMemo::FindSuffixed(
    std::size_t index, std::string_view name, std::size_t suffix, std::int32_t limit) const
{
    if (index >= m_nameEnds.size() || suffix >= m_suffixes)
        return std::nullopt;
    const std::size_t begin = index == 0 ? 0 : m_nameEnds[index - 1];
    if (std::string_view(m_names).substr(begin, m_nameEnds[index] - begin) != name)
        return std::nullopt;
    const std::int64_t found = m_suffixedLines[index * m_suffixes + suffix];
    // Every search starts at line 1: the first line, compared with the limit, answers it.
    return found <= limit ? static_cast<std::int32_t>(found) : 0;
}

void SearchMemo::Learn(const LineStore& lines, const std::vector<std::string>& texts)
{
    // Each new text gets its entry at once; the batch keeps the entries to fill, sorted by
    // their texts (the keys stay where they are as the table grows).
    struct Pending {
        std::string_view text;
        std::int64_t* firstLine;
    };
    std::vector<Pending> batch;
    batch.reserve(texts.size());
    m_firstLines.reserve(m_firstLines.size() + texts.size());
    for (const std::string& text : texts) {
        const auto [entry, added] = m_firstLines.try_emplace(text, kNowhere);
        // No line holds an empty text or a line break.
        if (added && !text.empty() && text.find_first_of("\r\n") == std::string::npos)
            batch.push_back({entry->first, &entry->second});
    }
    if (batch.empty())
        return;
    std::sort(batch.begin(), batch.end(),
        [](const Pending& a, const Pending& b) { return a.text < b.text; });
    std::vector<std::string_view> sorted;
    sorted.reserve(batch.size());
    for (const Pending& pending : batch)
        sorted.push_back(pending.text);
    const TextAutomaton automaton(sorted);
    const std::vector<std::int64_t> first = automaton.FirstLines(lines);
    for (std::size_t i = 0; i < batch.size(); ++i)
        *batch[i].firstLine = first[static_cast<std::size_t>(automaton.TextNodes()[i])];
}

std::optional<std::int32_t> SearchMemo::FindLine(std::string_view text, std::int32_t limit) const
{
    const auto found = m_firstLines.find(text);
    if (found == m_firstLines.end())
        return std::nullopt;
    // Every search starts at line 1: the first line, compared with the limit, answers it.
    return found->second <= limit ? static_cast<std::int32_t>(found->second) : 0;
}

} // namespace starfold
