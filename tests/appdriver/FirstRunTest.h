#pragma once

#include "appdriver/GameTest.h"
#include "messages/hub/Configuration.h"

// A newcomer, Persian unless the test says otherwise, whose first session leads into a first game of noughts and
// crosses.
struct FirstRunTest : GameTest {
    // The tile that the Default kind points at.
    const QString tile = Game().NameEn + "0/joinButton";

    FirstRunTest();

    // Into the main scene, past the moment that the tutorial waits before its first step.
    void Enter(nimbo::TutorialTypeItem kind);

    // The game's page is fetched before anything starts.
    void Preload();
    // The page loads and the player beats the game's bot. The Default kind's game has no room to seat it in.
    void PlayAndWin(bool isLocal);
    // A real game's end unlocks achievements of its own, whose pop-ups follow one another: each goes to the profile.
    void TakeEveryAchievement();
};
