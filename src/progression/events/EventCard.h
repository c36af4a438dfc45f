#pragma once

#include "engine/Routine.h"
#include "lobby/home/EventRow.h"
#include "messages/hub/Leagues.h"
#include "shell/reddots/RedDotItem.h"
#include "shell/time/CountDown.h"

#include <QQmlEngine>

// What the lobby's cards of the timed events share: the end countdown with its last-hour watch, the finished state
// with the rank request that follows it, the player's rank, the level that the event asks for, the claim caption and
// its dot, and the tap that opens the event. Each card sets these from its event and adds what is its own.
class EventCard : public EventRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the event cards")
    Q_PROPERTY(CountDown* timer READ Timer CONSTANT)
    Q_PROPERTY(EventTimerType timerState READ TimerState NOTIFY changed)
    Q_PROPERTY(bool timeFinished READ TimeFinished NOTIFY changed)
    Q_PROPERTY(int rank READ Rank NOTIFY changed)
    Q_PROPERTY(bool rankKnown READ RankKnown NOTIFY changed)
    Q_PROPERTY(bool levelNeeded READ LevelNeeded NOTIFY changed)
    Q_PROPERTY(int minimumLevel READ MinimumLevel NOTIFY changed)
    Q_PROPERTY(QString claimButtonText READ ClaimButtonText NOTIFY changed)
    Q_PROPERTY(int redDotKind READ RedDotKind CONSTANT)
    Q_PROPERTY(int redDotCode READ RedDotCode NOTIFY changed)

public:
    enum class EventTimerType { MoreThanAnHour = 0, LessThanAnHour = 1, Finished = 2 };
    Q_ENUM(EventTimerType)

    static constexpr int LastHour = 3600; // seconds

    // The dot that shows a reward waiting, of this kind and with the event's id as its code, if the card has one.
    explicit EventCard(std::optional<RedDotType> redDotKind);

    // A tap on the card. The lobby runs it too, to open an event by its id.
    Q_INVOKABLE void Open() override;
    void SetRank(const Standing& standing) override;
    void SetRewardButtonText(const QString& text) override;

    void SetTimerObject(EventTimerType state);
    Routine ChangeColorIE(int remainingTime);
    // At the end of the end countdown, once.
    void OnTimerFinished();
    void PrintLog(const QString& log) const;

    CountDown* Timer() const { return m_timer; }
    EventTimerType TimerState() const { return m_timerState; }
    bool TimeFinished() const { return timeFinished; }
    int Rank() const { return m_rank; }
    bool RankKnown() const { return m_rankKnown; }
    bool LevelNeeded() const { return m_levelNeeded; }
    int MinimumLevel() const { return m_minimumLevel; }
    QString ClaimButtonText() const { return m_claimButtonText; }
    int RedDotKind() const { return m_redDotKind ? static_cast<int>(*m_redDotKind) : -1; }
    int RedDotCode() const { return m_redDot ? m_redDot->Code : 0; }
    bool IsBelowMinimumLevel() const;

signals:
    void changed();

protected:
    // The event's id and the level it asks for; the dot, when the card has one, is registered with that id.
    void SetEvent(int id, int minimumLevel);
    // Counts towards now plus the seconds left, and ends in OnTimerFinished. With the watch, the card turns to its
    // last-hour state once an hour or less is left.
    void StartEndCountdown(int remainingSeconds, CountDownFormat format, bool watchLastHour);
    // The moment so many seconds from now, as every card's countdown counts towards it.
    static QDateTime EndIn(int remainingSeconds);

    // Whether a tap does anything now; Open runs OpenEvent only then.
    virtual bool CanOpen() const { return true; }
    virtual void OpenEvent() = 0;
    // What the card itself lets go of as its countdown ends, before the ranks are asked for.
    virtual void OnFinished() {}
    // Whether the card's end asks for the ranks: a card without a board of its own has nothing to read there.
    virtual bool AsksRanksAtItsEnd() const { return true; }
    // What the finished card reads from the ranks that follow its end: by default, nothing.
    virtual void OnGetPlayerRankInEvents(const nimbo::GetPlayerRankInEventsRes&) {}
    // A rank of 0 or less with the event's own rule: true keeps the card in the list.
    virtual bool KeepsUnrankedCard() const { return true; }
    // Below the event's level: true keeps the card in the list, with its level notice.
    virtual bool KeepsCardBelowLevel() const { return false; }
    // For the log's lines.
    virtual QString LogName() const = 0;

    // Shows the reward's dot and the caption "Claim_Reward" when the event's prize waits.
    void ShowClaim();

    // A card is often made, or shown again, inside a lobby that is hidden; its watch starts or goes on from here.
    void OnActivated() override;

    int id = 0;
    bool timeFinished = false;

private:
    const std::optional<RedDotType> m_redDotKind;
    std::optional<RedDotItem> m_redDot;
    CountDown* const m_timer = new CountDown(this);
    EventTimerType m_timerState = EventTimerType::MoreThanAnHour;
    int m_rank = 0;
    bool m_rankKnown = false;
    bool m_levelNeeded = false;
    int m_minimumLevel = 0;
    QString m_claimButtonText;
    JobHandle m_watch;
    // The end that the last-hour watch counts towards, until it has turned the card.
    QDateTime m_watchedEnd;
    void WatchLastHour();
};
