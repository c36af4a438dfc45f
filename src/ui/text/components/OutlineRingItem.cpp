#include "ui/text/components/OutlineRingItem.h"

#include <QSGTransformNode>
#include <QtQuick/private/qquicktext_p_p.h>

#include <cmath>

OutlineRingItem::OutlineRingItem(QQuickItem* parent)
    : QQuickText(parent)
{
}

void OutlineRingItem::SetCount(int count)
{
    Change(m_count, count);
}

void OutlineRingItem::SetThickness(qreal thickness)
{
    Change(m_thickness, thickness);
}

template <class T>
void OutlineRingItem::Change(T& field, T value)
{
    if (value == field)
        return;
    field = value;
    m_ringChanged = true;
    update();
    emit ringChanged();
}

QList<QPointF> OutlineRingItem::Offsets() const
{
    QList<QPointF> offsets;
    for (int index = 0; index < m_count; ++index) {
        const double angle = 2 * M_PI * index / m_count;
        offsets.append({m_thickness * std::cos(angle), m_thickness * std::sin(angle)});
    }
    return offsets;
}

// Each drawing is the node that Text would make, under a move of its own as though it were an item there: the same
// glyphs at the same places, and so the same pixels as a ring of Text items. The ring's own node is a move of nothing
// rather than a bare node: the software renderer places a node that changes by its parent's move, and takes a bare
// parent for the window's corner.
QSGNode* OutlineRingItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data)
{
    QQuickTextPrivate& layout = *QQuickTextPrivate::get(this);
    if (old && !m_ringChanged && layout.updateType != QQuickTextPrivate::UpdatePaintNode)
        return old;
    m_ringChanged = false;
    const QList<QPointF> offsets = Offsets();
    if (text().isEmpty() || offsets.isEmpty()) {
        delete old;
        return nullptr;
    }

    QSGNode* ring = old ? old : new QSGTransformNode;
    QSGNode* place = ring->firstChild();
    for (const QPointF& offset : offsets) {
        if (!place) {
            place = new QSGTransformNode;
            ring->appendChildNode(place);
        }
        auto& move = static_cast<QSGTransformNode&>(*place);
        const QMatrix4x4 matrix(QTransform::fromTranslate(offset.x(), offset.y()));
        if (move.matrix() != matrix) // set again, it would be placed anew
            move.setMatrix(matrix);
        // Text draws anew only when its layout or colour has changed since its last drawing.
        layout.updateType = QQuickTextPrivate::UpdatePaintNode;
        QSGNode* drawn = place->firstChild();
        QSGNode* redrawn = QQuickText::updatePaintNode(drawn, data);
        if (!redrawn) {
            delete ring;
            return nullptr;
        }
        if (redrawn != drawn)
            place->appendChildNode(redrawn);
        place = place->nextSibling();
    }
    while (place)
        delete std::exchange(place, place->nextSibling());
    return ring;
}
