#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The support row in the friends sub-tab, made with the row's view: the support avatar of the configuration, and a
// tap that opens the support thread.
class SupportFriendItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString avatar READ Avatar CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE void OpenSupportChatClicked();

private:
    static QString Avatar();
};
