// The quiz as the in-game screen and the player drive it. What the server says is handled in ZelkorMessages.cpp.

#include "games/zelkor/ZelkorLogic.h"

#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "games/zelkor/screens/ZelkorUI.h"
#include "platform/Lifecycle.h"

namespace {

constexpr int SecondsToWaitForStart = 60;

// The in-game screen takes any reason that it does not know for an error.
constexpr GameCloseReason Error{};

// Does not check for a missing match, so the list must hold both the own player and an opponent.
// The game start handler refuses any list that does not, which makes this valid once the players
// are filled in.
auto& Find(auto& players, bool isMe)
{
    return *std::ranges::find(players, isMe, &ZelkorPlayerHelper::isMe);
}

} // namespace

ZelkorLogic::ZelkorLogic(int skinId)
    : skin(skinId)
    , zelkorUi(Create<ZelkorUI>(*this))
{
}

void ZelkorLogic::AfterInstantiation(const nimbo::ShortUserInfo& userInfo, const RunningGameData& runningGame,
                                     const Record<nimbo::GameConfigs::RoomType>& roomType, int roomTypeIndex,
                                     bool isCustomRoom, int /*matchmakingRemainTime*/)
{
    runningGameData = runningGame;
    m_roomTypeIndex = roomTypeIndex;
    m_isCustomRoom = isCustomRoom;
    playerId = userInfo.ID;
    roomId = runningGame.RoomInfo->RoomID;

    const auto settings = ZelkorConfig::Of(runningGame.GameConfig, roomType);
    if (!settings) {
        Log::Error(QString("The quiz cannot be played with the settings of room type %1").arg(roomType->ID));
        // The in-game screen is still building this game, and could not close it yet.
        CallNextFrame(this, [this] { gamesCommonBridge->CloseGame(Error, 0); });
        return;
    }

    // The config is static and ZelkorRound divides by its answerTime, so it has to be in place
    // before a message can start a round.
    config = *settings;
    // Subscribed before connecting, so that the first messages already find their handlers.
    Listen();
    connect(platform::Lifecycle::Instance, &platform::Lifecycle::Quitting, connection,
            &ZelkorWsConnection::CloseConnection);
    connection->InitAndConnect(runningGame.GameConfig->ServerAddress);
    WasSetUp.Raise(userInfo);
}

void ZelkorLogic::SendResign()
{
    // The top bar still offers it beside the result, where leaving must not cost the winner the prize.
    if (gameEnded) {
        CloseAfterResult();
        return;
    }

    // The action may wait for the connection, so gameStarted is read when it runs and not when the
    // button was pressed. The message goes out first, because closing destroys the game.
    DoSomethingAfterConnected([this] {
        connection->SendResign();
        gamesCommonBridge->CloseGame(gameStarted ? GameCloseReason::LeftAfterStart : GameCloseReason::NotStarted, 0);
    });
}

void ZelkorLogic::SendJoinToRoom(int joiningPlayerId, int /*roomID*/)
{
    DoSomethingAfterConnected([this, joiningPlayerId] { connection->SendJoinToRoom(roomId, joiningPlayerId); });
}

void ZelkorLogic::StartWaitingTimer()
{
    // A countdown that began after the start would have nothing to stop it.
    if (!gameStarted && !waitingTimerRoutine.IsRunning())
        waitingTimerRoutine = StartRoutine(this, WaitForStart());
}

void ZelkorLogic::StopWaitingTimer()
{
    waitingTimerRoutine.Cancel();
}

// Shows 60 down to 1, a second each, and closes the game after the last. Cancelling the routine
// leaves the number where it was.
Routine ZelkorLogic::WaitForStart()
{
    for (int seconds = SecondsToWaitForStart; seconds > 0; --seconds) {
        m_waitingSeconds = seconds;
        emit waitingSecondsChanged();
        co_await Wait(1s);
    }
    gamesCommonBridge->CloseGame(GameCloseReason::NotStarted, 0);
}

