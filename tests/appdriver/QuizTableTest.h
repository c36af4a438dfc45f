#pragma once

#include "appdriver/QuizTest.h"

// The quiz's screens, with the test in the server's place.
struct QuizTableTest : QuizTest {
    static constexpr int RivalId = -2; // a bot's, whose profile is a notice

    // On until the table waits for its game. With a skin it is a custom room's.
    void OpenTable(QuizRoomType roomType = Free, std::optional<int> skin = {});
    // The rival owns the room. Yes scores on each of the ten questions.
    void StartGame();
    // On until the question, counted from 1, can be answered.
    void Ask(int number, int ownScore = 0, int rivalScore = 0);
    void EndGame(nimbo::GameResult result, int ownScore, int rivalScore);
    void RivalResigns();
};
