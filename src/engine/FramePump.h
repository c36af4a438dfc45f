#pragma once

#include <QTimer>

class FrameLoop;

// Ticks the frame loop in real time from Qt's event loop, whether or not a window is showing.
class FramePump : public QObject {
public:
    explicit FramePump(FrameLoop& loop);

private:
    void Arm();

    FrameLoop& m_loop;
    QTimer m_timer;
    bool m_armQueued = false;
};
