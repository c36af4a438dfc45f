#pragma once

#include "engine/Routine.h"
#include "shell/windows/PopupAnimation.h"
#include "ui/stage/ViewObject.h"

// What a won marathon game ends with: the win counted in the marathon, for a moment or until a tap, and then the
// marathon's wheel again.
class MarathonWinAndLosePanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made after a marathon's game")
    Q_PROPERTY(PopupAnimation* popup MEMBER popup CONSTANT)
    Q_PROPERTY(double outro MEMBER m_outro NOTIFY outroChanged)

public:
    static constexpr Seconds ShownFor = 3s;

    MarathonWinAndLosePanel();

    // Starts the closing animation at once.
    Q_INVOKABLE void Close();
    void OutroAnimationFinished();

    bool IsLeaving() const { return m_leaving; }

signals:
    void outroChanged();

protected:
    void OnCreated() override;

private:
    Routine Stay();

    PopupAnimation* const popup = new PopupAnimation(this);
    double m_outro = 0; // from 0, shown, to 1, gone
    bool m_leaving = false;
    JobHandle m_stay;
};
