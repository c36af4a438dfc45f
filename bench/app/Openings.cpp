#include "Samples.h"
#include "Tour.h"
#include "Watch.h"
#include "chat/invitations/ChatGameModeSelectionPanel.h"
#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "codec/Enum.h"
#include "lobby/game/GameController.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/leaderboard/StoredBoards.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Leaderboards.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Players.h"
#include "messages/hub/Profile.h"
#include "messages/hub/ShopConfiguration.h"
#include "people/groups/GroupList.h"
#include "people/groups/GroupsManager.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "people/profile/others/OthersProfilePanel.h"
#include "progression/events/digmap/Window_ZurEvent.h"
#include "progression/events/wheel/WheelOfFortuneManager.h"
#include "progression/events/wheel/WheelOfFortunePanel.h"
#include "shell/UI_Manager.h"
#include "shell/footer/ShopTabs.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/Stage.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <algorithm>

namespace bench {
namespace {

constexpr int PageGameId = 2;
constexpr int Reopenings = 2;
constexpr Seconds TimeOpen = 0.1s;
constexpr Seconds TimeClosed = 0.05s;
constexpr int ProfileAchievements = 100;
constexpr int ProfileGames = 20;
constexpr int BoardRows = 100;
constexpr int CosmeticItems = 100;
constexpr Seconds Settling = 1s;
constexpr int WindowRounds = 20;
constexpr Seconds GlanceOpen = 0.03s;
constexpr Seconds GlanceClosed = 0.02s;
constexpr Seconds ParentSettling = 0.3s;

struct Opening {
    QString name;
    std::function<void()> open;
    std::function<void()> close;
    std::function<bool()> canOpen = [] { return true; };
};

Opening OfWindow(WindowType type, const WindowArgs& args = {})
{
    return {wire::EnumName(type), [type, args] { UI_Manager::Instance->OpenWindow(type, args); },
            [type] { UI_Manager::Instance->CloseWindow(type); }};
}

// From the call to the end of the first frame, painting included: the main thread's processor time, and the wall
// clock's beside it, which also counts the main thread's waits for the threads and processes that it starts.
Routine Time(Opening opening)
{
    for (int round = 0; round <= Reopenings; ++round) {
        const Milliseconds start = ReadClock();
        const Milliseconds usedBefore = ReadClock(CLOCK_THREAD_CPUTIME_ID);
        opening.open();
        DrawFrame();
        const Milliseconds used = ReadClock(CLOCK_THREAD_CPUTIME_ID) - usedBefore;
        const Milliseconds taken = ReadClock() - start;
        const QByteArray name = opening.name.toUtf8();
        Report((round == 0 ? sample::FirstOpening : sample::LaterOpening) + name, used.count());
        Report((round == 0 ? sample::FirstOpeningWall : sample::LaterOpeningWall) + name, taken.count());

        co_await Wait(TimeOpen);
        opening.close();
        co_await Wait(TimeClosed);
    }
}

// The wheel of the stand-in's marathon, which is running.
Opening MarathonWheel()
{
    return OfWindow(WindowType::MarathonPanel, {NetworkManager::Marathons.At(0), false});
}

// A wheel of fortune, as the free spin makes one, and gone at once when it closes.
Opening WheelOfFortune()
{
    return {wire::EnumName(WindowType::WheelOfFortune),
            [] { WheelOfFortuneManager::instance->OpenWheelOfFortune(false); },
            [] {
                if (auto* wheel
                    = qobject_cast<WheelOfFortunePanel*>(UI_Manager::Instance->GetWindow(WindowType::WheelOfFortune)))
                    wheel->DisableObject();
            }};
}

// The gift event's window, as its card opens it while the event runs.
Opening GiftEventOpening()
{
    return OfWindow(WindowType::GiftEventMain, {false, 0});
}

// The shop as its footer tab opens it, which closes the lobby, and back to the lobby. Its name says what it lists.
Opening ShopTab()
{
    Opening shop = OfWindow(WindowType::Shop, {ShopTabs::COIN});
    const nimbo::GameConfigs& configs = *NetworkManager::Configs->Configs;
    shop.name = QString("Shop with %1 coin, %2 ticket, %3 VIP packs, %4 offers")
                    .arg(configs.PurchasePackages->CoinPacks.size())
                    .arg(configs.ExchangePackages->TicketPacks.size())
                    .arg(configs.PurchasePackages->VIPAccountPacks.size())
                    .arg(NetworkManager::ActiveUser->SpecialOffers.size());
    shop.close = [] {
        UI_Manager::Instance->CloseWindow(WindowType::Shop);
        UI_Manager::Instance->OpenWindow(WindowType::GameSelection);
    };
    return shop;
}

// The dig map as its card opens it, and then its collection with the record that the map was given.
Routine TimeDigMap()
{
    constexpr int EventId = 1;
    const Opening map = OfWindow(WindowType::ZurEventMain, WindowArgs{false, EventId});
    co_await Time(map);
    const auto* event = qobject_cast<Window_ZurEvent*>(UI_Manager::Instance->GetWindow(WindowType::ZurEventMain));
    if (!event)
        co_return;
    const Opening collection = OfWindow(WindowType::ZurCollectibles, WindowArgs{event->ThisEvent()});
    co_await Time(collection);
}

// Opened and closed once, as a player would look in.
Routine Visit(Opening opening)
{
    opening.open();
    co_await Wait(TimeOpen);
    opening.close();
    co_await Wait(TimeClosed);
}

// The free spin, from the tap on its start button to its end five seconds later: the main thread's processor time from
// each frame drawn to the next.
Routine SpinWheelOfFortune()
{
    WheelOfFortuneManager::instance->OpenWheelOfFortune(false);
    auto* wheel = qobject_cast<WheelOfFortunePanel*>(UI_Manager::Instance->GetWindow(WindowType::WheelOfFortune));
    if (!wheel)
        co_return;
    co_await Wait(TimeOpen);

    std::vector<double> frames;
    Milliseconds last = ReadClock(CLOCK_THREAD_CPUTIME_ID);
    const QObject counting;
    QObject::connect(&Stage::Instance->Window(), &QQuickWindow::frameSwapped, &counting, [&frames, &last] {
        const Milliseconds now = ReadClock(CLOCK_THREAD_CPUTIME_ID);
        frames.push_back((now - last).count());
        last = now;
    });
    wheel->StartClicked();
    while (wheel->property("spinning").toBool())
        co_await NextFrame();
    QObject::disconnect(&Stage::Instance->Window(), nullptr, &counting, nullptr);
    if (!frames.empty()) {
        std::ranges::sort(frames);
        Report(sample::WheelSpinFrame, frames[frames.size() / 2]);
        Report(sample::WheelSpinSlowestFrame, frames.back());
    }
    wheel->DisableObject();
    co_await Wait(TimeClosed);
}

Routine TimeWithPage(Opening opening)
{
    Report(sample::HasPage + opening.name.toUtf8(), 1);
    return Time(std::move(opening));
}

Routine FetchTableOptions(std::optional<nimbo::GetRoomCreationConfigRes>& options)
{
    Request(UI_Manager::Instance, NetworkManager::GetRoomCreationConfig, PageGameId)
        .Then([&options](const nimbo::GetRoomCreationConfigRes& reply) { options = reply; });
    while (!options)
        co_await NextFrame();
}

// Another player's profile at its fullest, as its reply comes: so many achievements, half of them unlocked, and a level
// in each of so many games.
nimbo::GetProfileRes FullProfile(int userId)
{
    nimbo::GetProfileRes profile;
    nimbo::ShortUserInfo card;
    card.ID = userId;
    card.Nickname = "Bench";
    card.IsVip = true;
    profile.UserInfo = card;
    profile.FriendshipState = int(nimbo::FriendshipState::Accepted);
    profile.Achievements = Records<nimbo::UserAchievement>::Empty();
    for (int index = 0; index < ProfileAchievements; ++index) {
        nimbo::UserAchievement achievement;
        achievement.ID = index + 1;
        achievement.LocalisedTitle = nimbo::LocaliseString{.Fa = QString("دستاورد %1").arg(index + 1),
                                                           .En = QString("Achievement %1").arg(index + 1)};
        achievement.IsUnlocked = index % 2 == 0;
        profile.Achievements.Edit().push_back(achievement);
    }
    profile.UserGamesLevel = Records<nimbo::GameLevelInfo>::Empty();
    for (int index = 0; index < ProfileGames; ++index) {
        nimbo::GameLevelInfo level;
        level.Level = index % 10 + 1;
        level.MaxLevel = 10;
        level.Progress = index * 5;
        level.PlayCount = 100 + index;
        profile.UserGamesLevel.Edit().push_back(level);
    }
    return profile;
}

// The configuration's active games, repeated until there are so many.
Records<nimbo::GameConfigs::GameConfig> ManyGames(const Records<nimbo::GameConfigs::GameConfig>& games)
{
    Records<nimbo::GameConfigs::GameConfig> many = Records<nimbo::GameConfigs::GameConfig>::Empty();
    while (std::ssize(many) < ProfileGames) {
        for (const auto& game : games)
            if (game->IsActive && std::ssize(many) < ProfileGames)
                many.Edit().push_back(game);
    }
    return many;
}

// The window opens and fills at once, as though its reply were there; the request that it sends is answered later.
Routine TimeFullProfile()
{
    const Record<nimbo::GetGameConfigsRes> configs = NetworkManager::Configs;
    NetworkManager::Configs.Edit().Configs.Edit().Games = ManyGames(configs->Configs->Games);
    const int userId = NetworkManager::ActiveUser->ID + 1;
    const Opening profile{
        QString("OthersProfile with %1 achievements and %2 games").arg(ProfileAchievements).arg(ProfileGames),
        [userId] {
            UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {userId});
            static_cast<OthersProfilePanel*>(UI_Manager::Instance->GetWindow(WindowType::OthersProfile))
                ->OnGetProfile(FullProfile(userId));
        },
        [] { UI_Manager::Instance->CloseWindow(WindowType::OthersProfile); }};
    co_await Time(profile);
    NetworkManager::Configs = configs;
}

// The leaderboard window on a weekly board of so many rows, kept from an earlier reply, so that it fills within the
// opening.
Routine TimeFullBoard(const Record<nimbo::GameConfigs::GameConfig>& game)
{
    const nimbo::GetLeaderboardReq board{
        .LeaderboardType = nimbo::LeaderboardType::Weekly, .GameID = game->ID, .RoomTypeID = game->RoomTypes.At(1)->ID};
    nimbo::GetLeaderboardRes reply{.MyRank = 1,
                                   .MyScore = 10 * BoardRows,
                                   .ExpireAt = DateTime::From(Clock::Instance->UtcNow()) + std::chrono::hours(1)};
    for (int rank = 1; rank <= BoardRows; ++rank) {
        nimbo::LeaderboardPlayerInfo row;
        row.ID = NetworkManager::ActiveUser->ID + rank;
        row.Nickname = QString("Player %1").arg(rank);
        row.Avatar = rank % 6;
        row.Rank = rank;
        row.Score = 10 * (BoardRows - rank + 1);
        reply.LeaderboardPlayersInfos.Edit().push_back(row);
    }
    StoredBoards::Save(board.StorageKey(), reply);
    Opening opening = OfWindow(WindowType::Leaderboard, {game, game->FirstRoomType()->ID, false});
    opening.name = QString("Leaderboard with %1 rows").arg(BoardRows);
    co_await Time(opening);
}

// The cosmetics window on a collection of so many items, drawn with the stand-in's pictures.
Routine TimeManyCosmetics()
{
    Opening opening = OfWindow(WindowType::GameCosmetics, {GameWithCosmetics(CosmeticItems)});
    opening.name = QString("GameCosmetics with %1 items").arg(CosmeticItems);
    co_await Time(opening);
}

} // namespace

