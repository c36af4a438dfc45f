/*
 * Turns a mission into what one row shows, and carries out its two ways on: the walk to the place
 * where it is played and the claim of its reward. A claim must first be admitted by the window,
 * then goes to the hub; the reply credits the reward or only reports it as received, and either
 * way the mission is marked claimed in the session's set. The helpers at the top take all they
 * need as arguments, so a reply can be handled without the row.
 */
#include "progression/events/missions/DailyMissionItem.h"

#include "lobby/game/GameController.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/tables/GamesTablesTab.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "progression/events/missions/SessionMissions.h"
#include "progression/events/missions/UI_DailyMission.h"
#include "progression/levels/XpLevelManager.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

#include <tuple>

namespace {

constexpr Seconds LevelBoxDelay = 2.7s;

using nimbo::AppSectionsEnum;

void GoTo(const nimbo::SectionInfo& action)
{
    // Only a quick match, a league and a marathon use the id; the other sections go by the name
    // alone.
    const int actionId = action.ID;
    BackManager::instance->BackToHome();
    UI_Manager& ui = *UI_Manager::Instance;
    UI_GamePanel* home = UI_GamePanel::instance;
    switch (action.Name) {
    case AppSectionsEnum::GamesTab:
        home->createdGamesTablesTab->GamesTabCLicked();
        home->ScrollToGames();
        break;
    case AppSectionsEnum::CustomGameTab:
        home->createdGamesTablesTab->TablesTabClicked();
        break;
    case AppSectionsEnum::FriendsTab:
        ui.OpenFriendsTab();
        break;
    case AppSectionsEnum::GroupsTab:
        ui.OpenGroupsTab();
        break;
    case AppSectionsEnum::ShopTab:
        ui.OnShopTabBtnClicked(ShopTabs::COIN);
        break;
    case AppSectionsEnum::QuickMatch:
        // A game that the catalogue lacks leaves the player in the lobby.
        if (const auto game = GameController::GetGameDataByGameId(actionId))
            home->OnAvailableGameClicked(game, nimbo::MatchMakingSource::QuickMatch, 0);
        break;
    case AppSectionsEnum::OpenLeague:
        home->events->OpenLeagueById(actionId);
        break;
    case AppSectionsEnum::OpenMarathon:
        home->events->OpenMarathonById(actionId);
        break;
    case AppSectionsEnum::Register:
        ui.headerPanel->RegClicked();
        break;
    default: // the lobby is the place
        break;
    }
}

void MarkClaimed(int missionId)
{
    // With no set in the session there is nothing to mark, and the call does nothing.
    if (auto& set = SessionMissions::Set())
        set.Edit().MarkClaimed(missionId);
}

// A refused claim counts as claimed already, and credits nothing.
void TakeClaimReply(const nimbo::MissionTask& mission, bool granted)
{
    if (granted) {
        ResourceManager::instance->IncreaseReward(mission.Reward, 0, "DailyMission", "Reward");
        // Comes after the reward has been added, so that the check sees the player's state with
        // this claim in it.
        XpLevelManager::instance->CheckIfLevelUped(LevelBoxDelay);
        MarkClaimed(mission.ID);
        // Mission 12, for example, is reported as DailyMission:12:1.
        GameAnalyticsManager::DesignEvent(QString("DailyMission:%1:1").arg(mission.ID));
    } else {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Already_Received"));
        MarkClaimed(mission.ID);
    }
}

} // namespace

// The window is the row's QObject parent, so it deletes any row still left when it goes, and the
// plain pointer to it holds for the row's whole life.
DailyMissionItem::DailyMissionItem(UI_DailyMission* window)
    : QObject(window)
    , m_window(window)
{
    // Both texts are composed on each read, so the signal alone is enough to bring them into the
    // new language.
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &DailyMissionItem::changed);
}

void DailyMissionItem::Set(const nimbo::MissionTask& task)
{
    // Gathers by value all that the view reads apart from the id, so that two calls can be
    // compared.
    const auto shown = [this] {
        return std::tuple(DescText(), m_icon, rewardText, coinIcon, xpIcon, FillerText(), filler, goBtn, claimBtn);
    };
    // Must be taken before the mission is stored, because the two texts are read from it; any
    // later and a changed title or count would go unnoticed.
    const auto before = shown();
    mission = task;
    id = task.ID;
    m_icon = SessionMissions::IconPath(task);

    // A row shows one reward, and coins go before XP: 50 coins with 20 XP shows 50 and the coin
    // icon. A reward with neither shows 0 and no icon.
    if (task.Reward->Coin > 0) {
        coinIcon = true;
        xpIcon = false;
        rewardText = task.Reward->Coin;
    } else if (task.Reward->XP > 0) {
        coinIcon = false;
        xpIcon = true;
        rewardText = task.Reward->XP;
    } else {
        coinIcon = false;
        xpIcon = false;
        rewardText = 0;
    }

    filler = task.BarFill();
    // At most one button is on: go while the mission is unfinished, claim once it is finished, and
    // neither after the claim.
    goBtn = !task.IsFinished();
    claimBtn = task.IsFinished() && !task.Claimed;
    // A row shown again with the same mission changes nothing in its view.
    if (shown() != before)
        emit changed();
}

QString DailyMissionItem::FillerText() const
{
    return Texts::Progress(mission.CurrentAmount, mission.RequiredAmount);
}

QString DailyMissionItem::DescText() const
{
    return UI_Manager::LocalisedString(mission.LocalisedTitle);
}

void DailyMissionItem::GoClicked()
{
    if (goBtn)
        GoTo(*mission.Action);
}

void DailyMissionItem::ClaimClicked()
{
    // The row's own flag is tested first, so the window is asked to start a claim only for a
    // mission that offers one. Each claim that it admits is closed by EndClaim below.
    if (!claimBtn || !m_window->StartClaim(id))
        return;
    // The window may replace its rows while the request is under way. The guarded pointer turns
    // null when this row is deleted, and the copies of the id, the mission and the window pointer
    // keep the callbacks from reaching into it.
    QPointer<DailyMissionItem> self(this);
    const int missionId = id;
    const nimbo::MissionTask claimed = mission;
    UI_DailyMission* window = m_window;
    Request(window, NetworkManager::ClaimDailyMission, missionId)
        .WithOverlay()
        .Finally([window, missionId] { window->EndClaim(missionId); })
        .Then([self, claimed](const nimbo::ClaimDailyMissionRes& res) {
            // The rows may have been built anew meanwhile: the claim is the mission's all the same.
            if (self)
                self->OnClaimDailyMission(res);
            else
                TakeClaimReply(claimed, res.Result);
        });
}

void DailyMissionItem::OnClaimDailyMission(const nimbo::ClaimDailyMissionRes& res)
{
    // The button goes whether the claim was granted or refused, as both replies leave the mission
    // claimed.
    claimBtn = false;
    emit changed();
    TakeClaimReply(mission, res.Result);
}

void DailyMissionItem::UpdateMissionsList() const
{
    MarkClaimed(mission.ID);
}
