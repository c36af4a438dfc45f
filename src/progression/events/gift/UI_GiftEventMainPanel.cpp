/*
 * Loads and shows the gift event's counts, milestones and list. ShowWindow takes the opening
 * arguments, fixes the event on the first showing and starts two separate loads, the board and the
 * milestones. A list load raises m_load through ClearList, and its handlers compare the value they
 * captured with the current one, so only the latest load fills m_rows. DrawMilestones turns a
 * milestone reply into the four places that QML shows and that ClaimBtnClicked checks; a paid
 * claim loads the milestones again. Friend rows write the gift stock back through
 * SetRemainedValue.
 */
#include "progression/events/gift/UI_GiftEventMainPanel.h"

#include "engine/Log.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/ProgressBar.h"
#include "progression/events/gift/GiftEventItemInMenu.h"
#include "progression/events/gift/GiftEventRows.h"
#include "progression/levels/XpLevelManager.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/ViewList.h"
#include "ui/text/Texts.h"

namespace {

constexpr Seconds LevelUpBoxDelay = 2.7s;

// Evenly from each mark to the next, from 0 at nothing received.
double FillAlong(const std::vector<nimbo::BarMark>& marks, int count)
{
    if (count <= 0)
        return 0;
    // Begins at no gifts and an empty bar. With marks of 10 at 0.25 and 20 at 0.5, 15 gifts give
    // 0.25 + 0.25 * 5 / 10 = 0.375.
    nimbo::BarMark passed{0, 0};
    for (const nimbo::BarMark& mark : marks) {
        // The divisor cannot be 0 in this branch: count is at least passed.required and below
        // mark.required.
        if (count < mark.required)
            return passed.fill
                   + (mark.fill - passed.fill) * (double(count) - passed.required) / (mark.required - passed.required);
        passed = mark;
    }
    return passed.fill;
}

} // namespace

UI_GiftEventMainPanel::UI_GiftEventMainPanel()
    : UI_WindowBase(WindowType::GiftEventMain, Layer::Pages)
{
}

void UI_GiftEventMainPanel::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    // Arguments are read by position. The received count serves until the milestone reply brings
    // the hub's own.
    finished = args.Get<bool>(0);
    receivedGiftCount = args.Get<int>(1);
    m_remainedValue = NetworkManager::ActiveUser->Resource->Gift;
    emit countsChanged();

    // The event, its texts and its pictures are those of the first showing.
    if (!showed) {
        // Has to be set before the loads below, which send the event's ID.
        thisEvent = NetworkManager::GiftEvens.At(0);
        showed = true;
        emit eventChanged();
    }

    ShowTab(1);
    GetGiftMilestone();
}

QString UI_GiftEventMainPanel::HeaderImage() const
{
    return GiftEventPicture(thisEvent->HeaderImageUrl);
}

QString UI_GiftEventMainPanel::PanelImage() const
{
    return GiftEventPicture(thisEvent->PanelImageUrl);
}

QString UI_GiftEventMainPanel::RemainedIcon() const
{
    return GiftEventPicture(thisEvent->ItemIconUrl);
}

QString UI_GiftEventMainPanel::ReceivedIcon() const
{
    return GiftEventPicture(thisEvent->ReceivedGiftIconUrl);
}

QString UI_GiftEventMainPanel::MilestoneImage() const
{
    return GiftEventPicture(thisEvent->MilestoneImageUrl);
}

void UI_GiftEventMainPanel::SetRemainedValue(int gifts)
{
    m_remainedValue = gifts;
    emit countsChanged();
}

void UI_GiftEventMainPanel::TabClicked(int id)
{
    // Without a TutorialManager the tab opens as usual. The check sits here and not in ShowTab, so
    // only taps are held back.
    if (id == 2 && TutorialManager::instance && TutorialManager::instance->IsInTutorial())
        return;
    ShowTab(id);
}

void UI_GiftEventMainPanel::ShowTab(int id)
{
    if (id == 2)
        GetFriends();
    else if (id == 1)
        GetLb();
    // Plays on opening as well, since ShowWindow selects its first tab through this method.
    SoundManager::PlayTabSfx();
}

void UI_GiftEventMainPanel::ClearList()
{
    // m_rows is emptied before the signal, so QML is not handed rows that are due for deletion.
    // deleteLater lets a row finish a handler that is still running.
    for (QObject* row : std::exchange(m_rows, {}))
        row->deleteLater();
    // If load 4 is under way when load 5 starts, the handlers that captured 4 no longer match and
    // do nothing.
    ++m_load;
    m_listLoading = true;
    emit listChanged();
}

QVariantList UI_GiftEventMainPanel::Rows() const
{
    QVariantList rows;
    rows.reserve(std::ssize(m_rows));
    for (QObject* row : m_rows)
        rows << QVariant::fromValue(row);
    return rows;
}

void UI_GiftEventMainPanel::GetLb()
{
    m_tab = 1;
    ClearList();
    noFriendsToAdd = false;
    // The handlers capture m_load after ClearList has raised it, so the value stands for this
    // load. Finally checks it too, or an older request would end the loading state of a newer
    // list.
    Request(this, NetworkManager::GetGiftLeaderboard, thisEvent->ID)
        .WithOverlay()
        .Finally([this, load = m_load] {
            if (load == m_load) {
                m_listLoading = false;
                emit listChanged();
            }
        })
        .Then([this, load = m_load](const nimbo::GetGiftLeaderboardRes& res) {
            if (load == m_load)
                onGetGiftLeaderboard(res);
        });
}

void UI_GiftEventMainPanel::onGetGiftLeaderboard(const nimbo::GetGiftLeaderboardRes& res)
{
    int index = 0;
    for (const auto& entry : res.LeaderboardPlayersInfos) {
        auto* row = new LeaderboardItemForEvent(this);
        row->Set(*entry, index++, finished, *entry);
        m_rows.push_back(row);
    }
    emit listChanged();
}

