#pragma once

#include "lobby/game/GameController.h"

// Starts the game of a table at which the hub has seated the player, as its owner or as a guest. Of `table` it reads
// the game, the room, the players, the time left and the skin.
void EnterTable(NewGame table);
