#include "progression/events/digmap/ZurSpotItem.h"

#include "engine/Log.h"
#include "messages/hub/Resources.h"
#include "progression/events/digmap/MapPanel.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

constexpr AudioClip DigSfx{"dig"};

} // namespace

ZurSpotItem::ZurSpotItem(QPointF place)
    : m_place(place)
{
}

void ZurSpotItem::Set(const Record<nimbo::ZurMapSpot>& zurMapSpot, const Record<nimbo::ZurEventInfo>& zurEvent,
                      const Record<nimbo::ZurMap>& mapItem, MapPanel* map)
{
    thisMapSpot = zurMapSpot;
    thisevent = zurEvent;
    currentMapItem = mapItem;
    currentMap = map;
    m_spotIcon = ZurEventPicture(currentMapItem->Theme->SpotIcon);
    m_digAnimation.Cancel();
    digVfx = false;
    m_reward = Reward::Unchanged;
    m_piecePicture.clear();
    m_rewardShown = thisMapSpot->IsDug();
    if (m_rewardShown)
        ShowReward(*thisevent->RewardUnder(*thisMapSpot));
    emit changed();
}

void ZurSpotItem::Clear()
{
    thisMapSpot = {};
    m_digAnimation.Cancel();
    digVfx = false;
    m_rewardShown = false;
    emit changed();
}

void ZurSpotItem::ShowReward(const nimbo::ZurMapRewards& reward)
{
    switch (reward.Prize()) {
    case nimbo::ZurPrize::Piece:
        m_reward = Reward::Piece;
        m_piecePicture = ZurEventPicture(reward.Collectable->Image);
        break;
    case nimbo::ZurPrize::Nothing:
        // A resource prize of neither coins nor shovels leaves the picture as it was.
        if (!reward.RewardInfo)
            m_reward = Reward::Empty;
        break;
    case nimbo::ZurPrize::Coins:
        m_reward = Reward::Coin;
        break;
    case nimbo::ZurPrize::Shovels:
        m_reward = Reward::Shovel;
        break;
    }
}

void ZurSpotItem::Dig()
{
    if (!DigEnabled() || !currentMap || currentMap->IsDigging())
        return;
    if (NetworkManager::ActiveUser->Resource->Shovel <= 0) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("no_shovel"));
        return;
    }
    // The overlay comes a moment later: until the reply, no other spot digs.
    if (!currentMap->StartDigRequest())
        return;
    Request(this, NetworkManager::DiggSpot, thisevent->ID, currentMapItem->ID, thisMapSpot->ID)
        .WithOverlay()
        .Finally([this] { currentMap->EndDigRequest(); })
        .OnNull([] { Log::Info(">>>>>>>>>>>>>> DiggSpotRes NULL"); })
        .Then([this](const nimbo::DiggSpotRes& res) { OnDiggSpot(res); });
}

void ZurSpotItem::OnDiggSpot(const nimbo::DiggSpotRes& res)
{
    if (!res.Result)
        return;
    ResourceManager::instance->DecreaseShovel(NetworkManager::ActiveUser->Resource->Shovel - 1);
    // The map closed while the dig was asked for: the server has paid it, so the prize is booked without the show.
    if (!IsActiveInHierarchy()) {
        BookPrize(*thisevent->RewardUnder(*thisMapSpot), res.UserShovels, false);
        return;
    }
    m_unbookedShovels = res.UserShovels;
    currentMap->SetDigging(true);
    m_digAnimation = StartRoutine(this, PlayDigAnimation());
    SoundManager::PlaySfx(DigSfx);
    StartRoutine(this, AfterDig([this, shovels = res.UserShovels] { Reveal(shovels); }));
}

Routine ZurSpotItem::PlayDigAnimation()
{
    digVfx = true;
    emit changed();
    co_await Wait(DigAnimationTime);
    digVfx = false;
    emit changed();
}

Routine ZurSpotItem::AfterDig(std::function<void()> finished)
{
    co_await Wait(DigTime);
    finished();
}

void ZurSpotItem::Reveal(int userShovels)
{
    m_unbookedShovels.reset();
    m_rewardShown = true;
    const Record<nimbo::ZurMapRewards> reward = thisevent->RewardUnder(*thisMapSpot);
    ShowReward(*reward);
    emit changed();

    if (reward->RewardInfo) {
        if (reward->RewardInfo->Coin <= 0 && reward->RewardInfo->Shovel > 0) {
            currentMap->ShovelsWon(*this);
            SoundManager::PlaySfx(SoundManager::coinSfx);
        }
        BookPrize(*reward, userShovels, true);
        currentMap->SetDigging(false);
    } else if (!reward->Collectable) {
        currentMap->SetDigging(false);
        BookPrize(*reward, userShovels, true);
    } else {
        Log::Info(">>>>>>>>>>>>>> " + m_piecePicture);
        // The map stays busy: it either ends or opens the event again.
        currentMap->PieceFound(*this, m_piecePicture);
        SoundManager::PlaySfx(SoundManager::achiv);
        BookPrize(*reward, userShovels, true);
    }
}

// A piece goes to no counter of the wallet: the next showing of the event brings it from the server.
void ZurSpotItem::BookPrize(const nimbo::ZurMapRewards& reward, int userShovels, bool animated)
{
    ResourceManager& wallet = *ResourceManager::instance;
    if (!reward.RewardInfo) {
        wallet.DecreaseShovel(userShovels);
        return;
    }
    Record<nimbo::RewardInfo> won;
    if (reward.RewardInfo->Coin > 0) {
        won.Edit().Coin = thisMapSpot->RewardValue;
        wallet.DecreaseShovel(userShovels);
    } else if (reward.RewardInfo->Shovel > 0) {
        // The shovels won go on top of the count lowered at the reply, whatever the reply said.
        won.Edit().Shovel = thisMapSpot->RewardValue;
    }
    wallet.IncreaseReward(won, 0, "League", "Reward", animated);
}

void ZurSpotItem::OnDeactivated()
{
    // The server has paid the dig already: a map closed before the reveal still books the prize, without the show.
    if (const auto shovels = std::exchange(m_unbookedShovels, std::nullopt))
        BookPrize(*thisevent->RewardUnder(*thisMapSpot), *shovels, false);
}
