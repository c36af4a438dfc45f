#pragma once

// What the shell needs of the layers above it.

#include "engine/Port.h"

namespace shell {

class GameScreen {
public:
    virtual ~GameScreen() = default;

    virtual bool IsGameOpen() const { return false; }
    virtual void ConfirmResignClicked() {}
    virtual void ShowOrHideWebview(bool /*show*/) {}
};

class TutorialState {
public:
    virtual ~TutorialState() = default;

    virtual bool IsInTutorial() const { return false; }
};

inline Port<GameScreen> gameScreen;
inline Port<TutorialState> tutorial;

} // namespace shell
