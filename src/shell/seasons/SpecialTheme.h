#pragma once

#include "ui/stage/ViewObject.h"

// The seasonal decoration that the configuration chooses for the main screen.
class SpecialTheme : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by UI_Manager")
    Q_PROPERTY(QString season MEMBER m_season NOTIFY seasonChanged) // the name of its art

public:
    SpecialTheme();

    // Switches the lobby's mascot too, where the configuration has one.
    void ShowHide(bool show);

signals:
    void seasonChanged();

private:
    QString m_season;
};
