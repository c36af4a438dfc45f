#pragma once

#include "engine/Job.h"
#include "ui/stage/ViewObject.h"

// Something that slides in over the screen, and is destroyed once it has slid out again.
class SlidingNotice : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its manager")
    Q_PROPERTY(double presence MEMBER m_presence NOTIFY presenceChanged) // 0 out of sight, 1 in place
    Q_PROPERTY(bool leaving READ IsLeaving NOTIFY leavingChanged)

public:
    SlidingNotice()
        : ViewObject(Layer::Notices)
    {
    }

    void Appear() { SlideTo(1, {}); }
    // Does nothing to a notice that is leaving already.
    Q_INVOKABLE void Disappear();
    void DestroyIt() { Destroy(); }

    bool IsLeaving() const { return m_leaving; }

signals:
    void presenceChanged();
    void leavingChanged();

private:
    void SlideTo(double presence, std::function<void()> then);

    double m_presence = 0;
    bool m_leaving = false;
    JobHandle m_slide;
};
