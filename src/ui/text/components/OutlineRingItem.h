#pragma once

#include <QQmlEngine>
#include <QtQuick/private/qquicktext_p.h>

// What an outline ring is made of (OutlineRing.qml): a text laid out once, like its label, and drawn `count` times
// around it, each time moved by `thickness` towards its place on the ring. Text.Outline is one pixel wide at most.
// Qt Quick has no public text node before 6.7, so this takes the text's own nodes from Qt Quick's Text.
class OutlineRingItem : public QQuickText {
    Q_OBJECT
    QML_ELEMENT
    // Not Text's 2.0, which it would otherwise inherit, past this module's own version.
    QML_ADDED_IN_VERSION(1, 0)
    Q_PROPERTY(int count READ Count WRITE SetCount NOTIFY ringChanged)
    Q_PROPERTY(qreal thickness READ Thickness WRITE SetThickness NOTIFY ringChanged)
    // Where each drawing of the text lies against the item.
    Q_PROPERTY(QList<QPointF> offsets READ Offsets NOTIFY ringChanged)

public:
    explicit OutlineRingItem(QQuickItem* parent = nullptr);

    int Count() const { return m_count; }
    void SetCount(int count);
    qreal Thickness() const { return m_thickness; }
    void SetThickness(qreal thickness);
    QList<QPointF> Offsets() const;

signals:
    void ringChanged();

private:
    // Sets one of the ring's values, and draws the ring again when it changed.
    template <class T>
    void Change(T& field, T value);
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    int m_count = 0;
    qreal m_thickness = 0;
    bool m_ringChanged = false;
};
