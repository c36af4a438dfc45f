#pragma once

// The prizes that fly into the header.

#include "shell/header/flyins/PrizeItem_VFX.h"

class Coin_PrizeItem_VFX : public PrizeItem_VFX {
    Q_OBJECT

public:
    Coin_PrizeItem_VFX();
};

class XP_PrizeItem_VFX : public PrizeItem_VFX {
    Q_OBJECT

public:
    XP_PrizeItem_VFX();
};
