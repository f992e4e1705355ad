#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace starfold::cli {

// Collects what a writer writes and hands it to a stream in pieces of about one chunk, so
// that an output of any size costs one chunk and one record of memory. Writers append to
// Pending() and call Push() after each record.
class BufferedWriter {
public:
    static constexpr std::size_t kChunk = 64 * 1024;

    explicit BufferedWriter(std::ostream& sink);
    // Flushes what is still pending.
    ~BufferedWriter();
    BufferedWriter(const BufferedWriter&) = delete;
    BufferedWriter& operator=(const BufferedWriter&) = delete;

    // The text not yet handed to the stream.
    std::string& Pending() { return m_pending; }

    // Hands the pending text to the stream once it has grown to a chunk.
    void Push()
    {
        if (m_pending.size() >= kChunk)
            Drain();
    }

    // Hands all pending text to the stream and flushes the stream.
    void Flush();

private:
    void Drain();

    std::ostream& m_sink;
    std::string m_pending;
};

// Appends a report's bytes as text: each byte 0x00 to 0xFF is the Unicode character of the
// same number (Latin-1), written in UTF-8. Every writer of the program writes report texts
// so, one character per byte whatever the report holds.
void AppendLatin1(std::string& out, std::string_view bytes);

// A control character (below 0x20) as the escape \u00XX that JSON uses and that standard
// error shows.
void AppendControlEscape(std::string& out, unsigned char byte);

// Appends the shortest text that reads back as value (std::to_chars); appends nothing and
// gives false for a value that is not finite, which the report model never holds.
bool AppendShortestNumber(std::string& out, double value);

// The shortest text that reads back as value; empty for a value that is not finite, which the
// report model never holds.
std::string ShortestNumber(double value);

} // namespace starfold::cli
