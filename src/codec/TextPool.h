#pragma once

#include <QString>

#include <string_view>

namespace wire {

// Turns the UTF-8 of one body into texts. A body holds thousands of short ones, and an allocation for each would be
// the largest cost of decoding it, so neighbours share a block. Each is an ordinary QString that detaches when it is
// written to; a block is freed with the last text in it.
class TextPool {
public:
    explicit TextPool(qsizetype bodySize);

    // Never null. Invalid sequences become U+FFFD, and a leading byte-order mark is kept like any other character.
    QString Decode(std::string_view utf8);

private:
    const qsizetype m_blockSize;
    QString m_block;
    char16_t* m_next = nullptr;
    qsizetype m_room = 0;
};

// The same for a text that comes alone.
inline QString TextFromUtf8(std::string_view utf8)
{
    return TextPool(0).Decode(utf8);
}

} // namespace wire
