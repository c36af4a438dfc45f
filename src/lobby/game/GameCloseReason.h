#pragma once

// Why a game says that it has closed. A page sends these as numbers, and any other number means an error.
enum class GameCloseReason { Finished = 1, LeftAfterStart = 2, CannotGetBack = 3, NotStarted = 4, Silent = 5 };
