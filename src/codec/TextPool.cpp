#include "codec/TextPool.h"

#include <QStringDecoder>
#include <QtEndian>

namespace wire {

namespace {

// In characters. It bounds what one short text that is kept for long can hold on to.
constexpr qsizetype LargestBlock = 1024;

// Widens eight bytes at once if they are all ASCII.
bool WidenAscii(const char* from, char16_t* to)
{
    unsigned char bytes[8];
    std::memcpy(bytes, from, sizeof bytes);
    std::copy_n(bytes, sizeof bytes, to);
    return (qFromUnaligned<std::uint64_t>(bytes) & 0x8080'8080'8080'8080) == 0;
}

// English and Persian need only the one- and two-byte sequences. Qt's decoder, which takes longer to start than most
// texts take to read, gets the rest from the first other byte on.
char16_t* Widen(std::string_view utf8, char16_t* to)
{
    const char* from = utf8.data();
    const char* const end = from + utf8.size();
    for (; end - from >= 8 && WidenAscii(from, to); from += 8)
        to += 8;
    while (from != end) {
        const std::uint8_t lead = *from;
        if (lead < 0x80) {
            *to++ = lead;
            from += 1;
        } else if (lead >= 0xc2 && lead < 0xe0 && end - from >= 2 && (from[1] & 0xc0) == 0x80) {
            *to++ = (lead & 0x1f) << 6 | (from[1] & 0x3f);
            from += 2;
        } else {
            using enum QStringDecoder::Flag;
            QStringDecoder decoder(QStringDecoder::Utf8, Stateless | ConvertInitialBom);
            return reinterpret_cast<char16_t*>(decoder.appendToBuffer(reinterpret_cast<QChar*>(to), {from, end}));
        }
    }
    return to;
}

} // namespace

TextPool::TextPool(qsizetype bodySize)
    : m_blockSize(std::min(bodySize, LargestBlock))
{
}

QString TextPool::Decode(std::string_view utf8)
{
    // No byte makes more than one character, and a QString ends in a zero.
    if (const qsizetype needed = std::ssize(utf8) + 1; needed > m_room) {
        m_room = std::max(needed, m_blockSize);
        m_block = QString(m_room, Qt::Uninitialized);
        m_next = m_block.data_ptr().data();
    }
    const qsizetype length = Widen(utf8, m_next) - m_next;
    m_next[length] = 0;

    QString::DataPointer slice = m_block.data_ptr();
    slice.setBegin(m_next);
    slice.size = length;
    m_next += length + 1;
    m_room -= length + 1;
    return QString(std::move(slice));
}

} // namespace wire
