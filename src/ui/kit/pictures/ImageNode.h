#pragma once

class QImage;
class QQuickItem;
class QSGNode;

// The whole of updatePaintNode for an item that an image fills. A null image draws nothing.
QSGNode* UpdateImageNode(const QQuickItem& item, QSGNode* old, const QImage& image, bool imageChanged);
