#pragma once

#include "appdriver/GameTest.h"
#include "games/zelkor/ZelkorLogic.h"
#include "messages/games/ZelkorText.h"
#include "standin/quiz/QuizService.h"

// The app on its way into a quiz of three true statements, to which No is the answer that scores. The bot answers each
// correctly after 6 s.
struct QuizTest : GameTest {
    // Both give 100 points and one for each hundredth left. The first allows 10 s; the second 8 s, and takes 200.
    enum QuizRoomType { Free, WithPenalty };

    static constexpr auto Statement = "اختاپوس سه تا قلب داره.";

    QuizTest();

    // On until the quiz has come into sight and has joined its room.
    void StartQuiz(QuizRoomType roomType = Free);
    // On until the question, counted from 1, can be answered.
    void AwaitQuestion(int number);
    // The same, and on until its timer has run for so long.
    void ThinkAbout(int number, Seconds span);

    // In the server's place.
    void Say(const auto& message)
    {
        server.SendToAll(zelkor::ToText(message));
        engine.Settle();
    }

    static ZelkorLogic& Quiz();

    standin::QuizService& service = standin::QuizService::Of(standIn);
    standin::TextServer& server = service.server;
};
