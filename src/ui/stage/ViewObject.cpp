#include "ui/stage/ViewObject.h"

#include "engine/FrameLoop.h"
#include "platform/Memory.h"
#include "ui/stage/Stage.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <utility>

namespace {

// Long enough for a view let go to be deleted and for the frame without it to be drawn, whose memory is then free.
constexpr auto HandBackDelay = std::chrono::milliseconds(100);

// Once for all the views that hide or go together.
void ReturnFreedMemorySoon()
{
    static bool due = false;
    if (std::exchange(due, true))
        return;
    QTimer::singleShot(HandBackDelay, qApp, [] {
        due = false;
        platform::ReturnFreedMemory();
    });
}

} // namespace

void ViewObject::BringToFront()
{
    if (m_view && m_view->parentItem()) {
        if (QQuickItem* top = m_view->parentItem()->childItems().constLast(); top != m_view)
            m_view->stackAfter(top);
    }
}

void ViewObject::SyncView()
{
    const bool shown = IsActiveInHierarchy();
    if (m_view && !shown && m_releaseWhenHidden) {
        m_view->setVisible(false);
        ReleaseView();
        m_view = nullptr;
    } else if (m_view) {
        if (shown && m_leavesWhenHidden && !m_view->parentItem())
            Stage::Fill(*m_view, Host());
        m_view->setVisible(shown);
        if (shown) {
            BringToFront();
        } else {
            if (m_leavesWhenHidden)
                Stage::Fill(*m_view, nullptr);
            ReturnFreedMemorySoon();
        }
    } else if (QQuickItem* host = Host(); shown && host) {
        m_view = Stage::Instance->CreateItem(ViewUrl(), host, {{"controller", QVariant::fromValue(this)}}).release();
        m_view->setParent(this);
        if (m_view->objectName().isEmpty())
            m_view->setObjectName(QString(metaObject()->className()).section("::", -1));
    }
}

// Not at once, because the tap that destroyed this object may still be running in the view. But before this object,
// which the view's bindings read to the last.
void ViewObject::ReleaseView()
{
    if (!m_view)
        return;
    FrameLoop::Instance->DeleteAfterFrame(m_view);
    ReturnFreedMemorySoon();
}

void ViewObject::SetHost(QQuickItem* host)
{
    m_host = host;
    if (m_view)
        Stage::Fill(*m_view, host);
    SyncView();
}

QQuickItem* ViewObject::Host() const
{
    if (m_layer == Layer::Embedded)
        return m_host;
    return Stage::Instance ? &Stage::Instance->ItemOf(m_layer) : nullptr;
}

QUrl ViewObject::ViewUrl() const
{
    for (const QMetaObject* type = metaObject(); type; type = type->superClass()) {
        if (const QUrl url = Stage::Instance->FindView(QString(type->className()).section("::", -1) + "View");
            url.isValid())
            return url;
    }
    throw std::logic_error(std::string(metaObject()->className()) + " has no view");
}
