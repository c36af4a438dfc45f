#pragma once

// A frame, to or from either server, is its length, a request identifier and a body. Both numbers are little-endian
// 32-bit integers, and the length counts all that follows it.

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace Sorvex::Networking {

// Something that no sound server sends. It costs the connection.
class ProtocolViolation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QByteArray BuildFrame(std::int32_t requestId, QByteArrayView body);

// Puts frames together from a stream that is cut anywhere.
class FrameAssembler {
public:
    static constexpr std::int32_t MaxLength = 10'485'760;

    struct Frame {
        QByteArray bytes; // all that follows the length

        std::int32_t RequestId() const;
        QByteArrayView Body() const;
    };

    // Takes bytes off the front of the data until a frame is whole or none are left. Throws ProtocolViolation.
    std::optional<Frame> Consume(QByteArrayView& data);

private:
    void Expect(qsizetype size);

    bool headerReceived = false;
    qsizetype bytesReceived = 0;
    QByteArray msgBuffer{sizeof(std::int32_t), Qt::Uninitialized};
};

} // namespace Sorvex::Networking
