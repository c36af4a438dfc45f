#pragma once

#include "engine/Routine.h"
#include "ui/stage/ViewObject.h"

// Dots that come one by one and start again, while a chat waits for its messages.
class ChatLoadingPanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a chat window")
    Q_PROPERTY(QString loadingText MEMBER loadingText NOTIFY loadingTextChanged)

public:
    ChatLoadingPanel();

    static constexpr int MostDots = 3;
    static constexpr Seconds EachDot = 0.5s;

    QString LoadingText() const { return loadingText; }

signals:
    void loadingTextChanged();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Routine Animate();
    void SetText(QString text);

    QString loadingText;
    int currentDots = 0;
    JobHandle anim;
};
