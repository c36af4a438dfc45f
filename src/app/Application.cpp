/*
 * Puts the app together and starts it. The constructor fills the persistent object with services
 * that belong to no single scene, subscribes to the session's events, registers a builder for each
 * scene, and then loads the first one and shows the window. The builders are plain functions that
 * fill the root they are given, so a scene's contents are decided here and not in the scene
 * manager.
 */
#include "app/Application.h"

#include "app/MainScene.h"
#include "app/cdntest/BuildProbes.h"
#include "app/cdntest/TestCdnImages.h"
#include "app/loading/Initialize.h"
#include "chat/connection/ChatConnection.h"
#include "games/zelkor/ZelkorLogic.h"
#include "lobby/native/NativeGamesHolder.h"
#include "lobby/webpanel/SampleWebView.h"
#include "messages/Startup.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/SampleAdvert.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/push/FirebaseManager.h"
#include "shell/push/PushNotifManager.h"
#include "shell/reminders/LocalNotificationManager.h"
#include "shell/sound/GameSettingsManager.h"
#include "shell/sound/SoundManager.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/ErrorCatcher.h"

namespace {

constexpr std::uint16_t DefaultChatPort = 2020;

// The loading scene holds the network session and the start-up sequence, which also answers the
// session's prompts through sessionPrompts.
void BuildLoadingScene(SceneObject& root)
{
    root.Create<NetworkManager>();
    sessionPrompts.Connect(root.Create<Initialize>());
}

void AddAdvertsAndPush(SceneObject& persistent)
{
    // The manager is made at once, but its ad services are initialised only when the session
    // announces the adverts' configuration.
    SessionEvents::AdvertsConfigured.Subscribe(persistent.Create<AdManager>(), &AdManager::InitializeAdServices);
    // Instance may be null, and then no sample advert is made.
    if (auto* network = platform::SampleAdNetwork::Instance)
        persistent.Create<SampleAdvert>(*network);

    persistent.Create<FirebaseManager>();
    persistent.Create<PushNotifManager>();
}

void BuildCdnTestScene(SceneObject& root)
{
    root.Create<TestCdnImages>();
    root.Create<Cube>();
    root.Create<Preprocessor>();
}

// The image test is checked first, so it wins when both settings are on. With neither, the app
// begins at the loading scene.
QString FirstScene()
{
    if (platform::Settings::Instance->GetBool("TestCdnImages"))
        return TestCdnImages::SceneName;
    return platform::Settings::Instance->GetBool("PageTest") ? SampleWebView::SceneName : Scenes::Loading;
}

} // namespace

Application::Application()
{
    Startup::Initialize();
    m_scenes.Persistent().Create<ErrorCatcher>();
    m_scenes.Persistent().Create<GameAnalyticsManager>();
    AddAdvertsAndPush(m_scenes.Persistent());
    m_scenes.Persistent().Create<SoundManager>();
    m_scenes.Persistent().Create<GameSettingsManager>();
    m_scenes.Persistent().Create<LocalNotificationManager>();
    // The game's entry holds two templates of the same logic, made with 0 and 1.
    m_scenes.Persistent().Create<NativeGamesHolder>()->nativeGames
        = {{ZelkorLogic::GameId, {TemplateOf<ZelkorLogic>(0), TemplateOf<ZelkorLogic>(1)}}};

    // Until a configuration names the chat server, and for the instance that is made after it does.
    ChatConnection::SERVER_ADDRESS = platform::Settings::Instance->GetString("ChatServerAddress");
    // The port has a fixed default, while the address comes from the settings; the event below
    // replaces both together.
    ChatConnection::SERVER_PORT = DefaultChatPort;
    // Subscribed before the first scene is loaded, so that an address announced by that scene's
    // session finds its handler.
    SessionEvents::ChatAddressReceived.Subscribe(this, [](const ServerAddress& address) {
        ChatConnection::SERVER_ADDRESS = address.host;
        ChatConnection::SERVER_PORT = address.port;
    });

    // Analytics learns the player's segment and id only once the session has identified them; its
    // manager was made above, before this can fire.
    SessionEvents::PlayerIdentified.Subscribe(this, [](const QString& segment, int playerId) {
        GameAnalyticsManager::SetDimention1(segment);
        GameAnalyticsManager::SetCustomUserId(playerId);
    });

    // All four builders are registered before LoadScene, because FirstScene may name the loading
    // scene or either test scene, and the main scene is loaded later by name.
    m_scenes.AddScene(Scenes::Loading, BuildLoadingScene);
    m_scenes.AddScene(Scenes::Main, BuildMainScene);
    m_scenes.AddScene(TestCdnImages::SceneName, BuildCdnTestScene);
    m_scenes.AddScene(SampleWebView::SceneName, [](SceneObject& root) { root.Create<SampleWebView>(); });
    m_scenes.LoadScene(FirstScene());
    m_stage.Window().show();
}
