/*
 * Adds experience within one level and refreshes its percentage.
 */
#include "messages/hub/Levels.h"

namespace common::nimbo {

void XpLevelInfo::AddXp(int xp)
{
    if (xp <= 0)
        return;
    // The 64-bit sum can't overflow before the cap: 90 plus 30 with MaxXp 100 stores 100.
    ClaimedXp = static_cast<int>(std::min<std::int64_t>(std::int64_t{ClaimedXp} + xp, MaxXp));
    const bool measurable = MaxXp > 0 && ClaimedXp > 0;
    Progress = measurable ? static_cast<int>(static_cast<float>(ClaimedXp) * 100 / static_cast<float>(MaxXp)) : 0;
}

} // namespace common::nimbo
