// The steps that every new connection goes through: register, log in, check the version, authenticate, configure.
// A step that fails is not tried again until the connection drops.

#include "codec/Enum.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "platform/Device.h"
#include "transport/hub/ServerConnection.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/ErrorCatcher.h"

namespace {

constexpr Seconds LevelUpBoxDelay = 1s;

bool IsInMainScene()
{
    return SceneManager::Instance->ActiveSceneName() == Scenes::Main;
}

// During play the player is taken back to the loading scene. Anywhere else a prompt is enough.
void EnterMaintenance()
{
    if (IsInMainScene())
        SceneManager::Instance->LoadScene(Scenes::Loading);
    else
        sessionPrompts->AnnounceMaintenance("");
}

void LogAuthentication(const nimbo::LongerUserInfo& user)
{
    const platform::Device& device = *platform::Device::Instance;
    Log::Info(QString("OnAuthenticationSucceed Lang:%1 Shop: %2 Device: %3 Os: %4")
                  .arg(wire::EnumName(user.LangCode), user.IsShopVisible ? "True" : "False", device.Model(),
                       device.OperatingSystem()));
}

// An address that cannot be parsed is only logged, so the rest of the configuration still goes
// ahead.
void AnnounceChatAddress(const Text& text)
{
    if (const auto address = ServerAddress::Parse(text))
        SessionEvents::ChatAddressReceived.Raise(*address);
    else
        Log::Error(QString("The chat server's address \"%1\" is not a host and a port").arg(text));
}

void ConfigureAdverts()
{
    // A handler that throws must not stop OnConfigsReceived, which has yet to restart the pings
    // after this returns.
    try {
        SessionEvents::AdvertsConfigured.Raise();
    } catch (const std::exception& exception) {
        Log::Error(QString("initializeVideoServices Exception ") + exception.what());
    }
}

} // namespace

// For steps whose failure is only logged. No new status is reported, so the last one stays: after
// a failed login, CurrentServerState is still Login.
Callback<> NetworkManager::Logging(const QString& line)
{
    return {this, [line] { Log::Info(line); }};
}

// The start of the chain, run again for each new connection. Each step sends its request and then
// reports its status. The answer waits in the proxy's queue, so the status of the next step cannot
// overtake this one.
void NetworkManager::Connection_OnConnected()
{
    Log::Info("Connection_OnConnected");
    _connection->RegisterUser({this, &NetworkManager::OnRegisterSucceed}, Logging("OnRegisterFailed"));
    Report(ServerStatusMessage::Registering);
    SessionEvents::ConnectionOpened.Raise();
}

void NetworkManager::OnRegisterSucceed(std::int64_t userId, const Text& authenticationKey)
{
    Log::Info("OnRegisterSucceed");
    _connection->LoginUser(userId, authenticationKey, {this, [this](const auto&) { OnLoginSucceed(); }},
                           Logging("OnLoginFailed"));
    Report(ServerStatusMessage::Login);
}

void NetworkManager::OnLoginSucceed()
{
    Log::Info("OnOnLoginSucceed");
    _connection->VersionCheck({this, &NetworkManager::OnVersionCheckSucceed},
                              {this, &NetworkManager::OnVersionCheckFailed});
    Report(ServerStatusMessage::VersionChecking);
}

void NetworkManager::OnVersionCheckSucceed(const Record<nimbo::VersionCheckRes>& res)
{
    Log::Info("OnVersionCheckSucceed");
    // AllGood goes straight on to Authenticate. The two update results go on at once in the main
    // scene, and elsewhere only through the prompt's callback. Maintenance ends the chain, and a
    // value not listed here does nothing.
    switch (res->Result) {
    case nimbo::VersionCheckResults::AllGood:
        Report(ServerStatusMessage::AllGood);
        Authenticate();
        break;
    case nimbo::VersionCheckResults::NewerVersionAvailable:
        Report(ServerStatusMessage::NewerVersionAvailable);
        ShowUpdateDialogBox(false, res->UpdateURL);
        break;
    case nimbo::VersionCheckResults::ForceUpdate:
        Report(ServerStatusMessage::ForceUpdate);
        ShowUpdateDialogBox(true, res->UpdateURL);
        break;
    case nimbo::VersionCheckResults::UnderMaintenance:
        Report(ServerStatusMessage::IsUnderMaintenance);
        EnterMaintenance();
        break;
    }
}

void NetworkManager::OnVersionCheckFailed()
{
    Log::Info("OnVersionCheckFailed");
    Report(ServerStatusMessage::VersionCheckFailed);
}

// A reconnect during play is not held up, even by a forced update.
void NetworkManager::ShowUpdateDialogBox(bool isForce, const Text& url)
{
    if (IsInMainScene())
        Authenticate();
    else
        sessionPrompts->OfferUpdate(isForce, url, {this, &NetworkManager::Authenticate});
}

// Reached from an up-to-date version check, from a reconnect in the main scene, or from the update
// prompt.
void NetworkManager::Authenticate()
{
    _connection->AuthenticateUser(authHelper, {this, &NetworkManager::OnAuthenticationSucceed},
                                  {this, &NetworkManager::OnAuthenticationFailed});
}

