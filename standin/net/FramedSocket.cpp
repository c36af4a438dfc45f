/*
 * Carries messages over a TCP socket as frames: a little-endian length, an identifier and the
 * encoded message, where the length counts the last two. ReadFrames cuts the incoming bytes into
 * frames and hands each to OnFrame, and Frame builds the bytes for the other direction.
 */
#include "standin/net/FramedSocket.h"

#include "codec/Codec.h"
#include "engine/Log.h"

#include <QtEndian>

namespace standin {
namespace {

constexpr qint32 FieldSize = sizeof(qint32);
constexpr qint32 LongestFrame = 10 * 1024 * 1024;

QByteArray Field(qint32 value)
{
    QByteArray bytes(FieldSize, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

FramedSocket::FramedSocket(QTcpSocket* socket)
    : m_socket(socket)
{
    socket->setParent(this);
    connect(socket, &QIODevice::readyRead, this, &FramedSocket::ReadFrames);
    // A TLS handshake may have brought the first frame with it.
    QMetaObject::invokeMethod(this, &FramedSocket::ReadFrames, Qt::QueuedConnection);
}

QByteArray FramedSocket::Frame(qint32 id, const Union<Message>& message)
{
    // A message of 10 bytes gives a length field of 14 and 18 bytes in all.
    const QByteArray content = Field(id) + wire::Encode(message);
    return Field(static_cast<qint32>(content.size())) + content;
}

void FramedSocket::SendRaw(const QByteArray& bytes)
{
    if (!IsOpen())
        return;
    // Nothing lingers on this side, so a test that finds the other end quiet knows that all has arrived.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    m_socket->write(bytes);
    m_socket->flush();
}

void FramedSocket::ReadFrames()
try {
    // Checked anew on each pass, since OnFrame may have closed the socket.
    while (m_socket->isReadable() && m_socket->bytesAvailable() >= FieldSize) {
        const auto length = qFromLittleEndian<qint32>(m_socket->peek(FieldSize).constData());
        // At least one byte must follow the identifier. The upper bound also keeps the sum below
        // from overflowing.
        if (length <= FieldSize || length > LongestFrame)
            throw wire::Error("Its length is " + std::to_string(length));
        // The length was only peeked at, so the next readyRead starts again at the same frame.
        if (m_socket->bytesAvailable() < FieldSize + length)
            return;

        const QByteArray content = m_socket->read(FieldSize + length).sliced(FieldSize);
        OnFrame(qFromLittleEndian<qint32>(content.constData()),
                wire::Decode<Union<Message>>(QByteArrayView(content).sliced(FieldSize)));
    }
} catch (const wire::Error& error) {
    Log::Warning(QString("[Stand-in] Bad frame: %1").arg(error.what()));
    // After a bad frame there is no telling where the next one begins.
    m_socket->abort();
}

} // namespace standin
