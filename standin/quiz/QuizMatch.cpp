/*
 * Plays one quiz match among the people and bots of a room. Once everyone has joined, Play waits
 * out the introduction, runs the rounds in turn and calls End, which a resignation can also do
 * early. Answers come from the apps through Answer and from the bots' timers, and meet in Score,
 * which adds the points and sets the pause that PlayRound waits for. A lost connection starts a
 * forfeit timer, which TakeBack stops if the player returns in time.
 */
#include "standin/quiz/QuizMatch.h"

#include "engine/DelayedCall.h"
#include "engine/Random.h"
#include "messages/games/ZelkorText.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/GameCatalogue.h"
#include "standin/StandIn.h"
#include "standin/quiz/QuizService.h"

using namespace nimbo;

namespace standin {
namespace {

constexpr auto Introduction = 3s; // time to read the hint
constexpr auto CardTurn = 850ms;  // from a round's announcement until the app's timer runs
constexpr auto RestAfterCorrect = 5s;
constexpr auto RestAfterWrong = 2s;
// A player who is away this long resigns.
constexpr auto LongestAbsence = 30s;

std::vector<QuizQuestion> Draw(std::vector<QuizQuestion> bank, int count)
{
    // The bank is a copy, so taking each drawn entry out of it prevents repeats without touching
    // the service's own. A bank of 7 asked for 10 gives 7.
    std::vector<QuizQuestion> drawn;
    while (std::ssize(drawn) < count && !bank.empty()) {
        const auto question = bank.begin() + Random::Instance->Range(0, static_cast<int>(bank.size()));
        drawn.push_back(*question);
        bank.erase(question);
    }
    return drawn;
}

QuizService::BotHabits HabitsOf(BotDifficulty difficulty)
{
    // Every difficulty but Easy shares the second set of habits.
    if (difficulty == BotDifficulty::Easy)
        return {.accuracy = 0.55, .fastest = 3s, .slowest = 7s};
    return {.accuracy = 0.75, .fastest = 2s, .slowest = 5s};
}

} // namespace

QuizMatch::QuizMatch(QuizService& service, Room& room)
    : m_service(service)
    , m_room(room)
    , m_settings(service.standIn.configs.FindRoomType(room.terms.GameID, room.terms.RoomTypeID)->OtherSettings)
    , m_questions(Draw(service.bank, service.questionsPerMatch))
{
    // Players keep the order of the seats, and their place gives their number. The list must not
    // change after this: bot timers hold references into it.
    for (const Seat& seat : room.seats)
        m_players.push_back({.card = seat.player, .hasJoined = seat.IsBot()});
}

template <class T>
void QuizMatch::Tell(const Player& player, const T& message)
{
    m_service.server.Send(player.connection, zelkor::ToText(message));
}

template <class T>
void QuizMatch::TellAll(const T& message)
{
    for (const Player& player : m_players)
        Tell(player, message);
}

void QuizMatch::Join(int playerId, int connection)
{
    Player& player = PlayerOf(playerId);
    Attach(player, connection);
    player.hasJoined = true;
    // Sent before the check for a start, so the player learns the number before GameStart arrives.
    Tell(player, JoinToRoomRes{.PlayerNumber = int(&player - m_players.data()) + 1, .Player = player.card});
    StartWhenAllHaveJoined();
}

zelkor::PlayerBackRes QuizMatch::TakeBack(int playerId, int connection)
{
    Player& player = PlayerOf(playerId);
    if (IsOver() || player.hasResigned)
        return {.Result = false};

    Attach(player, connection);
    // Nothing has been sent yet that would need rebuilding; the start will bring it all.
    if (!m_hasStarted)
        return {.Result = true};

    // A rebuilt card takes answers for a moment even with no time left, so one that has been answered is left as the
    // app has it. Only the rivals' totals may have been missed.
    if (player.hasAnswered) {
        for (const Player& other : m_players) {
            if (&other != &player)
                Tell(player, zelkor::ScoreUpdate{.OpponentScore = other.total});
        }
        return {.Result = true};
    }

    // The app turns the card again before its timer runs.
    const Seconds left = m_timeUp - Clock::Instance->After(CardTurn);
    const zelkor::AllQuestions all = QuestionsFor(player);
    // The time excludes the card's turn: a player who returns 10 s before m_timeUp is told 9.15 s.
    // Past the end it is 0, not negative.
    return {.Result = true,
            .GameStarted = true,
            .Time = static_cast<float>(std::max(left.count(), 0.0)),
            .Players = m_room.Players(),
            .TotalScores = Each(&Player::total),
            .QuestionIndex = m_index,
            .Questions = all.Questions,
            .Answers = all.Answers};
}

void QuizMatch::Answer(int playerId, const zelkor::AnswerReq& answer)
{
    // An answer to an earlier question that arrives late is dropped, as is one before the first
    // round.
    if (m_index >= 0 && answer.QuestionIndex == m_index)
        Score(PlayerOf(playerId), answer.Score);
}

void QuizMatch::Resign(int playerId)
{
    Player& player = PlayerOf(playerId);
    // Marked as joined too, or a resignation before the start would leave the others waiting for
    // this player forever.
    player.hasResigned = player.hasJoined = true;
    player.forfeit.Cancel();
    if (m_hasStarted)
        End();
    else
        StartWhenAllHaveJoined();
}

void QuizMatch::LoseConnection(int connection)
{
    // Once a player is back on a new connection, the old number matches nobody, so its late
    // closing starts no forfeit.
    const auto player = std::ranges::find(m_players, connection, &Player::connection);
    if (player == m_players.end())
        return;
    player->connection = 0;
    player->forfeit = CallAfter(this, LongestAbsence, [this, id = player->card.ID] { Resign(id); });
}

std::vector<int> QuizMatch::Away() const
{
    std::vector<int> away;
    for (const Player& player : m_players) {
        // The running forfeit timer is itself the mark of absence: LoseConnection starts it, and
        // Attach or Resign cancels it.
        if (player.forfeit.IsRunning())
            away.push_back(player.card.ID);
    }
    return away;
}

void QuizMatch::Attach(Player& player, int connection)
{
    player.connection = connection;
    player.forfeit.Cancel();
}

void QuizMatch::StartWhenAllHaveJoined()
{
    if (m_hasStarted || !std::ranges::all_of(m_players, &Player::hasJoined))
        return;

    m_hasStarted = true;
    TellAll(GameStart{.Players = m_room.Players(), .OwnerUserID = m_room.terms.OwnerID, .Reward = m_room.terms.Reward});
    for (const Player& player : m_players)
        Tell(player, QuestionsFor(player));

    // With someone resigned before the start, the match ends without a round, but the players have
    // had GameStart and the questions first.
    if (std::ranges::any_of(m_players, &Player::hasResigned))
        End();
    else
        m_play = StartRoutine(this, Play());
}

Routine QuizMatch::Play()
{
    co_await Wait(Introduction);
    // PlayRound moves the index itself, so with ten questions the last round has index 9.
    while (m_index + 1 < std::ssize(m_questions))
        co_await PlayRound();
    End();
}

Routine QuizMatch::PlayRound()
{
    ++m_index;
    // The app's timer starts only after the card has turned. With a TurnTime of 10, time is up
    // 10.85 s after the announcement.
    m_timeUp = Clock::Instance->After(CardTurn + Seconds(Setting("TurnTime")));
    TellAll(zelkor::NextRound{.QuestionIndex = m_index, .TotalScores = Each(&Player::total)});
    for (Player& player : m_players) {
        // Cleared for each round, since Score ignores a player who has already answered.
        player.hasAnswered = false;
        if (player.card.BotInfo)
            LetBotAnswer(player);
    }

    // The round lasts until the pause after the latest answer is over and either all have answered
    // or the time has run out by 2 s. With a TurnTime of 10 and no answers, that is 12.85 s.
    // m_restUntil needs no reset, because the previous round waited until it had passed.
    co_await WaitWhile([this] {
        const AppTime now = Clock::Instance->Now();
        return now < m_restUntil
               || (now < m_timeUp + RestAfterWrong && !std::ranges::all_of(m_players, &Player::hasAnswered));
    });
}

void QuizMatch::LetBotAnswer(Player& bot)
{
    const auto habits = m_service.botHabits.value_or(HabitsOf(bot.card.BotInfo->BotDifficulty));
    const double thinking = Random::Instance->Range(habits.fastest.count(), habits.slowest.count());
    const double left = Setting("TurnTime") - thinking;
    // A bot that thinks longer than the turn gives no answer, and the round runs into its time
    // limit.
    if (left < 0)
        return;

    const bool isCorrect = Random::Instance->Value() < habits.accuracy;
    // Each second left is worth 100 points. With a TurnTime of 10 and a PositivePoint of 100, a
    // correct answer after 4 s gives 100 + 600 = 700.
    const int points = isCorrect ? Setting("PositivePoint") + qRound(left * 100) : -Setting("NegativePoint");
    // This is due no later than m_timeUp, and the round waits at least that long for a missing
    // answer, so the points count for the right question.
    CallAfter(this, CardTurn + Seconds(thinking), [this, &bot, points] { Score(bot, points); });
}

// The apps score their own answers, so only what the rules rule out is corrected.
void QuizMatch::Score(Player& player, int points)
{
    // Marks the player as answered in the same step, so only the first answer of a round counts.
    if (IsOver() || std::exchange(player.hasAnswered, true))
        return;

    // With a PositivePoint of 100, a NegativePoint of 50 and a TurnTime of 10, points stay within
    // -50 and 1100: a claim of 5000 counts as 1100.
    const int most = Setting("PositivePoint") + Setting("TurnTime") * 100;
    player.total += std::max(std::min(points, most), -Setting("NegativePoint"));
    player.corrects += points > 0 ? 1 : 0;
    const bool showsSumUp = points > 0 && !player.card.BotInfo;
    // The later end wins, so a short pause never cuts a longer one. A person's correct answer at 4
    // s holds the round until 9 s, even if a rival is wrong at 5 s.
    m_restUntil = std::max(m_restUntil, Clock::Instance->After(showsSumUp ? RestAfterCorrect : RestAfterWrong));

    for (const Player& other : m_players) {
        if (&other != &player)
            Tell(other, zelkor::ScoreUpdate{.OpponentScore = player.total});
    }
}

void QuizMatch::End()
{
    // Stops the rounds first, so that none begins after a resignation.
    m_play.Cancel();
    if (IsOver())
        return;

    // Pairs compare their first part first, so a player who stayed with 200 points stands above
    // one who resigned with 900. Equal standings all win.
    const auto standing = [](const Player& player) { return std::pair(!player.hasResigned, player.total); };
    const auto best = standing(*std::ranges::max_element(m_players, {}, standing));
    std::vector<int> winners;
    for (int number = 1; const Player& player : m_players) {
        if (player.hasResigned)
            TellAll(ResignUpdate{.PlayerNumber = number});
        else if (standing(player) == best)
            winners.push_back(player.card.ID);
        ++number;
    }
    // Comes before the EndGame messages, which read each player's result from the room.
    m_service.standIn.rooms.Finish(m_room, winners);

    for (const Player& player : m_players) {
        Tell(player, zelkor::EndGame{.TotalScores = Each(&Player::total),
                                     .Result = m_room.ResultOf(player.card.ID),
                                     .CorrectAnswers = Each(&Player::corrects)});
    }
}

QuizMatch::Player& QuizMatch::PlayerOf(int playerId)
{
    // The id must belong to a player of this match, as the place found is used unchecked.
    return *std::ranges::find(m_players, playerId, [](const Player& player) { return player.card.ID; });
}

List<int> QuizMatch::Each(int Player::*figure) const
{
    // Figures come in the order of the seats, the same as the player numbers.
    List<int> figures;
    for (const Player& player : m_players)
        figures.Edit().push_back(player.*figure);
    return figures;
}

zelkor::AllQuestions QuizMatch::QuestionsFor(const Player& player) const
{
    const Account* account = m_service.standIn.accounts.Find(player.card.ID);
    // Without an account, or with any other language, the player gets the Fa text.
    const bool readsEnglish = account && account->LangCode == NimboLanguages::EN;

    zelkor::AllQuestions all;
    for (const QuizQuestion& question : m_questions) {
        all.Questions.Edit().push_back(readsEnglish ? question.En : question.Fa);
        // Answers and questions are added in step, so one index serves both lists.
        all.Answers.Edit().push_back(question.ScoringAnswer());
    }
    return all;
}

} // namespace standin
