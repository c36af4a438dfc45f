#pragma once

#include "engine/Owner.h"

#include <QImage>

#include <functional>
#include <optional>

// A PNG, JPEG or SVG, whatever its name. One that brings its content needs no file and is never shared.
struct PictureFile {
    QString path;
    QByteArray content;

    bool IsNull() const { return path.isEmpty() && content.isEmpty(); }
};

// How a picture is to be drawn, in pixels.
struct PictureShape {
    QSize size;
    Qt::AspectRatioMode aspect = Qt::KeepAspectRatio;
    int radius = 0;
    // A panel keeps a rim so many of its own pixels wide, drawn at `rimScale`, and stretches what lies within.
    int rim = 0;
    double rimScale = 1;

    bool operator==(const PictureShape&) const = default;
};

// Turns files into pictures of their final shape, off the main thread and once for all who show the same. A file that
// is no picture gives a null image.
namespace PictureDecoder {

std::optional<QImage> FindDecoded(const PictureFile& file, const PictureShape& shape);
void Decode(const PictureFile& file, const PictureShape& shape, Owner owner, std::function<void(const QImage&)> done);

// Drops what was made of the files whose paths start so.
void Forget(const QString& path);

} // namespace PictureDecoder
