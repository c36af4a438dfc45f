/*
 * Keeps one scene graph node for an item's picture, made again only for a new image and otherwise
 * just fitted to the item.
 */
#include "ui/kit/pictures/ImageNode.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>

QSGNode* UpdateImageNode(const QQuickItem& item, QSGNode* old, const QImage& image, bool imageChanged)
{
    auto* node = static_cast<QSGImageNode*>(old);
    if (imageChanged)
        delete std::exchange(node, nullptr);
    if (image.isNull())
        return nullptr;

    if (!node) {
        node = item.window()->createImageNode();
        node->setTexture(item.window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        // Deleting the node then frees its texture too, so a replaced image leaves none behind.
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(item.boundingRect());
    return node;
}
