#pragma once

#include "shell/pictures/PictureItem.h"

// One picture of the TestCdnImages scene. Its file is not kept.
class TestCdnImageItem : public PictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER m_url NOTIFY urlChanged)

public:
    explicit TestCdnImageItem(QQuickItem* parent = nullptr);

    Q_INVOKABLE void LogUrl() const;

signals:
    void urlChanged();

private:
    QString m_url;
};
