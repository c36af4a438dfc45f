#pragma once

#include "ui/stage/ViewObject.h"

// Says that the servers are under maintenance. Nothing hides it again: the player can only quit.
class ServerErrorMessageBox : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    ServerErrorMessageBox();

    // The server's own message, if it has one, replaces the usual text a moment later.
    void SetPanel(const QString& message);

    Q_INVOKABLE void Quit() const;

signals:
    void textChanged();

private:
    QString text; // empty for the usual text
};
