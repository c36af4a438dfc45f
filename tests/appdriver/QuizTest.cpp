/*
 * Starts a quiz with a bank and a bot that behave the same each time, then steps the engine until
 * a wanted question is open.
 */
#include "appdriver/QuizTest.h"

#include "lobby/game/UI_InGamePanel.h"

QuizTest::QuizTest()
{
    service.bank.assign(3, {.Fa = Statement, .En = "An octopus has three hearts.", .IsTrue = true});
    service.botHabits = {.accuracy = 1, .fastest = 6s, .slowest = 6s};
    server.received.emplace();
}

void QuizTest::StartQuiz(QuizRoomType roomType)
{
    // No page is loaded here, unlike in StartPlaying, as the quiz runs as a native game.
    AskForMatch({}, ZelkorLogic::GameId, roomType);
    MakeMatch();
    engine.Advance(PauseAfterMatch);
}

void QuizTest::AwaitQuestion(int number)
{
    const ZelkorRound& round = *Quiz().round;
    if (!engine.AdvanceUntil([&] { return round.QuestionNumber() == number && round.CanAnswer(); }))
        throw std::runtime_error("The question never came");
}

void QuizTest::ThinkAbout(int number, Seconds span)
{
    AwaitQuestion(number);
    // The lead is waited out on top of the span, so 2 s means 2 s of the timer itself.
    engine.Advance(ZelkorRound::TimerLead + span);
}

ZelkorLogic& QuizTest::Quiz()
{
    if (auto* quiz = dynamic_cast<ZelkorLogic*>(UI_InGamePanel::Instance->GetCurrentNativeGame()))
        return *quiz;
    throw std::runtime_error("No quiz is running");
}