void ZelkorLogic::UserAnswered(ZelkorAnswer answer)
{
    // StopForAnswer below makes CanAnswer false, so a second press in the same round ends here.
    // The index is checked because SendAnswer uses it on the question list unchecked.
    if (!round->CanAnswer() || !HasQuestion(round->Index()))
        return;

    const ZelkorScoredAnswer scored = SendAnswer(round->Index(), answer, round->StopForAnswer());
    AnswerScored.Raise(scored);
    if (scored.isCorrect) {
        // By then the server may have corrected the total, or the player may have answered again.
        CallAfter(this, SumUpStay + SumUpFlight, [this, range = scored.range] { ShowScore(GetPlayer(), true, range); });
    } else {
        // A wrong answer has no sum-up to wait for, so the new total shows at once and the timer
        // drains.
        ShowScore(GetPlayer(), true);
        round->EmptyTimer();
    }
}

ZelkorScoredAnswer ZelkorLogic::SendAnswer(int index, ZelkorAnswer userAnswer, float remainingTime)
{
    // Yes is right for a true statement and No for a false one: for a false statement, No gives
    // false == false, which is correct.
    const bool isCorrect = (userAnswer == ZelkorAnswer::Yes) == allQuestions[index].Answer;
    const int points = config.PointsOf(isCorrect, remainingTime);
    ZelkorPlayerHelper& me = Find(players, true);
    // The own total changes here without waiting for the server. The totals that come with the
    // next round, a return or the end overwrite it.
    me.score = AddPoints(me.score, points);
    me.corrects += isCorrect ? 1 : 0;

    gaDesignEvents.push_back({DesignEvent("Score"), float(points)});
    gaDesignEvents.push_back({DesignEvent(isCorrect ? "CorrectAnswer" : "WrongAnswer"), remainingTime});
    // The points are captured now, so an answer given while disconnected is sent later with the
    // score it earned at the time.
    DoSomethingAfterConnected([this, index, points] { connection->SendAnswer(index, points); });
    return {userAnswer, isCorrect, points, me.score, config.GetAnswerRange(remainingTime)};
}

void ZelkorLogic::CloseAfterResult()
{
    // Before the result this does nothing, so the game cannot be closed as finished early.
    if (gameEnded)
        gamesCommonBridge->CloseGame(GameCloseReason::Finished, GetPlayer().score);
}

const ZelkorPlayerHelper& ZelkorLogic::GetPlayer() const
{
    static const ZelkorPlayerHelper nobody{.isMe = true};
    return gameStarted ? Find(players, true) : nobody;
}

const ZelkorPlayerHelper& ZelkorLogic::GetOpponent() const
{
    static const ZelkorPlayerHelper nobody{};
    return gameStarted ? Find(players, false) : nobody;
}

// Only announces a total. Callers change player.score first, or leave it alone to show it again.
void ZelkorLogic::ShowScore(const ZelkorPlayerHelper& player, bool animate, std::optional<AnswerRange> starEffect)
{
    ScoreChanged.Raise({player.isMe, player.score, animate, starEffect});
}

void ZelkorLogic::DoSomethingAfterConnected(std::function<void()> action, Seconds waitTime)
{
    StartRoutine(this, DoSomethingAfterConnectedIE(std::move(action), waitTime));
}

// The action is taken by value, since a reference could dangle once the coroutine has suspended
// and its caller has returned.
Routine ZelkorLogic::DoSomethingAfterConnectedIE(std::function<void()> action, Seconds waitTime)
{
    co_await WaitWhile([this] { return !connection->IsZelkorConnected(); });
    if (waitTime > 0s)
        co_await Wait(waitTime);
    // Has to stay the last step, as the action may close the game that this routine belongs to.
    action();
}

QString ZelkorLogic::DesignEvent(const QString& name) const
{
    // For room type index 2 and the name "Score" this gives "GameBehavior:Zelkor:2:NotSet:Score".
    return QString("GameBehavior:Zelkor:%1:%2:%3").arg(QString::number(m_roomTypeIndex), vsBotOrHuman, name);
}
