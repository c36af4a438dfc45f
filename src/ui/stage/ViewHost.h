#pragma once

#include "ui/stage/ViewObject.h"

// The place in a view where an embedded object's view goes, such as a page nested in a window:
//
//     ViewHost { content: controller.tablesTab; Layout.fillWidth: true; Layout.fillHeight: true }
//
// It is as large as that view would like to be, unless it is given a size.
class ViewHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewObject* content READ Content WRITE SetContent NOTIFY contentChanged)

public:
    using QQuickItem::QQuickItem;

    ViewObject* Content() const { return m_content; }
    void SetContent(ViewObject* content);

signals:
    void contentChanged();

private:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    QPointer<ViewObject> m_content;
};
