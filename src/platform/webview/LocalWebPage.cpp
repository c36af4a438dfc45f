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
    m_item->setVisible(false);
    m_item->deleteLater();
}

// The item undoes the canvas's scale and zooms the page instead, so that each of its pixels is one of the screen's.
void LocalWebPage::Place(const Placement& placement)
{
    m_item->setVisible(placement.shown);
    m_item->setParentItem(placement.frame);
    if (!placement.frame || placement.frame->size().isEmpty())
        return;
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
