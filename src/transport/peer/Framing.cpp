/*
 * Builds outgoing frames and cuts the incoming byte stream back into frames. The assembler fills
 * one buffer at a time, first with the four bytes of a length and then with as many bytes as that
 * length says, and keeps a partly filled buffer between calls.
 */
#include "transport/peer/Framing.h"

#include <QtEndian>

#include <algorithm>
#include <string>

namespace Sorvex::Networking {
namespace {

constexpr qsizetype FieldSize = sizeof(std::int32_t);

// Accepts 1 to 10485760, before a buffer of that size is allocated. Zero must be refused, as an
// empty buffer would be full without any data to drive the loop in Consume.
std::int32_t CheckedLength(const QByteArray& field)
{
    const auto length = qFromLittleEndian<std::int32_t>(field.constData());
    if (length < 1)
        throw ProtocolViolation("Message length is less than zero");
    if (length > FrameAssembler::MaxLength) {
        throw ProtocolViolation("Message length " + std::to_string(length) + " is larger than maximum message size "
                                + std::to_string(FrameAssembler::MaxLength));
    }
    return length;
}

} // namespace

// A 10-byte body with request 1 gives the length 14, so the frame is 0E 00 00 00, 01 00 00 00 and
// the body, 18 bytes in all.
QByteArray BuildFrame(std::int32_t requestId, QByteArrayView body)
{
    QByteArray frame(2 * FieldSize, Qt::Uninitialized);
    qToLittleEndian(static_cast<std::int32_t>(FieldSize + body.size()), frame.data());
    qToLittleEndian(requestId, frame.data() + FieldSize);
    frame.append(body);
    return frame;
}

std::int32_t FrameAssembler::Frame::RequestId() const
{
    return qFromLittleEndian<std::int32_t>(bytes.constData());
}

QByteArrayView FrameAssembler::Frame::Body() const
{
    return QByteArrayView(bytes).sliced(FieldSize);
}

// After a frame is returned, data may still hold the start of the next one, so call again until
// nothing is returned.
std::optional<FrameAssembler::Frame> FrameAssembler::Consume(QByteArrayView& data)
{
    while (!data.empty()) {
        const qsizetype count = std::min(msgBuffer.size() - bytesReceived, data.size());
        std::copy_n(data.data(), count, msgBuffer.data() + bytesReceived);
        data = data.sliced(count);
        bytesReceived += count;
        if (bytesReceived < msgBuffer.size())
            break;

        if (headerReceived) {
            // Lengths 1 to 3 pass CheckedLength but would leave RequestId reading past the end.
            if (msgBuffer.size() < FieldSize)
                throw ProtocolViolation("Message is too short to hold a request identifier");
            Frame frame{std::move(msgBuffer)};
            headerReceived = false;
            Expect(FieldSize);
            return frame;
        }
        Expect(CheckedLength(msgBuffer));
        headerReceived = true;
    }
    return std::nullopt;
}

void FrameAssembler::Expect(qsizetype size)
{
    msgBuffer = QByteArray(size, Qt::Uninitialized);
    bytesReceived = 0;
}

} // namespace Sorvex::Networking