void DrawFrame()
{
    QCoreApplication::sendPostedEvents();
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Stage::Instance->Window(), &update);
}

namespace {

// Windows that open only over another, which opens before them and closes after them, untimed: a friend chat's, the own
// profile's pages and its achievement's, and a group page's.
struct Over {
    QString name;
    std::function<Routine()> openParent;
    std::function<void()> closeParent;
    std::vector<WindowType> kinds;
    std::vector<Opening> windows;
};

ChatUiManager* OpenChat()
{
    return qobject_cast<ChatUiManager*>(UI_Manager::Instance->GetWindow(WindowType::ChatPanel));
}

Routine OpenFriendChat()
{
    constexpr int Friendship = 60'000;
    constexpr int FriendId = 61'000;
    ChatManager::instance->StartChatFromFriends(Friendship, FriendId, "Bench", 1, "Bench", {});
    co_await Wait(ParentSettling);
}

Routine OpenProfile()
{
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    co_await Wait(ParentSettling);
}

// The group page of the first group that the groups tab lists.
Routine OpenGroupPage()
{
    UI_Manager::Instance->OpenGroupsTab();
    for (int frame = 0; frame < 300 && GroupsManager::instance->groupItemsParent->Count() == 0; ++frame)
        co_await NextFrame();
    GroupsManager::instance->GroupClicked(0);
    co_await Wait(ParentSettling);
}

nimbo::UserAchievement AnAchievement()
{
    nimbo::UserAchievement achievement;
    achievement.ID = 1;
    achievement.Image = "first-win.svg";
    achievement.LocalisedTitle = nimbo::LocaliseString{.Fa = "دستاورد", .En = "Achievement"};
    achievement.RequiredAmount = 10;
    achievement.CurrentAmount = 10;
    achievement.Progress = 100;
    achievement.IsUnlocked = true;
    return achievement;
}

std::vector<Over> InnerWindows()
{
    std::vector<Over> all;
    Over chat{"ChatPanel", OpenFriendChat, [] { UI_Manager::Instance->CloseWindow(WindowType::ChatPanel); }};
    chat.kinds = {WindowType::ChatGameRequest, WindowType::ChatOptions, WindowType::ChatStickers,
                  WindowType::ChatModeSelection};
    chat.windows = {
        {wire::EnumName(WindowType::ChatGameRequest), [] { OpenChat()->SuggestGameClicked(); },
         [] { UI_Manager::Instance->CloseWindow(WindowType::ChatGameRequest); }},
        {wire::EnumName(WindowType::ChatOptions), [] { OpenChat()->OptionsClicked(); },
         [] { UI_Manager::Instance->CloseWindow(WindowType::ChatOptions); }},
        {wire::EnumName(WindowType::ChatStickers), [] { OpenChat()->EmojiButtonClicked(); },
         [] { UI_Manager::Instance->CloseWindow(WindowType::ChatStickers); }},
        {wire::EnumName(WindowType::ChatModeSelection),
         [] {
             const auto game = GameController::GetGameDataByGameId(PageGameId);
             OpenChat()->currentChatPanel->ChatGameModeSelection()->Open(game, game->PossibleCapacities.At(0));
         },
         [] { UI_Manager::Instance->CloseWindow(WindowType::ChatModeSelection); }},
    };
    for (Opening& opening : chat.windows)
        opening.canOpen = [] { return OpenChat() != nullptr; };
    all.push_back(std::move(chat));

    Over profile{"RegisterLogin", OpenProfile, [] { UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin); }};
    profile.kinds.assign(UI_RegisterLoginPanel::PageTypes.begin(), UI_RegisterLoginPanel::PageTypes.end());
    profile.kinds.insert(profile.kinds.end(), {WindowType::RegisterLogin, WindowType::ProfileAchievementDetail,
                                               WindowType::ProfileSelectHeadline});
    for (const WindowType page : UI_RegisterLoginPanel::PageTypes)
        profile.windows.push_back(OfWindow(page));
    profile.windows.push_back(
        OfWindow(WindowType::ProfileAchievementDetail, {Record<nimbo::UserAchievement>(AnAchievement())}));
    profile.windows.push_back(OfWindow(WindowType::ProfileSelectHeadline));
    all.push_back(std::move(profile));

