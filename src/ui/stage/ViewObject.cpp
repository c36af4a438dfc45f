#include "ui/stage/ViewObject.h"

#include "engine/DelayedCall.h"
#include "engine/FrameLoop.h"
#include "platform/Memory.h"
#include "ui/stage/Stage.h"

#include <QCoreApplication>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// Long enough for a view let go to be deleted and for the frame without it to be drawn, whose memory is then free.
constexpr auto HandBackDelay = std::chrono::milliseconds(100);

// Views that come and go many times a minute, or while others move: collecting for them would cost more than it saves.
bool IsFleeting(Layer layer)
{
    switch (layer) {
    case Layer::Notices:
    case Layer::FlyIns:
    case Layer::LoadingOverlay:
    case Layer::Embedded:
        return true;
    default:
        return false;
    }
}

// The engine collects by itself when the text that its script values hold passes a limit, and then doubles the limit if
// the collection left the heap more than three quarters full. That text is mostly the names of the views first shown,
// which stay, so its collection frees little: it only moves the limit, in the middle of a window's first opening. Set
// as the engine would, the limit moves here instead.
void CollectScriptGarbage(QQmlEngine& engine)
{
    engine.collectGarbage();
    QV4::MemoryManager& memory = *engine.handle()->memoryManager;
    if (3 * memory.unmanagedHeapSizeGCLimit <= 4 * memory.unmanagedHeapSize)
        memory.unmanagedHeapSizeGCLimit = std::max(memory.unmanagedHeapSizeGCLimit, memory.unmanagedHeapSize) * 2;
}

// Once for all the views that hide or go together. When a window has closed, the script heap is collected first: the
// garbage that the window left would otherwise be collected in the middle of whatever opens next, which then pays for
// it, and what the collection frees is handed back with the rest. The wait is on the app's clock, so that a test sees
// the collection at the same moment however loaded its machine is.
void ReturnFreedMemorySoon(Layer layer)
{
    static JobHandle handBack;
    static bool collectionDue = false;
    collectionDue = collectionDue || !IsFleeting(layer);
    if (handBack.IsRunning())
        return;
    handBack = CallAfter(qApp, HandBackDelay, [] {
        if (std::exchange(collectionDue, false) && Stage::Instance)
            CollectScriptGarbage(Stage::Instance->Engine());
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
            ReturnFreedMemorySoon(m_layer);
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
    ReturnFreedMemorySoon(m_layer);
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
