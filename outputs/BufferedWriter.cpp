#include "BufferedWriter.h"

namespace starfold::outputs {

BufferedWriter::BufferedWriter(std::ostream& sink)
    : m_sink(sink)
{
    m_pending.reserve(kChunk + kChunk / 4);
}

BufferedWriter::~BufferedWriter() { Flush(); }

void BufferedWriter::Drain()
{
    m_sink.write(m_pending.data(), static_cast<std::streamsize>(m_pending.size()));
    m_pending.clear();
}

void BufferedWriter::Flush()
{
    Drain();
    m_sink.flush();
}

} // namespace starfold::outputs
