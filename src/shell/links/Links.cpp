// How UI_Manager follows the links of pop-ups, news and support replies: "External::<url>" or "Internal::<target>".

#include "codec/Enum.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "platform/UrlOpener.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/gifts/GiftCodes.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"

namespace {

using Game = Record<nimbo::GameConfigs::GameConfig>;
using Argument = std::optional<QString>; // what follows the target's first underscore, up to the next

void OpenLeaderboard(const Game& game)
{
    UI_Manager::Instance->OpenWindow(WindowType::Leaderboard, {game, game->FirstRoomType()->ID, false});
}

void OpenGuide(const Game& game)
{
    const QStringList parts{NetworkManager::Configs->Configs->AssetManager->BaseURL, game->NameEn, game->TutorialURL};
    UI_Manager::Instance->OpenWindow(WindowType::PublicWebViewPanel, {parts.join('/')});
}

void StartQuickMatch(const Game& game)
{
    shell::lobbyLinks->OnAvailableGameClicked(game, nimbo::MatchMakingSource::QuickMatch, 0);
}

// A link that names no game of the catalogue leaves the player where they are.
template <void (*open)(const Game&)>
void WithGame(const Argument& gameId)
{
    bool isNumber = false;
    const Game game = NetworkManager::Configs->Configs->FindGame(gameId.value_or("").toInt(&isNumber));
    if (!isNumber || !game)
        return;
    BackManager::instance->BackToHome();
    open(game);
}

void OpenGiftEvent(const Argument&)
{
    BackManager::instance->BackToHome();
    shell::lobbyLinks->OpenGiftEvent();
}

void RedeemGift(const Argument& code)
{
    if (code)
        GiftCodes::Redeem(UI_Manager::Instance, *code);
}

void OpenDailyMissions(const Argument&)
{
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OpenWindow(WindowType::DailyMission);
}

struct Form {
    const char* prefix;
    void (*follow)(const Argument&);
};

// The first that fits holds, so "GiftEvent" must come before "Gift".
constexpr Form Forms[] = {
    {"Leaderboard", WithGame<OpenLeaderboard>},
    {"HowToPlay", WithGame<OpenGuide>},
    {"GiftEvent", OpenGiftEvent},
    {"Gift", RedeemGift},
    {"QuickMatch", WithGame<StartQuickMatch>},
    {"DailyMission", OpenDailyMissions},
};

std::optional<NewsOrMessageItemOnClickPlace> ParsePlace(const QString& target)
{
    bool isNumber = false;
    if (const int number = target.toInt(&isNumber); isNumber)
        return static_cast<NewsOrMessageItemOnClickPlace>(number);
    return wire::EnumFromName<NewsOrMessageItemOnClickPlace>(target, Qt::CaseInsensitive);
}

// A place's own name holds before a form that it begins with, as "GiftCode" begins with "Gift".
void FollowInternal(const QString& target)
{
    const auto form = std::ranges::find_if(Forms, [&](const Form& each) { return target.startsWith(each.prefix); });
    const bool namesPlace = wire::EnumFromName<NewsOrMessageItemOnClickPlace>(target, Qt::CaseInsensitive).has_value();
    if (form != std::end(Forms) && !namesPlace)
        form->follow(target.contains('_') ? Argument(target.section('_', 1, 1)) : std::nullopt);
    else if (const auto place = ParsePlace(target))
        UI_Manager::Instance->OpenPlace(*place);
}

} // namespace

void UI_Manager::OpenLink(const QString& link)
{
    const QStringList parts = link.split("::");
    if (parts.size() < 2)
        return;
    if (parts[0] == "Internal")
        FollowInternal(parts[1]);
    else if (parts[0] == "External")
        platform::UrlOpener::Instance->Open(parts[1]);
}
