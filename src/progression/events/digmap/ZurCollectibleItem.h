#pragma once

#include "messages/hub/ZurEvent.h"

#include <QObject>
#include <QQmlEngine>

// One avatar of the dig-map event among the collectibles: its picture, its piece and the pieces found. A complete
// avatar is a way to the profile's avatar page, where it can be worn; until it has been taken once on this device it
// has a dot, and so has the event window's collectibles button.
class ZurCollectibleItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the collectibles window")
    Q_PROPERTY(QString catImg READ CatImg NOTIFY changed)
    Q_PROPERTY(QString dnaImg READ DnaImg NOTIFY changed)
    Q_PROPERTY(QString progressText READ ProgressText NOTIFY changed)
    Q_PROPERTY(double progressFill MEMBER m_progressFill NOTIFY changed)
    Q_PROPERTY(bool done MEMBER m_done NOTIFY changed)
    Q_PROPERTY(bool redDot MEMBER m_redDot NOTIFY redDotChanged)

public:
    using QObject::QObject;

    static QString SeenKey(int avatarId) { return "zurAvatar" + QString::number(avatarId); }

    // Also on a row that shows another avatar, which then shows this one.
    void Set(const Record<nimbo::ZurAvatar>& item, int eventID);
    Q_INVOKABLE void Clicked();

    QString CatImg() const;
    QString DnaImg() const;
    QString ProgressText() const;
    double ProgressFill() const { return m_progressFill; }
    bool Done() const { return m_done; }
    bool RedDot() const { return m_redDot; }

signals:
    void changed();
    void redDotChanged();

private:
    int zurEventID = 0;
    Record<nimbo::ZurAvatar> avatar;
    double m_progressFill = 0;
    bool m_done = false;
    bool m_redDot = false;
};
