#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The news sender's row in the friends sub-tab, made with the row's view: its name and picture come from the
// configuration, and a tap opens the news window.
class NewsFriendItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nameText READ NameText NOTIFY nameTextChanged)
    Q_PROPERTY(QString avatar READ Avatar CONSTANT)

public:
    explicit NewsFriendItem(QObject* parent = nullptr);

    Q_INVOKABLE void OpenNewsPanelClicked();

signals:
    void nameTextChanged();

private:
    static QString NameText();
    static QString Avatar();
};
