#include "app/Application.h"

#include "app/MainScene.h"
#include "app/loading/Initialize.h"
#include "messages/Startup.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/ErrorCatcher.h"

namespace {

constexpr QKeyCombination DropConnectionKey = Qt::CTRL | Qt::Key_D;

void BuildLoadingScene(SceneObject& root)
{
    root.Create<NetworkManager>();
    sessionPrompts.Connect(root.Create<Initialize>());
}

} // namespace

Application::Application()
{
    Startup::Initialize();
    m_scenes.Persistent().Create<ErrorCatcher>();
    m_scenes.Persistent().Create<GameAnalyticsManager>();

    SessionEvents::PlayerIdentified.Subscribe(this, [](const QString& segment, int playerId) {
        GameAnalyticsManager::SetDimention1(segment);
        GameAnalyticsManager::SetCustomUserId(playerId);
    });

    connect(&m_stage, &Stage::keyPressed, this, [](QKeyCombination key) {
        if (key == DropConnectionKey)
            NetworkManager::DropConnection();
    });

    m_scenes.AddScene(Scenes::Loading, BuildLoadingScene);
    m_scenes.AddScene(Scenes::Main, BuildMainScene);
    m_scenes.LoadScene(Scenes::Loading);
    m_stage.Window().show();
}
