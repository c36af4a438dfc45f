#pragma once

#include "shell/windows/UI_WindowBase.h"
#include "ui/stage/ViewList.h"

// The first step of setting up a table: choosing its game.
class UI_CreateRoom : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QVariantList games READ Games CONSTANT)

public:
    UI_CreateRoom();

private:
    QVariantList Games() const { return ViewList(m_games); }
    void OnActivated() override;

    // Of GameItemInCreateRoom. Built before the view first shows, and kept.
    QList<QObject*> m_games;
};