void UI_GiftEventMainPanel::GetFriends()
{
    m_tab = 2;
    ClearList();
    Request(this, NetworkManager::SendGetFriends)
        .WithOverlay()
        .Finally([this, load = m_load] {
            if (load == m_load) {
                m_listLoading = false;
                emit listChanged();
            }
        })
        .Then([this, load = m_load](const nimbo::GetFriendsRes& res) {
            if (load == m_load)
                OnGetFriendsForSendGift(res);
        });
}

void UI_GiftEventMainPanel::OnGetFriendsForSendGift(const nimbo::GetFriendsRes& res)
{
    Log::Info(QString("OnGetFriendsForSendGift: %1").arg(std::ssize(res.Friends)));
    // Speaks of the whole reply: if it holds only friendships that are not accepted, the list has
    // no rows and this is still false.
    noFriendsToAdd = res.Friends.empty();
    int index = 0;
    for (const auto& entry : res.Friends) {
        // The position counts every friendship of the reply, accepted or not.
        const int position = index++;
        // Skipped entries leave gaps in the positions: accepted, not accepted, accepted gives rows
        // at 0 and 2, both with the first holder picture.
        if (entry->FriendshipState != nimbo::FriendshipState::Accepted)
            continue;
        auto* row = new FriendsListItemForEvent(this);
        row->SetItem(*entry, position, this, res.MaxGiftToFriendPerDay, finished);
        m_rows.push_back(row);
    }
    emit listChanged();
}

void UI_GiftEventMainPanel::GetGiftMilestone()
{
    Request(this, NetworkManager::GetGiftMilestone, thisEvent->ID)
        .WithOverlay()
        .Then(std::bind_front(&UI_GiftEventMainPanel::onGetGiftMilestone, this));
}

void UI_GiftEventMainPanel::onGetGiftMilestone(const nimbo::GetGiftMilestoneRes& res)
{
    // Milestones and count are both stored before DrawMilestones, because IsReached compares the
    // two.
    thisMilestones = res.Milestones;
    receivedGiftCount = res.ReceivedGiftCount;
    emit countsChanged();
    DrawMilestones();
}

bool UI_GiftEventMainPanel::IsReached(int index) const
{
    // A place without a milestone counts as not reached, so callers may read the milestone after a
    // true result without a check of their own.
    const auto milestone = thisMilestones.At(index);
    return milestone && receivedGiftCount >= milestone->RequiredAmount;
}

void UI_GiftEventMainPanel::DrawMilestones()
{
    // The bar has four places; a reply with fewer milestones leaves the last places empty and fills the bar up to
    // the places that it has, and one with more shows its first four.
    std::vector<nimbo::BarMark> marks;
    for (int index = 0; index < MilestonePlaces; ++index) {
        Place& place = m_places[index];
        const auto milestone = thisMilestones.At(index);
        // A fresh Place also clears the amounts and claim flags that an earlier reply left.
        place = {.present = bool(milestone)};
        if (!milestone)
            continue;
        // The places lie evenly whatever the amounts: the first ends at 0.25, the fourth at 1. The
        // cast keeps this from being a whole-number division.
        marks.push_back({milestone->RequiredAmount, float(index + 1) / MilestonePlaces});
        place.reward = milestone->Reward->Coin;
        place.target = milestone->RequiredAmount;
        place.claimed = IsReached(index) && milestone->Claimed;
        place.claimable = IsReached(index) && !milestone->Claimed;
    }
    m_barFill = FillAlong(marks, receivedGiftCount);
    emit milestonesChanged();
}

QVariantList UI_GiftEventMainPanel::Milestones() const
{
    QVariantList places;
    for (const Place& place : m_places)
        places << QVariantMap{{"present", place.present},
                              {"reward", place.reward},
                              {"target", place.target},
                              {"claimable", place.claimable},
                              {"claimed", place.claimed}};
    return places;
}

void UI_GiftEventMainPanel::ClaimBtnClicked(int index)
{
    // A claimable place had a reached, unclaimed milestone when it was last drawn. m_claiming
    // holds off the other places too while one claim is under way.
    if (index < 0 || index >= MilestonePlaces || !m_places[index].claimable || m_claiming)
        return;
    // Milestones are claimed in order.
    for (int earlier = 0; earlier < index; ++earlier) {
        // With the first two places reached and unclaimed, a tap on the second gets this message
        // and sends nothing.
        if (IsReached(earlier) && !thisMilestones.At(earlier)->Claimed) {
            SnackbarManager::instance->NewSnackbar(Texts::Get("Get_previous_prize"));
            return;
        }
    }
    // Switched off ahead of the reply; the next DrawMilestones sets it again from the hub's
    // milestones.
    m_places[index].claimable = false;
    m_claiming = true;
    emit milestonesChanged();
    Request(this, NetworkManager::ClaimGiftMilestone, thisEvent->ID, thisMilestones.At(index)->ID)
        .WithOverlay()
        .Finally([this] { m_claiming = false; })
        .Then(std::bind_front(&UI_GiftEventMainPanel::onClaimGiftMilestone, this));
}

void UI_GiftEventMainPanel::onClaimGiftMilestone(const nimbo::ClaimGiftMilestoneRes& res)
{
    if (!res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Valid"));
        return;
    }
    ResourceManager::instance->IncreaseReward(res.Reward, 0, "League", "Reward");
    XpLevelManager::instance->CheckIfLevelUped(LevelUpBoxDelay);
    // A place is marked as claimed from the hub's milestones alone, so they are loaded again after
    // the payment.
    GetGiftMilestone();
}
