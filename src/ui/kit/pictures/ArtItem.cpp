#include "ui/kit/pictures/ArtItem.h"

#include "ui/kit/pictures/ImageNode.h"
#include "ui/theme/Appearance.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace {

constexpr qsizetype KeptBytes = 4 << 20;

QImage Render(const QString& name, QSize pixels, bool crop)
{
    QSvgRenderer drawing(":/assets/art/" + name + ".svg");
    QRectF place({},
                 drawing.viewBoxF().size().scaled(pixels, crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    place.moveCenter(QRectF({}, pixels).center());

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter, place);
    return image;
}

QImage FindOrRender(const QString& name, QSize pixels, bool crop)
{
    static QCache<QString, QImage> rendered(KeptBytes);

    const QString key = name + QString::asprintf("|%dx%d|%d", pixels.width(), pixels.height(), crop);
    if (const QImage* kept = rendered.object(key))
        return *kept;
    QImage image = Render(name, pixels, crop);
    rendered.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace

ArtItem::ArtItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &ArtItem::nameChanged, this, &ArtItem::polish);
    connect(this, &ArtItem::cropChanged, this, &ArtItem::polish);
    connect(this, &ArtItem::visibleChanged, this, &ArtItem::polish);
    connect(Appearance::Instance, &Appearance::pixelScaleChanged, this, &ArtItem::polish);
}

void ArtItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        polish();
        update();
    }
}

void ArtItem::updatePolish()
{
    if (!isVisible())
        return;
    const qreal scale = Appearance::Instance->PixelScale();
    const QSize pixels(qCeil(width() * scale), qCeil(height() * scale));
    const QImage image = m_name.isEmpty() || pixels.isEmpty() ? QImage() : FindOrRender(m_name, pixels, m_crop);
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    m_imageChanged = true;
    update();
}

QSGNode* ArtItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    return UpdateImageNode(*this, old, m_image, std::exchange(m_imageChanged, false));
}
