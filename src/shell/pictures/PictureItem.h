#pragma once

#include "shell/pictures/PictureDecoder.h"

#include <QQuickItem>

// What the image loader draws into. It keeps its file decoded for just the pixels that it covers.
class PictureItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FillMode fillMode MEMBER m_fillMode NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY radiusChanged)
    // For a panel: the width of the rim that keeps its size while the middle stretches.
    Q_PROPERTY(int rim MEMBER m_rim NOTIFY shapeChanged)
    Q_PROPERTY(bool ready READ IsReady NOTIFY readyChanged)
    // The size that layouts have given the item by the time its frame is drawn, and whether it has had one: what
    // stands in for the picture is drawn at that size alone, not at each that the item passes while it is placed.
    Q_PROPERTY(QSizeF placedSize READ PlacedSize NOTIFY placedChanged)
    Q_PROPERTY(bool placed READ IsPlaced NOTIFY placedChanged)

public:
    enum FillMode {
        Stretch = Qt::IgnoreAspectRatio,
        Fit = Qt::KeepAspectRatio,
        Crop = Qt::KeepAspectRatioByExpanding,
    };
    Q_ENUM(FillMode)

    explicit PictureItem(QQuickItem* parent = nullptr);

    // What showed before stays until the file has been decoded, and for good when it is no picture.
    void Show(PictureFile file);
    // Also turns away the loader that is under way.
    void Clear();

    bool IsReady() const { return !m_image.isNull(); }
    bool IsDecoding() const { return m_decoding; }
    QSizeF PlacedSize() const { return m_placedSize; }
    bool IsPlaced() const { return m_placed; }

    // Only the newest loader may draw, so that a late picture never lands on a row that has been reused.
    QPointer<QObject> loader;

signals:
    void shapeChanged();
    void radiusChanged();
    void readyChanged();
    void placedChanged();

protected:
    void componentComplete() override;

private:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    PictureShape Shape() const;
    void Decode();
    void SetImage(const QImage& image);

    FillMode m_fillMode = Fit;
    qreal m_radius = 0;
    int m_rim = 0;

    PictureFile m_file;
    int m_fileNumber = 0;
    PictureShape m_decodedShape;
    bool m_decoding = false;
    QImage m_image;
    bool m_imageChanged = false;
    QSizeF m_placedSize;
    bool m_placed = false;
};
