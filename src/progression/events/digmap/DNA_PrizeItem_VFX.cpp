/*
 * Times the flight of a won prize and keeps the list of flights for a view. PrizeFlights::Launch
 * creates the prize and calls Move, which draws the random values and starts the Fly routine. Fly
 * then steps through the flags that the view follows, runs the arrival callback and destroys the
 * prize.
 */
#include "progression/events/digmap/DNA_PrizeItem_VFX.h"

#include "engine/Random.h"
#include "shell/UI_Manager.h"

DNA_PrizeItem_VFX::DNA_PrizeItem_VFX(QString icon, bool isShovel, QPointF from)
    : isShovel(isShovel)
    , m_icon(std::move(icon))
    , m_from(from)
{
}

void DNA_PrizeItem_VFX::Move(std::function<void()> arrived)
{
    // With the default bounds the height lies between -1 and 1, so the arc can also be negative.
    // Both values are drawn before the routine starts, because Fly waits for m_flightSeconds.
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

void PrizeFlights::Launch(const QString& icon, bool isShovel, QPointF from, std::function<void()> arrived)
{
    // Pointers to prizes that are gone turn null by themselves but keep their entries, which are
    // dropped here at the next launch.
    std::erase_if(m_flights, [](const auto& flight) { return !flight; });
    auto* prize = UI_Manager::Instance->Create<DNA_PrizeItem_VFX>(icon, isShovel, from);
    m_flights.emplace_back(prize);
    connect(prize, &QObject::destroyed, this, &PrizeFlights::changed);
    // The prize can outlive this holder, and the callback may reach into the holder's owner, so
    // neither runs once the holder is gone. The callback comes before the signal, so that a view
    // woken by it reads values already updated.
    prize->Move([flights = QPointer(this), arrived = std::move(arrived)] {
        if (!flights)
            return;
        if (arrived)
            arrived();
        emit flights->changed();
    });
    emit changed();
}

QVariantList PrizeFlights::List() const
{
    QVariantList flights;
    // A prize can be marked destroyed while its pointer is still set; such a prize is no longer
    // handed to the view.
    for (const auto& flight : m_flights)
        if (flight && !flight->IsDestroyed())
            flights << QVariant::fromValue(flight.data());
    return flights;
}
