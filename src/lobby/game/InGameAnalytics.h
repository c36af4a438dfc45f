#pragma once

#include "engine/Clock.h"
#include "lobby/game/RunningGameData.h"

// What analytics are told about one game. The names are fixed, misspellings included.
class InGameAnalytics {
public:
    // How a game ended.
    struct Outcome {
        bool vsBot = false;
        nimbo::GameResult result{};
        int score = 0;
        Seconds length{};
    };

    explicit InGameAnalytics(RunningGameData game);

    // What the game's fee and reward are booked under.
    static inline const QString ItemType = "Game";
    QString ItemId() const { return m_name + '_' + m_index; }

    void Loaded(Seconds duration) const;
    void LoadingRetry() const;
    void LoadingFailed() const;
    void MatchFound() const;
    void Started() const;
    void ReallyStarted() const;
    void Closed(int reason, Seconds length) const;
    void Behavior(const Outcome& outcome) const;
    void ClosedInTutorial(int reason, nimbo::GameResult result) const;

    // On a page's behalf.
    void SendFPSDropEven(int fps) const;
    void SendAvgAndMedFPSEvent(int avg, int med) const;
    void SendCustomEvent(const QString& event, bool isInGlobalGroup) const;

private:
    void SendCosmeticEvent() const;

    RunningGameData m_game;
    QString m_name;
    QString m_mode;
    QString m_index; // of the room type
};
