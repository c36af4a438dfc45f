/*
 * Holds one file and keeps an image of it that matches the item's size in device pixels. Show, a
 * change of size, shape or scale, and completion all lead to Decode, which does nothing if the
 * image wanted is already there or on its way. The result comes back through SetImage, which
 * schedules a repaint, and updatePaintNode passes it to the scene graph.
 */
#include "shell/pictures/PictureItem.h"

#include "ui/kit/pictures/ImageNode.h"
#include "ui/theme/Appearance.h"

#include <QtMath>

PictureItem::PictureItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick never calls updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &PictureItem::shapeChanged, this, &PictureItem::Decode);
    connect(this, &PictureItem::radiusChanged, this, &PictureItem::Decode);
    connect(Appearance::Instance, &Appearance::pixelScaleChanged, this, &PictureItem::Decode);
}

void PictureItem::Show(PictureFile file)
{
    m_file = std::move(file);
    // Makes the answer to a decoding of the earlier file stale, so the new one can start without
    // waiting for it.
    ++m_fileNumber;
    m_decodedShape = {};
    m_decoding = false;
    Decode();
}

void PictureItem::Clear()
{
    loader = nullptr;
    Show({});
    SetImage({});
}

void PictureItem::componentComplete()
{
    QQuickItem::componentComplete();
    // Earlier calls to Decode were turned away while the component was incomplete.
    Decode();
    polish();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        Decode();
        update();
        polish();
    }
}

// Polished after the layouts above, which place the item in theirs, and before the frame is drawn.
void PictureItem::updatePolish()
{
    if (m_placed && m_placedSize == size())
        return;
    m_placed = true;
    m_placedSize = size();
    emit placedChanged();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The flag is taken and lowered in one step, so each new image is announced once.
    return UpdateImageNode(*this, old, m_image, std::exchange(m_imageChanged, false));
}

PictureShape PictureItem::Shape() const
{
    const qreal scale = Appearance::Instance->PixelScale();
    const QSize pixels(qCeil(width() * scale), qCeil(height() * scale));
    // The radius is capped at half the shorter side: 100 on 64 by 40 pixels becomes 20.
    return {.size = pixels,
            .aspect = static_cast<Qt::AspectRatioMode>(m_fillMode),
            .radius = qRound(std::min(m_radius * scale, std::min(pixels.width(), pixels.height()) / 2.0)),
            .rim = m_rim,
            .rimScale = scale};
}

// One decoding at a time, so that an item whose size is animated skips the sizes that it has no time for.
void PictureItem::Decode()
{
    if (m_decoding || m_file.IsNull() || !isComponentComplete())
        return;
    const PictureShape shape = Shape();
    if (shape.size.isEmpty() || shape == m_decodedShape)
        return;

    // Noted before the outcome is known, so a file that gives no image is not tried again at the
    // same shape.
    m_decodedShape = shape;
    const auto take = [this, fileNumber = m_fileNumber](const QImage& image) {
        if (fileNumber != m_fileNumber)
            return;
        m_decoding = false;
        if (!image.isNull())
            SetImage(image);
        // Catches up with changes made during the decoding; if the shape is still the same, this
        // returns at once.
        Decode();
    };
    m_decoding = true;
    if (const auto image = PictureDecoder::FindDecoded(m_file, shape))
        take(*image);
    else
        PictureDecoder::Decode(m_file, shape, this, take);
}

void PictureItem::SetImage(const QImage& image)
{
    const bool wasReady = IsReady();
    m_image = image;
    m_imageChanged = true;
    update();
    if (IsReady() != wasReady)
        emit readyChanged();
}
