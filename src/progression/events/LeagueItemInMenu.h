#pragma once

#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Leagues.h"
#include "progression/events/EventCard.h"

// A league's card in the lobby. An ordinary league counts down to its end and turns red in its last hour; a cash
// league first counts down to its opening under its pre-opening banner, ignores taps until then, and shows no name of
// its own. A tap opens the league's board.
class LeagueItemInMenu : public EventCard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lobby's event rows")
    Q_PROPERTY(QString leagueName READ LeagueName NOTIFY changed)
    Q_PROPERTY(QString iconPath MEMBER m_iconPath NOTIFY changed)
    Q_PROPERTY(QString bannerPath MEMBER m_bannerPath NOTIFY changed)
    Q_PROPERTY(bool isCashLeague MEMBER isCashLeague CONSTANT)
    Q_PROPERTY(bool isCashLeagueActive MEMBER isCashLeagueActive NOTIFY changed)
    Q_PROPERTY(CountDown* preTimer MEMBER preTimer CONSTANT)

public:
    explicit LeagueItemInMenu(const Record<nimbo::LeagueInfo>& leagueInfo);

    void Set(const Record<nimbo::LeagueInfo>& leagueInfo);
    void SwitchCashLeagueActive(bool isActive);
    void OnPreTimerFinished();

    QString LeagueName() const;
    const Record<nimbo::LeagueInfo>& League() const { return league; }

protected:
    void OnCreated() override;
    bool CanOpen() const override;
    void OpenEvent() override;
    void OnFinished() override;
    void OnGetPlayerRankInEvents(const nimbo::GetPlayerRankInEventsRes& res) override;
    bool KeepsUnrankedCard() const override;
    QString LogName() const override { return "LeagueItemInMenu"; }

private:
    Record<nimbo::LeagueInfo> league;
    Record<nimbo::GameConfigs::GameConfig> game;
    const bool isCashLeague;
    bool isCashLeagueActive = false;
    CountDown* const preTimer = new CountDown(this);
    QString m_iconPath;
    QString m_bannerPath;
};
