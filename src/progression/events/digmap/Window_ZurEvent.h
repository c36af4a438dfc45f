#pragma once

#include "messages/hub/ZurEvent.h"
#include "shell/time/CountDown.h"
#include "shell/windows/UI_WindowBase.h"

class MapPanel;
class RewardedAdvert;
class Window_ZurCollectibles;
struct ResourceChange;

namespace common::nimbo {
struct ClaimWatchAdRewardRes;
}

// The dig-map event (67): the map, the player's shovels, the free shovel for a video advert with its wait, the help
// picture and the way to the collectibles. It opens with [whether the event's time is over, the event's id] and asks
// for the event each time it shows. At the event's end, every avatar complete or the time over, it opens the
// collectibles with the reason.
class Window_ZurEvent : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_MOC_INCLUDE("progression/events/digmap/MapPanel.h")
    Q_PROPERTY(MapPanel* map MEMBER map CONSTANT)
    Q_PROPERTY(int shovelText READ ShovelText NOTIFY changed)
    Q_PROPERTY(bool helpShown MEMBER m_helpShown NOTIFY changed)
    Q_PROPERTY(QString helpImage READ HelpImage NOTIFY changed)
    Q_PROPERTY(bool videoReady MEMBER m_videoReady NOTIFY changed)
    Q_PROPERTY(CountDown* videoTimer MEMBER videoTimer CONSTANT)
    Q_PROPERTY(QDateTime endsAt MEMBER m_endsAt NOTIFY changed)
    Q_PROPERTY(bool redDot MEMBER m_redDot NOTIFY changed)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY changed)

public:
    // Below this, the wait for the free shovel is over.
    static constexpr int ShovelAdReadyBelow = 4; // seconds
    static constexpr int EventEndsBelow = 5;     // seconds

    explicit Window_ZurEvent(Window_ZurCollectibles& collectibles);

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;
    // Fetches the event again without drawing it anew, for a later showing of the collectibles.
    void RefreshZurEvent();
    void OnGetZurEvent(const nimbo::GetZurEventRes& res);
    void OnGetZurEventForReftresh(const nimbo::GetZurEventRes& res);
    void OnClaimWatchAdReward(const nimbo::ClaimWatchAdRewardRes& res);
    void OnVideoTimerFinished();
    void Instance_OnPlayerShovelChanged(const ResourceChange& change);
    void ShowRedDot();

    Q_INVOKABLE void HelpClicked();
    Q_INVOKABLE void CloseHelp();
    Q_INVOKABLE void CollectiblesClicked();
    Q_INVOKABLE void WatchAd();

    int ShovelText() const { return m_shovelText; }
    QString HelpImage() const;
    bool Loaded() const { return bool(thisEvent); }
    bool VideoReady() const { return m_videoReady; }
    bool Finished() const { return finished; }
    const Record<nimbo::ZurEventInfo>& ThisEvent() const { return thisEvent; }
    MapPanel& Map() const { return *map; }

signals:
    void changed();

protected:
    void OnActivated() override;

private:
    void CountToFreeShovel(int seconds);

    MapPanel* const map;
    Window_ZurCollectibles& ZurCollectibles;
    RewardedAdvert* const m_advert;
    CountDown* const videoTimer = new CountDown(this);
    bool finished = false;
    int id = 0;
    Record<nimbo::ZurEventInfo> thisEvent;
    int m_shovelText = 0;
    bool m_helpShown = false;
    bool m_videoReady = false;
    bool startedVideoTime = false;
    bool m_redDot = false;
    QDateTime m_endsAt;
};
