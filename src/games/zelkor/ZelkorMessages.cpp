// What the quiz does with the server's messages. One that comes out of order, with a list that is too short or with an
// index that is out of range changes nothing.

#include "games/zelkor/ZelkorLogic.h"

namespace {

constexpr auto PauseBeforeComingBack = 1s;

} // namespace

// Called once, from AfterInstantiation. A second call would subscribe the handlers again.
void ZelkorLogic::Listen()
{
    connection->OnZelkorConnected.Subscribe(this, [this] { SetDisconnected(false); });
    connection->OnZelkorDisconnected.Subscribe(this, [this] { SetDisconnected(true); });
    connection->OnZelkorConnectionResumed.Subscribe(this, &ZelkorLogic::Instance_OnZelkorConnectionResumed);
    connection->OnGameStartDataReady.Subscribe(this, &ZelkorLogic::Instance_OnGameStartDataReady);
    connection->OnAllQuestionsDataReady.Subscribe(this, &ZelkorLogic::Instance_OnAllQuestionsDataReady);
    connection->OnNextRoundDataReady.Subscribe(this, &ZelkorLogic::Instance_OnNextRoundDataReady);
    connection->OnScoreUpdateDataReady.Subscribe(this, &ZelkorLogic::Instance_OnScoreUpdateDataReady);
    connection->OnEndGameDataReady.Subscribe(this, &ZelkorLogic::Instance_OnEndGameDataReady);
    connection->OnResignUpdateDataReady.Subscribe(this, &ZelkorLogic::Instance_OnResignUpdateDataReady);
    connection->OnPlayerBackDataReady.Subscribe(this, &ZelkorLogic::Instance_OnPlayerBackDataReady);
}

// Both a new connection and the answer to a return report the link as up, so repeats are common
// and only a real change is signalled.
void ZelkorLogic::SetDisconnected(bool isDisconnected)
{
    if (std::exchange(m_isDisconnected, isDisconnected) != isDisconnected)
        emit disconnectedChanged();
}

void ZelkorLogic::Instance_OnZelkorConnectionResumed()
{
    // Asks for the state of the game after an interruption. The answer arrives in
    // Instance_OnPlayerBackDataReady.
    DoSomethingAfterConnected([this] { connection->SendPlayerBack(roomId, playerId); }, PauseBeforeComingBack);
}

void ZelkorLogic::Instance_OnGameStartDataReady(const nimbo::GameStart& start)
{
    const auto isMe = [this](const auto& player) { return player->ID == playerId; };
    // The list must name this player and at least one other. An empty list fails the first test
    // and a list of only this player the second. Find depends on this. The gameStarted test keeps
    // a repeated start, such as the one ComeBack passes in, from adding the players twice.
    if (gameStarted || std::ranges::none_of(start.Players, isMe) || std::ranges::all_of(start.Players, isMe))
        return;

    gameStarted = true;
    StopWaitingTimer();
    // The server's order is kept, because later messages match scores and player numbers to
    // players by place. The list is filled before GameStarted is raised, so listeners can already
    // call GetPlayer and GetOpponent.
    for (const auto& player : start.Players)
        players.push_back({.playerInfo = *player, .isMe = isMe(player)});

    GameStarted.Raise(start);
    ShowScore(GetPlayer(), true);
    ShowScore(GetOpponent(), true);
    gamesCommonBridge->SendGameReallyStarted();
    GamesCommonBridge::SendPlayerCountGaEvent(config.zelkorConfig->NameEn, m_roomTypeIndex, vsBotOrHuman,
                                              static_cast<int>(players.size()));
}

void ZelkorLogic::Instance_OnAllQuestionsDataReady(const zelkor::AllQuestions& all)
{
    // Questions are accepted before the start too, since they may arrive first.
    if (!gameEnded)
        MakeQuestions(all.Questions, all.Answers);
}

void ZelkorLogic::MakeQuestions(const List<Text>& questions, const List<bool>& answers)
{
    // A list with too few answers leaves the previous questions in place. Surplus answers are
    // ignored.
    if (answers.size() < questions.size())
        return;

    allQuestions.clear();
    // The size before the push is the index of the question being added: for the third one the
    // list holds two, so it takes answer 2.
    for (const Text& question : questions)
        allQuestions.push_back({question, answers.At(std::ssize(allQuestions))});
    emit questionsChanged();
}