void NetworkManager::OnAuthenticationSucceed(const Record<nimbo::AuthenticateRes>& res)
{
    // A null reply is logged and leaves the status alone, while a reply without a player reports a
    // failure. Both return before any session data is replaced.
    if (!res) {
        Log::Error("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX AuthenticateRes NULL");
        return;
    }
    if (!res->UserInfo) {
        OnAuthenticationFailed();
        return;
    }

    isConnected = true;
    // Raised while ActiveUser still holds the earlier player, or none at all. Handlers that need
    // the new one belong on PlayerIdentified or PlayerRefreshed, which come after the assignment
    // below.
    SessionEvents::Established.Raise();
    // WaitForAuthenticationRes polls this flag between addresses. Once it is set, no further
    // address is tried and the current one is saved for the next start.
    AuthenticationSucceed = true;
    LogAuthentication(*res->UserInfo);

    // Assigned before the rest, because the achievements, the advert time and the chat ban below
    // are read through ActiveUser.
    ActiveUser = res->UserInfo;
    Leagues = res->Leagues;
    Marathons = res->Marathons;
    GiftEvens = res->GiftEvents;
    ZurEvens = res->ZurEventInfo;
    InitialAchievements = ActiveUser->Achievements;
    InitialDailyMissions = res->DailyMissions;
    InitialDailyMissionsArrival = Clock::Instance->UtcNow();
    Report(ServerStatusMessage::Authenticated);
    GetConfig({this, &NetworkManager::OnConfigsReceived}, Logging("OnGetConfigsFailed"));

    invitedUsers = res->InvitedUsers;
    // The server sends the seconds left, which are kept as a point in time: 90 s received at
    // 12:00:00 gives 12:01:30, and needs no countdown.
    nextWatchAdTimeInFreeCoin = Clock::Instance->UtcNow().addSecs(ActiveUser->RemainingTimeToResetWatchAd);
    SessionEvents::PlayerIdentified.Raise(res->UserInfo->SegmentName, res->UserInfo->ID);
    ProfileRedDot = res->ProfileRedDot;
    SessionEvents::LevelCheckDue.Raise(LevelUpBoxDelay);
    RestartChatBanCountdown();
    // A reply without a pop-up leaves an earlier one in place.
    if (res->PopUp)
        popUp = res->PopUp;
    SessionEvents::PlayerRefreshed.Raise();
}

void NetworkManager::OnAuthenticationFailed()
{
    Report(ServerStatusMessage::AuthenticationFailed);
}

void NetworkManager::OnConfigsReceived(const Record<nimbo::GetGameConfigsRes>& res)
{
    Log::Info("OnConfigsReceived");
    // Stored before the report, so that a listener for ConfigsReceived can already read Configs.
    // The ping routine and the VIP perks read it too.
    Configs = res;
    Report(ServerStatusMessage::ConfigsReceived);

    const nimbo::GameConfigs& configs = *res->Configs;
    AnnounceChatAddress(configs.Chat->ServerAddress);
    if (ErrorCatcher::instance)
        ErrorCatcher::instance->MaxLogCount = configs.MaxLogCount;
    HandleSaveAndRecoverAccount(*configs.RecoveryInfo);
    ConfigureAdverts();

    // Configs arrive again after every reconnect. Without the cancel, the earlier routine would go
    // on pinging beside the new one.
    m_pings.Cancel();
    Log::Info(QString(">>>> Start PingServerIE %1").arg(configs.PingInterval));
    // An interval of 0 or less turns pinging off. PingServerIE relies on this check, as its
    // endless loop would otherwise have no pause.
    if (configs.PingInterval > 0)
        m_pings = StartRoutine(this, PingServerIE());
}

void NetworkManager::RestartChatBanCountdown()
{
    // The chat still has to hear of the end of a ban that ran out while the connection was down.
    const bool endedMeanwhile = m_chatBan.IsRunning() && ActiveUser->ChatBanDuration == 0;
    m_chatBan.Cancel();
    if (ActiveUser->ChatBanDuration > 0 || endedMeanwhile)
        m_chatBan = StartRoutine(this, DecreaseChatBanDurationIE());
}

Routine NetworkManager::DecreaseChatBanDurationIE()
{
    // The player is read afresh on each pass. A duration of 2 takes two waits, going to 1 and then
    // 0, after which writing is allowed again and the event is raised.
    while (ActiveUser->ChatBanDuration > 0) {
        co_await Wait(1s);
        // A sign-in may have replaced the player meanwhile, and -1 would ban that one for ever.
        if (ActiveUser->ChatBanDuration > 0)
            --ActiveUser.Edit().ChatBanDuration;
    }
    ActiveUser.Edit().CanSendMessage = true;
    OnChatBanEnded.Raise();
}

Routine NetworkManager::PingServerIE()
{
    // Ends only when m_pings is cancelled or the session goes. The wait comes first, so with an
    // interval of 20 the pings go out at about 20 s, 40 s and so on, whether or not the last was
    // answered.
    for (;;) {
        co_await Wait(Seconds(Configs->Configs->PingInterval));
        Log::Info(">>>> PingReq");
        PingServer({this, [](const auto&) { Log::Info(">>>> PingRes"); }});
    }
}