    Over group{"GroupsSelected", OpenGroupPage, [] {
                   UI_Manager::Instance->CloseWindow(WindowType::GroupsSelected);
                   UI_Manager::Instance->CloseWindow(WindowType::Friends);
               }};
    group.kinds = {WindowType::GroupsSelected, WindowType::GroupsOptions, WindowType::GroupsAddRemove,
                   WindowType::GroupsEdit, WindowType::GroupRequests};
    for (const WindowType kind :
         {WindowType::GroupsOptions, WindowType::GroupsAddRemove, WindowType::GroupsEdit, WindowType::GroupRequests}) {
        Opening opening = OfWindow(kind);
        opening.canOpen = [] { return UI_Manager::Instance->IsWindowOpen(WindowType::GroupsSelected); };
        group.windows.push_back(std::move(opening));
    }
    all.push_back(std::move(group));
    return all;
}

// Every window that the main scene has made at start, but those timed elsewhere, and then those made on their first
// opening that need no more than their arguments.
Routine ListWindows(std::vector<Opening>& openings)
{
    const auto game = GameController::GetGameDataByGameId(PageGameId);
    std::optional<nimbo::GetRoomCreationConfigRes> tableOptions;
    co_await FetchTableOptions(tableOptions);

    // A window that is not listed here is opened without arguments.
    const std::map<WindowType, WindowArgs> arguments{
        {WindowType::ModeSelection, {100, game, nimbo::MatchMakingSource{}, 0}},
        {WindowType::CreateRoomConfigs, {game, *tableOptions}},
    };

    // The first to use a control of the kit pays for loading it, so the window that players open first goes first. The
    // people window has its own part, which leaves it made, and is a tab of the lobby that stays up when it closes.
    std::vector<WindowType> types{WindowType::ModeSelection};
    // The shop is timed below as its footer tab opens it, with the packs that the stand-in lists for that. Those that
    // open only over another window are opened over it, by OpenInnerWindows.
    std::vector<WindowType> elsewhere{WindowType::PublicWebViewPanel,
                                      WindowType::InGame,
                                      WindowType::Friends,
                                      WindowType::Shop,
                                      WindowType::NewsPanel,
                                      WindowType::SupportMessagesPanel,
                                      WindowType::MarathonPanel,
                                      WindowType::DailyMission,
                                      WindowType::VipPopup,
                                      WindowType::GiftCode,
                                      WindowType::WheelOfFortune,
                                      WindowType::GiftEventMain,
                                      WindowType::ZurEventMain,
                                      WindowType::ZurCollectibles,
                                      WindowType::GameCosmetics,
                                      WindowType::Leaderboard,
                                      WindowType::OthersProfile};
    for (const Over& over : InnerWindows())
        std::ranges::copy(over.kinds, std::back_inserter(elsewhere));
    for (const auto& enumerator : wire::Enumerators<WindowType>) {
        const auto type = static_cast<WindowType>(enumerator.value);
        if (type != types.front() && std::ranges::find(elsewhere, type) == elsewhere.end())
            types.push_back(type);
    }

    // Asked at each one's turn, as one may have been made or left open by those before.
    for (const WindowType type : types) {
        Opening opening = OfWindow(type, arguments.contains(type) ? arguments.at(type) : WindowArgs());
        opening.canOpen
            = [type] { return UI_Manager::Instance->HasWindow(type) && !UI_Manager::Instance->IsWindowOpen(type); };
        openings.push_back(std::move(opening));
    }
    // Made on their first opening, and so not among those above. The stand-in gives them their longest feeds.
    openings.push_back(OfWindow(WindowType::NewsPanel));
    openings.push_back(OfWindow(WindowType::SupportMessagesPanel));
    openings.push_back(MarathonWheel());
    openings.push_back(OfWindow(WindowType::DailyMission));
    openings.push_back(ShopTab());
    openings.push_back(OfWindow(WindowType::VipPopup));
    openings.push_back(OfWindow(WindowType::GiftCode));
    openings.push_back(WheelOfFortune());
    openings.push_back(GiftEventOpening());
}

