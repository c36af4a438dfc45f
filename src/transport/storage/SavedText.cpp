#include "transport/storage/SavedText.h"

#include <stdexcept>

namespace SavedText {
namespace {

// A stream header (root object 1, header -1, version 1.0), then the start of string object 1.
const QByteArray Header = QByteArray::fromHex("00 01000000 FFFFFFFF 01000000 00000000 06 01000000");
constexpr char EndMark = 0x0B;

// The length is written seven bits to a byte, lowest first, with the top bit set while more follow.
constexpr int LengthBits = 7;
constexpr int MoreFollows = 1 << LengthBits;
constexpr int LongestLength = 5;

[[noreturn]] void Refuse()
{
    throw std::runtime_error("The file does not hold a saved text");
}

qint64 TakeLength(QByteArrayView& rest)
{
    qint64 length = 0;
    for (int i = 0; i < LongestLength && i < rest.size(); ++i) {
        const auto byte = std::uint8_t(rest[i]);
        length |= qint64(byte % MoreFollows) << (LengthBits * i);
        if (byte < MoreFollows) {
            rest = rest.sliced(i + 1);
            return length;
        }
    }
    Refuse();
}

} // namespace

QByteArray Wrap(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray record = Header;
    qsizetype length = bytes.size();
    for (; length >= MoreFollows; length >>= LengthBits)
        record += char(length | MoreFollows);
    return record + char(length) + bytes + EndMark;
}

QString Unwrap(QByteArrayView record)
{
    if (!record.startsWith(Header))
        Refuse();
    QByteArrayView rest = record.sliced(Header.size());
    const qint64 length = TakeLength(rest);
    if (length >= rest.size() || rest[length] != EndMark)
        Refuse();
    return QString::fromUtf8(rest.first(length));
}

} // namespace SavedText
