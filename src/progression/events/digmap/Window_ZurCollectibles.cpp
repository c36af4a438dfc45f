/*
 * Keeps a list of avatar rows and a fixed array of milestone items for the view, and carries out
 * milestone claims. The rows are fed through SetItems, while ShowWindow takes the record that the
 * milestones and claims use. A claim goes from ClaimMilestone through one request at a time to
 * OnClaimMilestone, which updates the item, pays the reward and has the event window fetch its
 * record again. ShowWindow must have run before the milestones or the collected count are read.
 */
#include "progression/events/digmap/Window_ZurCollectibles.h"

#include "engine/Log.h"
#include "messages/hub/Resources.h"
#include "progression/events/digmap/Window_ZurEvent.h"
#include "progression/events/digmap/ZurCollectibleItem.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

Window_ZurCollectibles::Window_ZurCollectibles()
    : UI_WindowBase(WindowType::ZurCollectibles, Layer::Pages)
{
}

void Window_ZurCollectibles::SetItems(const Record<nimbo::ZurEventInfo>& zurEvent)
{
    // The rows that there are show the avatars in their order, so that a record of as many leaves the list as it is.
    const auto count = std::ssize(zurEvent->Avatars);
    const bool resized = count != std::ssize(m_rows);
    while (std::ssize(m_rows) > count) {
        // The view may still hold the row until rowsChanged goes out below, so its deletion is
        // left to the event loop.
        m_rows.back()->deleteLater();
        m_rows.pop_back();
    }
    while (std::ssize(m_rows) < count)
        m_rows.push_back(new ZurCollectibleItem(this));
    for (int index = 0; index < count; ++index)
        m_rows[index]->Set(zurEvent->Avatars.At(index), zurEvent->ID);
    // Comes after the rows are set, so that the view never receives a row without its avatar. When
    // the count is unchanged, each row's own signals are enough.
    if (resized)
        emit rowsChanged();
}

QVariantList Window_ZurCollectibles::Rows() const
{
    QVariantList rows;
    for (ZurCollectibleItem* row : m_rows)
        rows << QVariant::fromValue(row);
    return rows;
}

void Window_ZurCollectibles::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    // DrawMilestones reads this record, so it has to be stored first.
    thisEvent = args.Get<Record<nimbo::ZurEventInfo>>(0);
    DrawMilestones();
}

void Window_ZurCollectibles::DrawMilestones()
{
    // An event of fewer than three milestones leaves the last places empty and offers no claim there.
    const int collected = thisEvent->CurrentCollectablesAmount;
    for (int index = 0; index < MilestoneCount; ++index) {
        // The items persist between showings, so a place without a milestone is reset below to
        // remove what an earlier event left there.
        const auto milestone = thisEvent->ZurAvatarMilestone.At(index);
        ZurMilestoneItem& item = ZurMilestoneItems[index];
        if (!milestone) {
            item = {};
            continue;
        }
        // With 7 pieces and milestones at 5, 10 and 15, only the first is reached; it offers its
        // claim unless it has been claimed already.
        const bool reached = collected >= milestone->RequiredAmount;
        item.present = true;
        item.required = milestone->RequiredAmount;
        item.coinReward = milestone->RewardInfo->Coin;
        item.shovelReward = milestone->RewardInfo->Shovel;
        item.claimBtn = reached && !milestone->Claimed;
        // A claimable milestone keeps the claimed mark as it was.
        if (!item.claimBtn)
            item.claimedObj = reached && milestone->Claimed;
    }
    // The fill is announced first as 0 and then at its value, so the view sees it rise from empty
    // at each showing, even when the value is the same as before.
    m_milestoneFill = 0;
    emit milestonesChanged();
    // Clamped so that the bar can neither run past its end nor fall below zero.
    m_milestoneFill = std::clamp(double(thisEvent->MilestoneBarFill()), 0.0, 1.0);
    emit milestonesChanged();
}

QVariantList Window_ZurCollectibles::Milestones() const
{
    QVariantList items;
    for (const ZurMilestoneItem& item : ZurMilestoneItems)
        items << QVariantMap{{"present", item.present},       {"required", item.required},
                             {"coinReward", item.coinReward}, {"shovelReward", item.shovelReward},
                             {"claimBtn", item.claimBtn},     {"claimedObj", item.claimedObj}};
    return items;
}

void Window_ZurCollectibles::ClaimMilestone(int index)
{
    // The range is tested before the array is read. A claim is offered only where the record has a
    // milestone, so the lookup of its ID below finds one. The last test stops a second claim while
    // one is out.
    if (index < 0 || index >= MilestoneCount || !ZurMilestoneItems[index].claimBtn || m_claiming)
        return;
    Log::Info("ClaimMilestone " + QString::number(index));
    // The answer does not say which milestone it belongs to as far as the handler reads it, so the
    // index is kept here; m_claiming keeps it from changing until the request ends.
    currentBtnId = index;
    m_claiming = true;
    Request(this, NetworkManager::ClaimAvatarMilestone, thisEvent->ID, thisEvent->ZurAvatarMilestone.At(index)->ID)
        .WithOverlay()
        .Finally([this] { m_claiming = false; })
        .Then([this](const nimbo::ClaimAvatarMilestoneRes& res) { OnClaimMilestone(res); });
}

void Window_ZurCollectibles::OnClaimMilestone(const nimbo::ClaimAvatarMilestoneRes& res)
{
    // A refused claim leaves the item as it was, so the player can try again.
    if (!res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
        return;
    }
    // The record held here still has the milestone as unclaimed, so the result is written to the
    // item itself.
    ZurMilestoneItems[currentBtnId].claimBtn = false;
    ZurMilestoneItems[currentBtnId].claimedObj = true;
    emit milestonesChanged();
    ResourceManager::instance->IncreaseReward(res.RewardInfo, 0, "League", "Reward", true);
    // Gives the event window a record that knows of the claim, which it passes on the next time it
    // opens this window.
    if (auto* event = qobject_cast<Window_ZurEvent*>(UI_Manager::Instance->GetWindow(WindowType::ZurEventMain)))
        event->RefreshZurEvent();
}

void Window_ZurCollectibles::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    // The base class handles the back step first; at the event's end the player is then taken home
    // instead of back to the finished map.
    if (completed) {
        Log::Info(">>>>>>>>>>>>>>>>>>>>> True");
        BackManager::instance->BackToHome();
    }
}
