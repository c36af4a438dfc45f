// What the shell offers every screen of the header and the wallet.

#include "messages/hub/Resources.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"
#include "ui/text/Texts.h"

void UI_Manager::UpdateAvatarAndResources(bool coins, bool tickets, bool avatar, bool vipState, bool nickname)
{
    // The panel redraws only the parts whose flags are set.
    headerPanel->UpdateAvatarAndResource(coins, tickets, avatar, vipState, nickname, true);
    // The badges are reached through their own port and not through the panel, so they need this
    // separate call whenever the VIP state changes.
    if (vipState)
        shell::vipBadges->SetVipBadges();
}

QString UI_Manager::GetCostInfoWord(const Record<common::nimbo::CostInfo>& costInfo)
{
    using enum common::nimbo::CostInfo::Currency;
    // None gives an empty word, so a free entry shows no currency. Whatever is neither None nor
    // Coin reads as "Energy".
    const auto currency = costInfo->Shown().currency;
    return currency == None ? QString() : Texts::Get(currency == Coin ? "Coin" : "Energy");
}
