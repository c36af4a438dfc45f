#pragma once

#include "engine/SceneManager.h"
#include "ui/stage/Stage.h"

// The whole app above the engine and the platform, which must outlive it. Making one starts it.
class Application : public QObject {
public:
    Application();

private:
    // In this order, so that the scenes and their views go before the stage does.
    Stage m_stage;
    SceneManager m_scenes;
};
