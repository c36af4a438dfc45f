/*
 * Fills the lobby card from one event record and keeps its shovel count in step with the wallet.
 * Set stores the event, starts the countdown and subscribes to shovel changes; each later change
 * updates the count first, then launches the flights if the event window is closed.
 */
#include "progression/events/digmap/ZurEventItemInMenu.h"

#include "progression/events/digmap/DNA_PrizeItem_VFX.h"
#include "progression/events/digmap/MapPanel.h"
#include "shell/UI_Manager.h"
#include "shell/sound/SoundManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"

ZurEventItemInMenu::ZurEventItemInMenu()
    : EventCard(std::nullopt)
    , m_flights(new PrizeFlights(this))
{
    connect(m_flights, &PrizeFlights::changed, this, &ZurEventItemInMenu::flightsChanged);
}

void ZurEventItemInMenu::Set(const Record<nimbo::ZurEventInfo>& zurEventInfo)
{
    thisEvent = zurEventInfo;
    SetEvent(thisEvent->ID, 0);
    // Any fraction of a second is cut off, so 4.9 s would count as 4 and hide the card, while 5 s
    // still shows it.
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(thisEvent->RemainTime).count();
    if (remaining < HiddenBelow) {
        // A hidden card leaves here, before the countdown and the wallet subscription are started.
        SetActive(false);
        return;
    }
    SetTimerObject(EventTimerType::MoreThanAnHour);
    StartEndCountdown(int(remaining), CountDownFormat::TimeWithDay, true);
    m_itemValue = NetworkManager::ActiveUser->Resource->Shovel;
    ResourceManager::instance->OnPlayerShovelChanged.Subscribe(this,
                                                               &ZurEventItemInMenu::Instance_OnPlayerShovelChanged);
    emit changed();
}

QString ZurEventItemInMenu::BannerImage() const
{
    return ZurEventPicture(thisEvent->BannerImage);
}

void ZurEventItemInMenu::OpenEvent()
{
    UI_Manager::Instance->OpenWindow(WindowType::ZurEventMain, {timeFinished, thisEvent->ID});
    SoundManager::PlayClickSfx();
}

void ZurEventItemInMenu::OnFinished()
{
    SetActive(false);
}

void ZurEventItemInMenu::Instance_OnPlayerShovelChanged(const ResourceChange& change)
{
    m_itemValue = change.finalValue;
    emit changed();
    if (UI_Manager::Instance->IsWindowOpen(WindowType::ZurEventMain))
        return;
    // A gain of 3 launches three flights; a loss or a zero change launches none, as the loop never
    // starts.
    for (int shovel = 0; shovel < change.addedValue; ++shovel)
        m_flights->Launch(QString(), true, QPointF(0.5, 0), [this] { ++m_shovelsArrived; });
}

QVariantList ZurEventItemInMenu::Flights() const
{
    return m_flights->List();
}
