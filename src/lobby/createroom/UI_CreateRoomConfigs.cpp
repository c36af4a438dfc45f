/*
 * Runs the form for a custom room, from the hub's limits to the table itself. ShowWindow stores
 * the game and its limits and resets the choices, and the Select and Step methods then change one
 * choice at a time and emit chosen. CreateCustomRoom checks the coins, makes sure that the game is
 * downloaded and sends the choices, and onCreateCustomRoom enters the table or shows an error.
 */
#include "lobby/createroom/UI_CreateRoomConfigs.h"

#include "lobby/game/UI_InGamePanel.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "lobby/tables/EnterTable.h"
#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

// Null for a VIP, who sets up tables for nothing.
Record<nimbo::CostInfo> CustomRoomFee()
{
    return ResourceManager::instance->IsVip() ? nullptr : NetworkManager::Configs->Configs->CustomRoom->Cost;
}

} // namespace

UI_CreateRoomConfigs::UI_CreateRoomConfigs()
    : UI_WindowBase(WindowType::CreateRoomConfigs, Layer::Pages)
{
}

void UI_CreateRoomConfigs::OnCreated()
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, &UI_CreateRoomConfigs::Redraw);
}

void UI_CreateRoomConfigs::ShowWindow(const WindowArgs& args)
{
    // The game and the limits must be stored first, because the starting choices below are read
    // from them, the capacity by way of Capacities().
    game = args.Get<Game>(0);
    configs = args.Get<nimbo::GetRoomCreationConfigRes>(1);
    selectedCapacity = Capacities().constFirst().toInt();
    selectedCost = configs.MinCost->Coin;
    selectedLevel = configs.MinLevel;
    selectedSkinId = configs.Skins.At(0)->ID;
    Redraw();
    UI_WindowBase::ShowWindow(args);
}

// Only announces, so a change of language renews the localised title and skin names and leaves the
// player's choices as they are.
void UI_CreateRoomConfigs::Redraw()
{
    emit filled();
    emit chosen();
}

QString UI_CreateRoomConfigs::TitleText() const
{
    return UI_Manager::LocalisedString(game->LocalisedName);
}

QVariantList UI_CreateRoomConfigs::Capacities() const
{
    // The list is never empty, which ShowWindow relies on when it takes the first entry. A game
    // without listed capacities and with a MaxCapacity of 4 gives just {4}.
    if (game->PossibleCapacities.empty())
        return {game->MaxCapacity};
    return {game->PossibleCapacities.begin(), game->PossibleCapacities.end()};
}

QVariantList UI_CreateRoomConfigs::Skins() const
{
    QVariantList skins;
    for (const auto& skin : configs.Skins) {
        skins.append(QVariantMap{{"id", skin->ID},
                                 {"name", UI_Manager::LocalisedString(skin->LocalisedName)},
                                 {"picture", nimbo::RoomSkinPath(*NetworkManager::Configs->Configs, *game, *skin)}});
    }
    return skins;
}

int UI_CreateRoomConfigs::CreateCost()
{
    return CustomRoomFee()->Coin;
}

QString UI_CreateRoomConfigs::RewardText() const
{
    return Texts::Decimal(configs.RewardMultiplyBy * selectedCost);
}

bool UI_CreateRoomConfigs::CanRaiseCost() const
{
    const int step = configs.CostStep->Coin;
    // With a highest cost of 100 and a step of 30, a cost of 90 may still rise to 120, and there
    // it stops. The step is tested for being positive before the subtraction, so that neither the
    // subtraction nor the later addition can overflow an int.
    return selectedCost < configs.MaxCost->Coin && step > 0 && selectedCost <= std::numeric_limits<int>::max() - step;
}

bool UI_CreateRoomConfigs::CanLowerCost() const
{
    return selectedCost > configs.MinCost->Coin;
}

void UI_CreateRoomConfigs::SelectCapacity(int seats)
{
    selectedCapacity = seats;
    emit chosen();
}

void UI_CreateRoomConfigs::StepCost(bool up)
{
    // The cost starts at the lowest one and moves by whole steps, so stepping down lands on the
    // lowest exactly: 50, 70, 90 and back to 50 with a step of 20.
    if (up ? CanRaiseCost() : CanLowerCost())
        selectedCost += up ? configs.CostStep->Coin : -configs.CostStep->Coin;
    emit chosen();
}

void UI_CreateRoomConfigs::StepLevel(bool up)
{
    if (up ? CanRaiseLevel() : CanLowerLevel())
        selectedLevel += up ? 1 : -1;
    emit chosen();
}

void UI_CreateRoomConfigs::SelectSkin(int id)
{
    selectedSkinId = id;
    emit chosen();
}

void UI_CreateRoomConfigs::CreateCustomRoom()
{
    const Record<nimbo::CostInfo> cost = nimbo::CostInfo{{.Coin = selectedCost}};
    if (!ResourceManager::instance->HasCoin(CustomRoomFee()) || !ResourceManager::instance->HasCoin(cost)) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Enough_Coin"));
        return;
    }

    // The download manager is handed this callable too, so the cost is captured by value: a
    // reference to the local would dangle in a call made after this method has returned.
    const auto create = [this, cost] {
        constexpr int NoGroup = 0;
        constexpr bool DontDecreaseCost = true;
        // A custom room is opened under the game's first room type, the same one whose download is
        // checked below.
        Request(this, NetworkManager::CreateCustomRoom, cost, selectedLevel, selectedSkinId,
                nimbo::GameMode::UserCreated, NoGroup, game->ID, game->FirstRoomType()->ID, selectedCapacity,
                DontDecreaseCost)
            .WithOverlay()
            .Then(std::bind_front(onCreateCustomRoom, game));
    };
    if (GamesDownloadManager::instance->IsGameDownloaded(game, game->FirstRoomType(), this, create))
        create();
}

// Static, with the game bound into the reply, so that the table entered is of the game that was
// asked for, even if the form has since been filled for another one.
void UI_CreateRoomConfigs::onCreateCustomRoom(const Game& game, const nimbo::CreateRoomRes& res)
{
    // An Ok without room info counts as a failure too, since there would be no table to enter.
    if (res.Error == nimbo::AddToRoomError::Ok && res.Info) {
        UI_Manager::Instance->CloseWindow(WindowType::CreateRoomConfigs);
        UI_Manager::Instance->CloseWindow(WindowType::CreateRoom);
        EnterTable({.gameConfig = game,
                    .roomInfo = res.Info,
                    .MatchmakingRemainTime = res.MatchmakingRemainTime,
                    .roomSkin = res.Info->Skin});
        // The entrance cost is taken when the match starts.
        if (const auto fee = CustomRoomFee())
            ResourceManager::instance->DecreaseCost(fee, "CustomRoom", "CustomRoomCost");
    } else {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
    }
    if (res.Info)
        UI_InGamePanel::Instance->closedRoomIDs.append(res.Info->RoomID);
}
