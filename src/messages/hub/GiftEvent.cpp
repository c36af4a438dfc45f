/*
 * Judges gift milestones by their position in the list and turns the received count into a bar
 * fill.
 */
#include "messages/hub/GiftEvent.h"

#include "messages/hub/ProgressBar.h"

namespace common::nimbo {

bool GetGiftMilestoneRes::IsReached(int index) const
{
    const auto milestone = Milestones.At(index);
    return milestone && ReceivedGiftCount >= milestone->RequiredAmount;
}

bool GetGiftMilestoneRes::HasUnclaimedBefore(int index) const
{
    for (int earlier = 0; earlier < index; ++earlier) {
        // IsReached has already ruled out a missing milestone, so the dereference holds.
        if (IsReached(earlier) && !Milestones.At(earlier)->Claimed)
            return true;
    }
    return false;
}

float GetGiftMilestoneRes::MilestoneBarFill() const
{
    const auto required = [this](int index) { return Milestones.At(index)->RequiredAmount; };
    // Marks go by position, not amount: with 10, 20, 50 and 100 required, 20 gifts meet the 0.5
    // mark.
    return FillAlong({{required(0), 0.25f}, {required(1), 0.5f}, {required(2), 0.75f}, {required(3), 1}},
                     ReceivedGiftCount);
}

} // namespace common::nimbo