// Each window opened, drawn and closed again, with a few frames between.
Routine GlanceAt(const std::vector<Opening>& openings)
{
    for (const Opening& opening : openings) {
        if (!opening.canOpen())
            continue;
        opening.open();
        DrawFrame();
        co_await Wait(GlanceOpen);
        opening.close();
        co_await Wait(GlanceClosed);
    }
}

} // namespace

Routine OpenWindows()
{
    std::vector<Opening> openings;
    co_await ListWindows(openings);
    for (const Opening& opening : openings) {
        if (opening.canOpen())
            co_await Time(opening);
    }
    co_await TimeDigMap();
    co_await TimeFullProfile();
    co_await TimeFullBoard(GameController::GetGameDataByGameId(PageGameId));
    co_await TimeManyCosmetics();
}

Routine OpenInnerWindows()
{
    for (const Over& over : InnerWindows()) {
        co_await over.openParent();
        for (const Opening& opening : over.windows) {
            if (opening.canOpen())
                co_await Time(opening);
        }
        over.closeParent();
        co_await Wait(TimeClosed);
    }
}

Routine ReopenWindows()
{
    std::vector<Opening> openings;
    co_await ListWindows(openings);
    // The dig map, and then its collection with the record that the map was given.
    constexpr int EventId = 1;
    openings.push_back(OfWindow(WindowType::ZurEventMain, WindowArgs{false, EventId}));
    openings.push_back(
        {wire::EnumName(WindowType::ZurCollectibles),
         [] {
             if (const auto* map
                 = qobject_cast<Window_ZurEvent*>(UI_Manager::Instance->GetWindow(WindowType::ZurEventMain)))
                 UI_Manager::Instance->OpenWindow(WindowType::ZurCollectibles, WindowArgs{map->ThisEvent()});
         },
         [] { UI_Manager::Instance->CloseWindow(WindowType::ZurCollectibles); }});

    const std::vector<Over> inner = InnerWindows();
    const auto round = [&openings, &inner]() -> Routine {
        co_await GlanceAt(openings);
        for (const Over& over : inner) {
            co_await over.openParent();
            co_await GlanceAt(over.windows);
            over.closeParent();
            co_await Wait(GlanceClosed);
        }
    };
    co_await round();
    co_await Wait(Settling);
    const double once = ResidentMiB();
    for (int count = 2; count <= WindowRounds; ++count)
        co_await round();
    co_await Wait(Settling);
    Report(sample::WindowsReopenedGrowth, ResidentMiB() - once);
}

