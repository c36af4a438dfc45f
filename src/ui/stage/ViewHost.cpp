/*
 * Giving a host content sets that object's host, and a view that becomes a child item here lends
 * the host its implicit size until it leaves.
 */
#include "ui/stage/ViewHost.h"

void ViewHost::SetContent(ViewObject* content)
{
    if (m_content == content)
        return;
    // Content that another host has taken since then stays there.
    if (m_content && m_content->m_host == this)
        m_content->SetHost(nullptr);
    m_content = content;
    if (m_content)
        m_content->SetHost(this);
    emit contentChanged();
}

void ViewHost::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        const auto follow
            = [this, view = data.item] { setImplicitSize(view->implicitWidth(), view->implicitHeight()); };
        connect(data.item, &QQuickItem::implicitWidthChanged, this, follow);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, follow);
        // The signals report only later changes, so the present size is copied now.
        follow();
    } else if (change == ItemChildRemovedChange) {
        data.item->disconnect(this);
        setImplicitSize(0, 0);
    }
}