void ZelkorLogic::Instance_OnNextRoundDataReady(const zelkor::NextRound& next)
{
    // Everything is checked before anything changes, so a bad message cannot leave half of the
    // totals updated.
    if (!IsUnderWay() || !HasQuestion(next.QuestionIndex) || next.TotalScores.size() < players.size())
        return;

    for (int place = 0; ZelkorPlayerHelper & player : players) {
        // Place 0 in the totals belongs to the first player in the list, and so on. The own total
        // is replaced as well, which settles any difference from the score counted locally.
        player.score = next.TotalScores.At(place++);
        ShowScore(player, false);
    }
    ShowQuestion(next.QuestionIndex, float(config.answerTime));
}

// Callers must have passed the index through HasQuestion, as it is used here unchecked.
void ZelkorLogic::ShowQuestion(int index, float answerTime)
{
    round->SetNewQuestion(index, allQuestions[index].Question, answerTime);
}

void ZelkorLogic::Instance_OnScoreUpdateDataReady(const zelkor::ScoreUpdate& update)
{
    if (!IsUnderWay())
        return;

    ZelkorPlayerHelper& opponent = *std::ranges::find(players, false, &ZelkorPlayerHelper::isMe);
    std::optional<AnswerRange> starEffect;
    // The exchange stores the new total and returns the old one for the comparison. From 30 to 45
    // counts as a correct answer, while from 30 to 25, or no change, only updates the total.
    if (update.OpponentScore > std::exchange(opponent.score, update.OpponentScore)) {
        ++opponent.corrects;
        starEffect = config.GetAnswerRange(opponent.score);
    }
    ShowScore(opponent, true, starEffect);
}

void ZelkorLogic::Instance_OnResignUpdateDataReady(const nimbo::ResignUpdate& update)
{
    // Player numbers count from 1, so number 2 marks players[1].
    if (IsUnderWay() && update.PlayerNumber >= 1 && update.PlayerNumber <= std::ssize(players))
        players[update.PlayerNumber - 1].resigned = true;
}

void ZelkorLogic::Instance_OnEndGameDataReady(const zelkor::EndGame& end)
{
    if (!IsUnderWay() || end.TotalScores.size() < players.size() || end.CorrectAnswers.size() < players.size())
        return;

    // Set first, so that messages arriving later, a second result included, change nothing, and
    // CloseAfterResult begins to work.
    gameEnded = true;
    round->Stop();
    for (int place = 0; ZelkorPlayerHelper & player : players) {
        // Both lists are read at the same place, and only the second read moves on.
        player.score = end.TotalScores.At(place);
        player.corrects = end.CorrectAnswers.At(place++);
    }

    // Any result other than a win is reported as 0.
    gamesCommonBridge->GameFinished(end.Result == nimbo::GameResult::Win ? 1 : 0);
    GameEnded.Raise(end.Result);
    GamesCommonBridge::GameAnalyticsDesignEvent(DesignEvent("FinalScore"), GetPlayer().score);
    for (const auto& [event, value] : gaDesignEvents)
        GamesCommonBridge::GameAnalyticsDesignEvent(event, value);
}

void ZelkorLogic::Instance_OnPlayerBackDataReady(const zelkor::PlayerBackRes& back)
{
    SetDisconnected(false);
    if (gameEnded)
        return;

    // A refusal stops the round, so that no answer can be given behind the panel. An accepted
    // return to a game that has not started needs nothing more, and the wait for the start goes
    // on.
    if (!back.Result) {
        round->Stop();
        gamesCommonBridge->CreateCannotGetBackToGamePanel();
    } else if (back.GameStarted) {
        ComeBack(back);
    }
}

void ZelkorLogic::ComeBack(const zelkor::PlayerBackRes& back)
{
    // The start itself may have been lost with the connection.
    const auto& room = runningGameData.RoomInfo;
    // Does nothing if the game had already started. Otherwise it goes through the normal start,
    // which may still refuse the players, so gameStarted is tested afterwards.
    Instance_OnGameStartDataReady({.Players = back.Players, .OwnerUserID = room->OwnerID, .Reward = room->Reward});
    if (!gameStarted || back.TotalScores.size() < players.size() || back.Answers.size() < back.Questions.size())
        return;

    // The questions are replaced first, because HasQuestion has to judge the index by the new
    // list.
    MakeQuestions(back.Questions, back.Answers);
    if (HasQuestion(back.QuestionIndex))
        ShowQuestion(back.QuestionIndex, std::clamp(back.Time, 0.F, float(config.answerTime)));
    for (int place = 0; ZelkorPlayerHelper & player : players) {
        player.score = back.TotalScores.At(place++);
        ShowScore(player, true, AnswerRange::Low);
    }
}