Routine OpenWindowsWithPages()
{
    const QString url = NetworkManager::Configs->Configs->BazarPrivacyPolicyURL;
    const Opening panel = OfWindow(WindowType::PublicWebViewPanel, {url});
    co_await TimeWithPage(panel);

    // The tutorial's room needs no reply from the hub, so the game and its pop-up open within the call.
    const Opening match{"InGame with matchmaking",
                        [game = GameController::GetGameDataByGameId(PageGameId)] {
                            UI_GamePanel::instance->StartNewGame(game, game->FirstRoomType(), true, {}, 0, false);
                        },
                        [] { UI_InGamePanel::Instance->MatchmakingCanceled(); }};
    co_await TimeWithPage(match);
}

Routine TourShopAndEvents()
{
    const auto game = GameController::GetGameDataByGameId(PageGameId);
    co_await Visit(ShopTab());
    co_await Visit(WheelOfFortune());
    co_await Visit(OfWindow(WindowType::VipPopup));
    co_await Visit(OfWindow(WindowType::GiftCode));
    const Opening cosmetics = OfWindow(WindowType::GameCosmetics, {game});
    co_await Visit(cosmetics);
    // The collectibles take the event that the map was given.
    constexpr int EventId = 1;
    const WindowArgs mapArgs{false, EventId};
    UI_Manager::Instance->OpenWindow(WindowType::ZurEventMain, mapArgs);
    const auto* map = qobject_cast<Window_ZurEvent*>(UI_Manager::Instance->GetWindow(WindowType::ZurEventMain));
    co_await Wait(Settling);
    UI_Manager::Instance->CloseWindow(WindowType::ZurEventMain);
    co_await Wait(TimeClosed);
    if (map) {
        const Opening collectibles = OfWindow(WindowType::ZurCollectibles, WindowArgs{map->ThisEvent()});
        co_await Visit(collectibles);
    }
    co_await Wait(Settling);
    Report(sample::ShopAndEventsResident, ResidentMiB());

    co_await SpinWheelOfFortune();
}

} // namespace bench
