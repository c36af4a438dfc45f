#pragma once

#include "transport/peer/Callback.h"
#include "ui/stage/ViewObject.h"

// Offers the newer version of the app. A forced update leaves the player no other way on.
class UpdateDialogBox : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool forced MEMBER m_forced NOTIFY forcedChanged)

public:
    UpdateDialogBox();

    void Show(bool isForce, const QString& url, const Callback<>& later);

    Q_INVOKABLE void Update() const;
    Q_INVOKABLE void PutOff();

signals:
    void forcedChanged();

private:
    bool m_forced = false;
    QString m_url;
    Callback<> m_later;
};
