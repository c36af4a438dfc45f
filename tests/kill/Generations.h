#pragma once

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <optional>

// What the saver stores in generation g, each of a length of its own, so that a torn value cannot pass for another.
namespace generations {

inline const QString NumberKey = "kill.number";
inline const QString TextKey = "kill.text";
inline const QString PlayerRecordKey = "ud2";
inline const QString EncipheredFile = "kill-enciphered";
inline const QString PlainFile = "kill-plain";

inline QString TextOf(int g)
{
    return QString("generation %1;").arg(g).repeated(100 + g % 300);
}

// The generation that a text was made for, or nothing when it is no such text.
inline std::optional<int> GenerationOf(const QString& text)
{
    static const QRegularExpression first("^generation (\\d+);");
    const auto match = first.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int g = match.captured(1).toInt();
    return text == TextOf(g) ? std::optional(g) : std::nullopt;
}

inline QImage ImageOf(int g)
{
    QImage image(8 + g % 40, 8, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(QRgb(0xff000000u | quint32(g) * 2654435761u)));
    return image;
}

inline QByteArray PictureOf(int g)
{
    QBuffer png;
    ImageOf(g).save(&png, "png");
    return png.data();
}

} // namespace generations
