/*
 * Decodes pictures on the thread pool and shares the results through two tables, one of finished
 * images and one of decodings under way, both keyed by path and shape. Decode joins a decoding
 * that is under way or starts a job, Render does the work on a pool thread, and HandOver stores
 * the image and tells those waiting, back on the application's thread. The tables have no lock, so
 * FindDecoded, Decode and Forget must be called on that thread too.
 */
#include "shell/pictures/PictureDecoder.h"

#include "engine/Event.h"
#include "engine/PendingWork.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>

#include <array>

namespace {

// 48 MiB, as the costs given in HandOver are in bytes. Beyond it QCache drops the images used
// least recently.
constexpr qsizetype KeptBytes = 48 << 20;

using Waiting = std::shared_ptr<Event<QImage>>;

QCache<QString, QImage> decoded(KeptBytes);
QHash<QString, Waiting> underWay;

QString KeyOf(const PictureFile& file, const PictureShape& shape)
{
    // An empty key marks content without a file: it is entered in neither table, so it is decoded
    // for each request.
    if (file.path.isEmpty())
        return {};
    // The path stands first because Forget matches by prefix. A file "a.png" fitted into 64 by 32
    // with radius 8 gives "a.png|64x32|1|8|0|1".
    return file.path
           + QString::asprintf("|%dx%d|%d|%d|%d|%g", shape.size.width(), shape.size.height(), shape.aspect,
                               shape.radius, shape.rim, shape.rimScale);
}

QImage Read(PictureFile file, const PictureShape& shape)
{
    // The buffer needs a byte array that it may modify and that outlives the reader, hence the
    // file taken by value.
    QBuffer content(&file.content);
    QImageReader reader;
    if (file.path.isEmpty())
        reader.setDevice(&content);
    else
        reader.setFileName(file.path);
    reader.setDecideFormatFromContent(true);
    if (!QByteArrayList{"png", "jpeg", "svg"}.contains(reader.format()) || reader.size().isEmpty())
        return {};

    // A panel is scaled by rimScale alone, to keep its rim in proportion. Others go by the aspect
    // mode: 400 by 200 into 100 by 100 is read at 100 by 50 to fit, at 200 by 100 to crop.
    const QSize size = shape.rim > 0 ? reader.size() * shape.rimScale : reader.size().scaled(shape.size, shape.aspect);
    // A very flat picture can scale to nothing: 1000 by 1 fitted into 100 by 100 gives a height of
    // 0, raised here to 1.
    reader.setScaledSize(size.expandedTo({1, 1}));
    return reader.read();
}

void DrawPanel(QPainter& painter, const QImage& image, const PictureShape& shape)
{
    const QSize smaller = image.size().boundedTo(shape.size);
    // The cap leaves a middle of at least one pixel in both source and target. A rim of 12 at
    // scale 2 would be 24, but with a shorter side of 40 it is held to 19, leaving 2.
    const int rim = std::min(qRound(shape.rim * shape.rimScale), (std::min(smaller.width(), smaller.height()) - 1) / 2);
    const auto slice = [rim](QSize whole, int column, int row) {
        const std::array x{0, rim, whole.width() - rim, whole.width()};
        const std::array y{0, rim, whole.height() - rim, whole.height()};
        return QRect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
    };
    // Part 5 is column 2 of row 1, the right edge. Corners have one size in source and target, so
    // they are copied unstretched.
    for (int part = 0; part < 9; ++part)
        painter.drawImage(slice(shape.size, part % 3, part / 3), image, slice(image.size(), part % 3, part / 3));
}

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    return image;
}

// Cut into the pixels, because a mask at drawing time would need a shader.
QImage Rounded(const QImage& image, int radius)
{
    QImage rounded = Blank(image.size());
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // As a brush the image is a texture laid from the origin, so each pixel keeps its place and
    // only the corners are lost.
    painter.setBrush(image);
    painter.drawRoundedRect(image.rect(), radius, radius);
    painter.end();
    return rounded;
}

QImage Render(const PictureFile& file, const PictureShape& shape)
{
    QImage source = Read(file, shape);
    if (source.isNull())
        return {};

    // A picture read at its shape's size is its own canvas: no copy to draw it on, which for a map is a MiB more at
    // once, and one that the heap keeps.
    if (shape.rim == 0 && source.size() == shape.size) {
        source.convertTo(QImage::Format_ARGB32_Premultiplied);
        return shape.radius > 0 ? Rounded(source, shape.radius) : source;
    }

    QImage image = Blank(shape.size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Other pictures are centred. A cropped one is larger than the canvas and gets a negative
    // offset: 200 wide on 100 starts at -50 and loses 50 on each side.
    if (shape.rim > 0)
        DrawPanel(painter, source, shape);
    else
        painter.drawImage((image.width() - source.width()) / 2, (image.height() - source.height()) / 2, source);
    painter.end();
    return shape.radius > 0 ? Rounded(image, shape.radius) : image;
}

void HandOver(const QString& key, const Waiting& waiting, const QImage& image)
{
    constexpr qsizetype EntryBytes = 1024;

    // The file may have been forgotten meanwhile.
    if (underWay.value(key) == waiting) {
        // Moved to the finished images before anyone is told, so a callback that asks again finds
        // the image there. A null image is stored too, and a file that is no picture is not read
        // again while its entry lasts.
        underWay.remove(key);
        decoded.insert(key, new QImage(image), EntryBytes + image.sizeInBytes());
    }
    waiting->Raise(image);
}

} // namespace

std::optional<QImage> PictureDecoder::FindDecoded(const PictureFile& file, const PictureShape& shape)
{
    const QImage* image = decoded.object(KeyOf(file, shape));
    // Returned as a copy, since the cache owns its entry and may drop it at a later insertion.
    return image ? std::optional(*image) : std::nullopt;
}

void PictureDecoder::Decode(const PictureFile& file, const PictureShape& shape, Owner owner,
                            std::function<void(const QImage&)> done)
{
    const QString key = KeyOf(file, shape);
    if (const Waiting others = underWay.value(key)) {
        others->Subscribe(owner, std::move(done));
        return;
    }

    const auto waiting = std::make_shared<Event<QImage>>();
    waiting->Subscribe(owner, std::move(done));
    if (!key.isEmpty())
        underWay.insert(key, waiting);
    QThreadPool::globalInstance()->start([file, shape, key, waiting, application = qApp, work = PendingWork()] {
        // Render runs here on the pool thread, while the inner function is being built; only
        // HandOver is queued to the application's thread.
        QMetaObject::invokeMethod(application,
                                  [key, waiting, work, image = Render(file, shape)] { HandOver(key, waiting, image); });
    });
}

void PictureDecoder::Forget(const QString& path)
{
    // Goes through copies of the key lists, so entries can be removed on the way. A job under way
    // still runs and answers those waiting, but its image is not stored, and a new request starts
    // afresh.
    for (const QString& key : decoded.keys() + underWay.keys()) {
        if (key.startsWith(path)) {
            decoded.remove(key);
            underWay.remove(key);
        }
    }
}
