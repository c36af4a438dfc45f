#pragma once

#include "games/zelkor/ZelkorRound.h"
#include "games/zelkor/ZelkorRules.h"
#include "games/zelkor/ZelkorWsConnection.h"
#include "lobby/native/PimoraNativeGame.h"
#include "messages/hub/Players.h"

class ZelkorUI;

struct ZelkorQuestion {
    QString Question;
    bool Answer = false; // the one that scores
};

struct ZelkorPlayerHelper {
    nimbo::ShortUserInfo playerInfo;
    bool isMe = false;
    int score = 0;
    int corrects = 0;
    bool resigned = false;
};

// A total for one player's corner to show now.
struct ZelkorScoreChange {
    bool isMe = false;
    int score = 0;
    bool animateScoreNumber = false;
    std::optional<AnswerRange> starEffect;
};

struct ZelkorScoredAnswer {
    ZelkorAnswer answer{};
    bool isCorrect = false;
    int addedScore = 0; // negative for a penalty
    int finalScore = 0;
    AnswerRange range{};
};

// The true-or-false quiz for two. The server paces the rounds and decides the result; this scores the player's own
// answers, keeps all the timing, and tells the screens what to show.
class ZelkorLogic : public PimoraNativeGame {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the in-game screen")
    Q_MOC_INCLUDE("games/zelkor/screens/ZelkorUI.h")
    Q_PROPERTY(ZelkorUI* zelkorUi MEMBER zelkorUi CONSTANT)
    Q_PROPERTY(int skin MEMBER skin CONSTANT)
    Q_PROPERTY(ZelkorRound* round MEMBER round CONSTANT)
    Q_PROPERTY(int waitingSeconds READ WaitingSeconds NOTIFY waitingSecondsChanged)
    Q_PROPERTY(int questionsCount READ GetQuestionsCount NOTIFY questionsChanged)
    Q_PROPERTY(bool isDisconnected READ IsDisconnected NOTIFY disconnectedChanged)

public:
    static constexpr int GameId = 1;

    // A correct answer's sum-up stays, and then flies to the player's corner, whose total changes as it lands.
    static constexpr Seconds SumUpStay = 3s;
    static constexpr Seconds SumUpFlight = 600ms;

    // Of the running quiz, from WasSetUp on.
    static inline ZelkorConfig config;

    explicit ZelkorLogic(int skinId = 0);

    void AfterInstantiation(const nimbo::ShortUserInfo& userInfo, const RunningGameData& runningGame,
                            const Record<nimbo::GameConfigs::RoomType>& roomType, int roomTypeIndex, bool isCustomRoom,
                            int matchmakingRemainTime) override;
    void SendResign() override;
    void SendJoinToRoom(int joiningPlayerId, int roomID) override;
    void StartWaitingTimer() override;

    // The press of Yes or No, which counts only while the round can be answered.
    void UserAnswered(ZelkorAnswer answer);
    // The result panel's OK. It destroys the game before it returns.
    void CloseAfterResult();

    int RoomTypeIndex() const { return m_roomTypeIndex; }
    bool IsCustomRoom() const { return m_isCustomRoom; }
    int WaitingSeconds() const { return m_waitingSeconds; } // 0 before the countdown; it stands still at the start
    bool IsDisconnected() const { return m_isDisconnected; }
    int GetQuestionsCount() const { return static_cast<int>(allQuestions.size()); }

    // Both from GameStarted on, and nobody before.
    const ZelkorPlayerHelper& GetPlayer() const;
    const ZelkorPlayerHelper& GetOpponent() const;

    // With the own player, for that corner. Never for a room type whose settings are unusable.
    Event<nimbo::ShortUserInfo> WasSetUp;
    // Its owner and reward are those of a custom room; either may be absent. Both totals follow as ScoreChanged.
    Event<nimbo::GameStart> GameStarted;
    Event<ZelkorScoreChange> ScoreChanged;
    Event<ZelkorScoredAnswer> AnswerScored;
    // The players hold their final figures by now.
    Event<nimbo::GameResult> GameEnded;

    const int skin;
    ZelkorWsConnection* const connection = Create<ZelkorWsConnection>();
    ZelkorRound* const round = Create<ZelkorRound>();
    ZelkorUI* const zelkorUi; // after all that it listens to

signals:
    void waitingSecondsChanged();
    void questionsChanged();
    void disconnectedChanged();

private:
    struct GaAnswersDesignEventHelper {
        QString eventString;
        float value = 0;
    };

    void Listen();
    void Instance_OnZelkorConnectionResumed();
    void Instance_OnGameStartDataReady(const nimbo::GameStart& start);
    void Instance_OnAllQuestionsDataReady(const zelkor::AllQuestions& all);
    void Instance_OnNextRoundDataReady(const zelkor::NextRound& next);
    void Instance_OnScoreUpdateDataReady(const zelkor::ScoreUpdate& update);
    void Instance_OnResignUpdateDataReady(const nimbo::ResignUpdate& update);
    void Instance_OnEndGameDataReady(const zelkor::EndGame& end);
    void Instance_OnPlayerBackDataReady(const zelkor::PlayerBackRes& back);

    Routine WaitForStart();
    void StopWaitingTimer();
    Routine DoSomethingAfterConnectedIE(std::function<void()> action, Seconds waitTime);
    void DoSomethingAfterConnected(std::function<void()> action, Seconds waitTime = 0s);

    ZelkorScoredAnswer SendAnswer(int index, ZelkorAnswer userAnswer, float remainingTime);
    void ComeBack(const zelkor::PlayerBackRes& back);
    void MakeQuestions(const List<Text>& questions, const List<bool>& answers);
    void ShowQuestion(int index, float answerTime);
    void ShowScore(const ZelkorPlayerHelper& player, bool animate, std::optional<AnswerRange> starEffect = {});
    void SetDisconnected(bool isDisconnected);
    bool IsUnderWay() const { return gameStarted && !gameEnded; }
    bool HasQuestion(int index) const { return index >= 0 && index < GetQuestionsCount(); }
    QString DesignEvent(const QString& name) const;

    int m_roomTypeIndex = 0;
    bool m_isCustomRoom = false;
    int m_waitingSeconds = 0;
    bool m_isDisconnected = false;
    RunningGameData runningGameData;
    int roomId = 0;
    int playerId = 0;
    std::vector<ZelkorQuestion> allQuestions;
    std::vector<ZelkorPlayerHelper> players; // in the server's order
    JobHandle waitingTimerRoutine;
    bool gameStarted = false;
    bool gameEnded = false;
    const QString vsBotOrHuman = "NotSet";                  // the in-game screen never learns which
    std::vector<GaAnswersDesignEventHelper> gaDesignEvents; // sent when the game ends
};
