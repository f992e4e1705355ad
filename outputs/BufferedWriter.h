#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace starfold::outputs {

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

} // namespace starfold::outputs
