#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>

// What Art is made of. An Image would render its drawing again for each size that a layout tries, and also while it is
// hidden. This renders it once, on a pool thread from when the item has its size, takes it just before the first frame
// that shows it, and shares it with items of the same size for as long as one shows it.
class ArtItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)
    // Covers the item, where it would otherwise fit inside it.
    Q_PROPERTY(bool crop MEMBER m_crop NOTIFY cropChanged)

public:
    explicit ArtItem(QQuickItem* parent = nullptr);
    ~ArtItem() override;

signals:
    void nameChanged();
    void cropChanged();

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QString m_name;
    bool m_crop = false;
    QImage m_image;
    bool m_imageChanged = false;
};
