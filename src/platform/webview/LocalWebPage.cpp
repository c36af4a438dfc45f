#include "platform/webview/LocalWebPage.h"

namespace platform {
namespace {

// A CSS pixel is a dp, so a page that fills the canvas is 360 wide, as on a phone.
constexpr qreal UnitsInCssPixel = 3;

} // namespace

LocalWebPage::LocalWebPage(QQuickItem& item, Listener& listener)
    : m_item(&item)
    , m_listener(listener)
{
    m_item->setProperty("listener", QVariant::fromValue<QObject*>(this));
}

// The item may be in the middle of a report.
LocalWebPage::~LocalWebPage()
{
    if (!m_item)
        return;
    m_item->setProperty("listener", QVariant::fromValue<QObject*>(nullptr));
    m_item->setParentItem(nullptr);
    m_item->deleteLater();
}

void LocalWebPage::Place(const Placement& placement)
{
    // Out of sight, the item leaves the scene. Were it invisible instead, Qt 6.4 would crash with the page's process.
    const bool inSight = placement.shown && placement.frame && placement.frame->isVisible();
    m_item->setParentItem(inSight ? placement.frame : nullptr);
    if (!placement.frame || placement.frame->size().isEmpty())
        return;

    // It undoes the canvas's scale and zooms the page instead, so that each of its pixels is one of the screen's.
    m_item->setSize((placement.frame->size() * placement.frameScale).toSize());
    m_item->setScale(1 / placement.frameScale);
    m_item->setProperty("zoomFactor", UnitsInCssPixel * placement.frameScale);
}

void LocalWebPage::Evaluate(const QString& script, OnResult onResult)
{
    ++m_lastCall;
    if (onResult)
        m_calls[m_lastCall] = std::move(onResult);
    QMetaObject::invokeMethod(m_item, "evaluate", Q_ARG(QString, script), Q_ARG(int, m_lastCall));
}

void LocalWebPage::Evaluated(int call, const QVariant& result)
{
    if (const auto entry = m_calls.extract(call))
        entry.mapped()(result);
}

} // namespace platform
