/*
 * Gives each kind of prize its art, its landing target and its easing; the header panel must exist
 * before either is made.
 */
#include "shell/header/flyins/HeaderPrizes.h"

#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"

Coin_PrizeItem_VFX::Coin_PrizeItem_VFX()
    : PrizeItem_VFX("coin", UI_Manager::Instance->headerPanel->coins, QEasingCurve::InCubic)
{
}

XP_PrizeItem_VFX::XP_PrizeItem_VFX()
    : PrizeItem_VFX("xp", UI_Manager::Instance->headerPanel->headerXpLevel, QEasingCurve::InQuart)
{
}
