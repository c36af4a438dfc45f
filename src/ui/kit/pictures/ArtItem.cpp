#include "ui/kit/pictures/ArtItem.h"

#include "engine/PendingWork.h"
#include "ui/kit/pictures/ImageNode.h"
#include "ui/theme/Appearance.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QtMath>

#include <atomic>
#include <future>
#include <memory>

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

QString KeyOf(const QString& name, QSize pixels, bool crop)
{
    return name + QString::asprintf("|%dx%d|%d", pixels.width(), pixels.height(), crop);
}

// A drawing being rendered on a pool thread for an item that has its size but has not yet been polished. Whichever
// thread claims it first renders it: the pool's task, or the item's polish (`TakeOver`).
struct Aside {
    std::atomic_bool claimed = false;
    std::promise<QImage> rendered;
    std::shared_future<QImage> done = rendered.get_future().share();
};

// The drawings of a view render while the rest of the view is made. The image is the same as the main thread's, and an
// item still takes it at its polish, so it shows in the same frame.
QHash<QString, std::shared_ptr<Aside>>& UnderWay()
{
    static QHash<QString, std::shared_ptr<Aside>> underWay;
    return underWay;
}

// A render that has not started while every thread of the pool is busy, as with pictures being decoded, would wait
// behind their work, so the polish renders the drawing itself. One that runs, or that a free thread is about to start,
// is waited for: most drawings get their size from a layout in the same polish, just before their own.
bool TakeOver(Aside& aside)
{
    const QThreadPool& pool = *QThreadPool::globalInstance();
    return pool.activeThreadCount() >= pool.maxThreadCount() && !aside.claimed.exchange(true);
}

QImage FindOrRender(const QString& name, QSize pixels, bool crop)
{
    SpareUnshown();
    Rendered& rendered = Kept();
    const QString key = KeyOf(name, pixels, crop);
    if (const auto shown = rendered.shown.constFind(key); shown != rendered.shown.cend())
        return *shown;
    QImage image;
    if (const std::unique_ptr<QImage> spare{rendered.spare.take(key)})
        image = *spare;
    else if (const std::shared_ptr<Aside> aside = UnderWay().take(key); aside && !TakeOver(*aside))
        image = aside->done.get();
    else
        image = Render(name, pixels, crop);
    rendered.shown.insert(key, image);
    return image;
}

void RenderAside(const QString& name, QSize pixels, bool crop)
{
    const QString key = KeyOf(name, pixels, crop);
    const Rendered& rendered = Kept();
    if (UnderWay().contains(key) || rendered.shown.contains(key) || rendered.spare.contains(key))
        return;
    auto aside = std::make_shared<Aside>();
    UnderWay().insert(key, aside);
    QThreadPool::globalInstance()->start([name, pixels, crop, key, aside, application = qApp, work = PendingWork()] {
        if (aside->claimed.exchange(true))
            return;
        aside->rendered.set_value(Render(name, pixels, crop));
        // One that no polish has taken, as when its item went or changed its size first, is kept as a spare.
        QMetaObject::invokeMethod(application, [key, aside, work] {
            if (const auto found = UnderWay().constFind(key); found != UnderWay().cend() && *found == aside) {
                const QImage image = aside->done.get();
                Kept().spare.insert(key, new QImage(image), image.sizeInBytes());
                UnderWay().erase(found);
            }
        });
    });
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
        const qreal scale = Appearance::Instance->PixelScale();
        const QSize pixels(qCeil(now.width() * scale), qCeil(now.height() * scale));
        if (isVisible() && !m_name.isEmpty() && !pixels.isEmpty())
            RenderAside(m_name, pixels, m_crop);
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
