#include "progression/events/digmap/DNA_PrizeItem_VFX.h"

#include "engine/Random.h"

DNA_PrizeItem_VFX::DNA_PrizeItem_VFX(QString icon, bool isShovel, QPointF from)
    : isShovel(isShovel)
    , m_icon(std::move(icon))
    , m_from(from)
{
}

void DNA_PrizeItem_VFX::Move(std::function<void()> arrived)
{
    m_arcHeight = Random::Instance->Range(_JumpPower2, _jumpPower1);
    m_flightSeconds = Random::Instance->Range(_cycleLength1, _cycleLength2);
    emit changed();
    StartRoutine(this, Fly(std::move(arrived)));
}

Routine DNA_PrizeItem_VFX::Fly(std::function<void()> arrived)
{
    co_await Wait(PunchTime);
    m_flying = true;
    emit changed();
    co_await Wait(Seconds(m_flightSeconds));
    m_reachedTarget = true;
    emit changed();
    if (arrived)
        arrived();
    co_await Wait(Lingering);
    Destroy();
}
