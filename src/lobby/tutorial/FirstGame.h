#pragma once

#include "messages/hub/Configuration.h"
#include "shell/Ports.h"
#include "transport/session/NetworkManager.h"

// A newcomer's first game, to which the configuration chooses one of two kinds of tutorial.
namespace FirstGame {

// The Default kind plays in a room that no server knows, which bears this game's id whichever game was tapped.
constexpr int GameId = 2;
constexpr int RoomId = 999999;
constexpr int Capacity = 2;

inline bool IsInTutorial(nimbo::TutorialTypeItem kind)
{
    return shell::tutorial->IsInTutorial() && NetworkManager::Configs->Configs->TutorialType == kind;
}

} // namespace FirstGame
