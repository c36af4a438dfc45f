#pragma once

#include "messages/hub/SharedRecords.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CosmeticItemsPanel;
class GamesCosmeticsPanel;

// A collection's tab. Of the window's tabs one is on at a time, and while it is on its collection's grid shows.
class CosmeticTabButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cosmetics window")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(bool isOn READ IsOn NOTIFY toggled)

public:
    explicit CosmeticTabButton(QObject* parent);

    // The group is the window, which keeps one tab on. The title follows a switch of language.
    void Init(GamesCosmeticsPanel* toggleGroup, const Record<nimbo::LocaliseString>& title, CosmeticItemsPanel* grid);
    // The tab's toggle.
    Q_INVOKABLE void Select();
    void SetOn(bool isOn);
    bool IsOn() const { return m_isOn; }
    QString Title() const;

    bool active = false;

signals:
    void changed();
    void toggled();

private:
    void OnValueChanged(bool isOn);

    GamesCosmeticsPanel* group = nullptr;
    CosmeticItemsPanel* itemsPanel = nullptr;
    Record<nimbo::LocaliseString> m_title;
    bool m_isOn = false;
};
