#include "ui/kit/pictures/ArtItem.h"

#include "ui/kit/pictures/ImageNode.h"
#include "ui/theme/Appearance.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace {

// Drawings that no item shows any more, kept for the next to ask, up to this size: an icon's costs little, while the
// loading scene's logo and halo would hold half a MiB for nothing.
constexpr qsizetype SpareBytes = 128 << 10;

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

// The drawings that items show, each shared by the items of the same size, and a few spare ones.
struct Rendered {
    QHash<QString, QImage> shown;
    QCache<QString, QImage> spare{SpareBytes};
};

Rendered& Kept()
{
    static Rendered rendered;
    return rendered;
}

// A drawing that only this cache holds is no longer shown.
void SpareUnshown()
{
    Rendered& rendered = Kept();
    for (auto drawing = rendered.shown.begin(); drawing != rendered.shown.end();) {
        if (drawing->isDetached()) {
            rendered.spare.insert(drawing.key(), new QImage(std::move(*drawing)), drawing->sizeInBytes());
            drawing = rendered.shown.erase(drawing);
        } else {
            ++drawing;
        }
    }
}

QImage FindOrRender(const QString& name, QSize pixels, bool crop)
{
    SpareUnshown();
    Rendered& rendered = Kept();
    const QString key = name + QString::asprintf("|%dx%d|%d", pixels.width(), pixels.height(), crop);
    if (const auto shown = rendered.shown.constFind(key); shown != rendered.shown.cend())
        return *shown;
    QImage image;
    if (const std::unique_ptr<QImage> spare{rendered.spare.take(key)})
        image = *spare;
    else
        image = Render(name, pixels, crop);
    rendered.shown.insert(key, image);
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

ArtItem::~ArtItem()
{
    m_image = {};
    SpareUnshown();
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
