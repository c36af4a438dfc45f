/*
 * Holds one offer's reward, its label and its tap action, and hides the button once the offer is
 * claimed.
 */
#include "progression/events/freecoins/EachFreeCoinButton.h"

#include "ui/text/Texts.h"

void EachFreeCoinButton::SetButton(Record<nimbo::RewardInfo> reward, std::function<void()> onClaimButtonClicked)
{
    _reward = std::move(reward);
    coinsText = "+" + Texts::Number(_reward->Coin, LocalizationManager::English);
    claimRewardButton = std::move(onClaimButtonClicked);
    emit changed();
}

void EachFreeCoinButton::OnActivated()
{
    // Skips the label until SetButton has given a reward, and keeps the old one for a reward
    // without coins.
    if (_reward && _reward->Coin > 0) {
        coinsText = "+" + Texts::Number(_reward->Coin, LocalizationManager::English);
        emit changed();
    }
}

void EachFreeCoinButton::RefreshButtonState(bool claimed)
{
    SetActive(!claimed);
}

void EachFreeCoinButton::Clicked()
{
    if (claimRewardButton)
        claimRewardButton();
}
