#pragma once

#include "shell/time/CountDown.h"
#include "ui/stage/ViewObject.h"

#include <QPointer>

#include <functional>

class FreeCoinPanel;

// The wheel's button in the shop's free-coin section: the free spin, the advert spin, or both used with the time
// until they come back. It is as wide as the section asks, so that the buttons beside it fill their rows. Its view
// lies where the section's view puts it.
class WheelOfFortuneButton : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the wheel's manager")
    Q_PROPERTY(State state READ CurrentState NOTIFY changed)
    Q_PROPERTY(bool watchAdShown READ WatchAdShown NOTIFY changed)
    Q_PROPERTY(bool recievedShown READ RecievedShown NOTIFY changed)
    Q_PROPERTY(bool tryNowShown MEMBER m_tryNowShown NOTIFY changed)
    Q_PROPERTY(bool wide MEMBER m_wide NOTIFY changed)
    Q_PROPERTY(int buttonWidth READ ButtonWidth NOTIFY changed)
    Q_PROPERTY(CountDown* countDown MEMBER countDown CONSTANT)

public:
    WheelOfFortuneButton()
        : ViewObject(Layer::Embedded)
    {
    }

    static constexpr int WideWidth = 1020;
    static constexpr int NarrowWidth = 495;

    enum class State { FreeSpin, AdvertSpin, Used };
    Q_ENUM(State)

    void RefreshButtonState();
    Q_INVOKABLE void StartClicked();

    State CurrentState() const { return m_state; }
    bool WatchAdShown() const { return m_state == State::AdvertSpin; }
    bool RecievedShown() const { return m_state == State::Used; }
    bool TryNowShown() const { return m_tryNowShown; }
    bool Wide() const { return m_wide; }
    int ButtonWidth() const { return m_wide ? WideWidth : NarrowWidth; }
    CountDown* Timer() const { return countDown; }

    // The shop's free-coin section, made with the shop, which shows the button and refreshes it with its offers.
    void SetFreeCoinPanel(FreeCoinPanel* panel);

signals:
    void changed();

private:
    // Both spins come back, and the reset moves a day on.
    void ResetSpins();

    State m_state = State::Used;
    bool m_tryNowShown = false;
    bool m_wide = false;
    std::function<void()> m_onStart;
    QPointer<FreeCoinPanel> freeCoinPanel;
    CountDown* const countDown = new CountDown(this);
};
