/*
 * Plays the quiz server by hand: once the table is open, messages go out through Say, which lets
 * the app react before it returns. StartGame sends the players and then the questions, Ask opens a
 * round and waits for it, and EndGame reports the result.
 */
#include "appdriver/QuizTableTest.h"

#include "messages/hub/Cosmetics.h"
#include "messages/hub/Rooms.h"

using namespace nimbo;

void QuizTableTest::OpenTable(QuizRoomType roomType, std::optional<int> skin)
{
    // The service stops hearing the app's messages, so that its answers don't mix with the test's.
    server.TextArrived.Unsubscribe(&service);
    // Having a value is what counts, so a skin of 0 makes a custom room too.
    NewGame start{.isCustomRoom = skin.has_value()};
    if (skin)
        start.roomSkin = RoomSkin{.ID = *skin, .InGameChatColors = InGameChatColors{.GameBackColor = "#221C45"}};
    AskForMatch(start, ZelkorLogic::GameId, roomType);
    MakeMatch();
    engine.Advance(PauseAfterMatch + 1s);
}

void QuizTableTest::StartGame()
{
    const ShortUserInfo rival{.ID = RivalId,
                              .Nickname = "شیرین",
                              .Avatar = 3,
                              .IsVip = true,
                              .UserCurrentXpLevel = 12,
                              .HeadlineAchievementID = 1,
                              .LocalisedHeadlineAchievementTitle
                              = LocaliseString{.Fa = "همه‌چیزدان", .En = "Know-it-all"}};
    RewardInfo reward;
    reward.Coin = 450;
    // The player comes first and the rival second, the order that the scores follow too.
    Say(GameStart{.Players = {standin::CardOf(Player()), rival}, .OwnerUserID = RivalId, .Reward = reward});

    zelkor::AllQuestions all;
    for (int count = 0; count < 10; ++count) {
        all.Questions.Edit().push_back(
            "قلب نهنگ آبی تقریباً هم‌اندازه‌ی یه توپ فوتباله.");
        all.Answers.Edit().push_back(true);
    }
    Say(all);
}

void QuizTableTest::Ask(int number, int ownScore, int rivalScore)
{
    // The message counts from 0: Ask(3) sends index 2 and waits for question 3.
    Say(zelkor::NextRound{.QuestionIndex = number - 1, .TotalScores = {ownScore, rivalScore}});
    AwaitQuestion(number);
}

void QuizTableTest::EndGame(GameResult result, int ownScore, int rivalScore)
{
    Say(zelkor::EndGame{.TotalScores = {ownScore, rivalScore}, .Result = result, .CorrectAnswers = {8, 7}});
    engine.Advance(2s);
}

void QuizTableTest::RivalResigns()
{
    Say(ResignUpdate{.PlayerNumber = 2});
}
