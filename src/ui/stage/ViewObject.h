#pragma once

#include "engine/SceneObject.h"
#include "ui/stage/Layer.h"

#include <QQmlEngine>
#include <QQuickItem>

// A scene object that shows while it is active. Its view is the file <Class>View.qml, of its own class or of the
// nearest base that has one. The view is loaded when it first shows, and is given the object:
//
//     required property Window_Rate controller
//
// The object works the same without a stage, and so without a view.
class ViewObject : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    explicit ViewObject(Layer layer)
        : m_layer(layer)
    {
    }

    // None until it has been shown.
    QQuickItem* View() const { return m_view; }

    // Lays the view on top of its layer, which showing it does too.
    void BringToFront();

protected:
    // For a view that costs more to keep than to make: it is let go each time the object stops showing, and made anew
    // when the object shows again. Whenever a view hides or goes, the pages that the heap holds free are handed back
    // to the system shortly after.
    void ReleaseViewWhenHidden() { m_releaseWhenHidden = true; }
    // For a view that is shown now and then, such as a window's: while it hides it leaves the window, which lets go of
    // what the scene graph drew it with (the pictures of its rounded corners, its glyphs and its nodes). They are drawn
    // anew, in a few milliseconds, when it shows. An embedded view goes and comes with the one that holds it.
    void LeaveWindowWhenHidden() { m_leavesWhenHidden = m_layer != Layer::Embedded; }
    // For an embedded view that hides while the one that holds it shows, such as one tab of several: it leaves its
    // host while it hides, as a window's view leaves the window. Kept there, it would be drawn with the rest, only to
    // be hidden, each time the window came back.
    void LeaveHostWhenHidden() { m_leavesWhenHidden = true; }

    void SyncView() final;
    void ReleaseView() final;

private:
    friend class ViewHost;

    void SetHost(QQuickItem* host);
    QQuickItem* Host() const;
    QUrl ViewUrl() const;

    Layer m_layer;
    QPointer<QQuickItem> m_host;
    QPointer<QQuickItem> m_view;
    bool m_releaseWhenHidden = false;
    bool m_leavesWhenHidden = false;
};
