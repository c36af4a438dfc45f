#include "progression/events/freecoins/EachFreeCoinButton.h"

void EachFreeCoinButton::SetButton(Record<nimbo::RewardInfo> reward, std::function<void()> onClaimButtonClicked)
{
    _reward = std::move(reward);
    coinsText = "+" + QString::number(_reward->Coin);
    claimRewardButton = std::move(onClaimButtonClicked);
    emit changed();
}

void EachFreeCoinButton::OnActivated()
{
    if (_reward && _reward->Coin > 0) {
        coinsText = "+" + QString::number(_reward->Coin);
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
