#include "platform/audio/AudioClip.h"

#include <QResource>

namespace platform {

QString AudioClip::Path() const
{
    return QString(":/assets/sounds/%1.wav").arg(name);
}

Seconds AudioClip::Length() const
{
    // The build gives every clip the same format: one channel of 16-bit samples behind a plain header.
    constexpr qint64 HeaderSize = 44;
    constexpr double BytesPerSecond = PIMORA_SAMPLE_RATE * 2;
    const qint64 bytes = std::max<qint64>(QResource(Path()).uncompressedSize() - HeaderSize, 0);
    return Seconds(static_cast<double>(bytes) / BytesPerSecond);
}

} // namespace platform
