#include "appdriver/AppTest.h"

#include "engine/SceneManager.h"
#include "transport/session/NetworkManager.h"

AppTest::AppTest(const standin::Options& options)
    : standIn(options)
{
    // It would take the taps on whatever it happened to fly over.
    standIn.configs.Cat.Edit().IsActive = false;
    app.settings = standIn.settings;
    engine.AllowPendingWork(&standIn, [this] { return standIn.web.HeldCount(); });
}

void AppTest::StartApp()
{
    app.Restart();
    engine.Settle();
}

void AppTest::EnterMainScene()
{
    StartApp();
    if (!engine.AdvanceUntil([this] { return IsInMainScene(); }))
        throw std::runtime_error("The app did not reach the main scene");
}

void AppTest::Reconnect()
{
    hub.DropConnections();
    // The loss has to be seen first. Otherwise the old connection would satisfy the second wait at
    // once.
    if (!engine.AdvanceUntil(std::not_fn(NetworkManager::IsConnected))
        || !engine.AdvanceUntil(NetworkManager::IsConnected))
        throw std::runtime_error("The app did not reconnect");
}

bool AppTest::IsInMainScene() const
{
    return SceneManager::Instance && SceneManager::Instance->ActiveSceneName() == Scenes::Main;
}

standin::Account& AppTest::Player()
{
    // The id can be had before the first start, so the account can be too.
    return standIn.accounts.OfDevice(app.DeviceId());
}
