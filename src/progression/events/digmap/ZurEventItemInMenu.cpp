#include "progression/events/digmap/ZurEventItemInMenu.h"

#include "progression/events/digmap/DNA_PrizeItem_VFX.h"
#include "progression/events/digmap/MapPanel.h"
#include "shell/UI_Manager.h"
#include "shell/sound/SoundManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"

ZurEventItemInMenu::ZurEventItemInMenu()
    : EventCard(std::nullopt)
{
}

void ZurEventItemInMenu::Set(const Record<nimbo::ZurEventInfo>& zurEventInfo)
{
    thisEvent = zurEventInfo;
    SetEvent(thisEvent->ID, 0);
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(thisEvent->RemainTime).count();
    if (remaining < HiddenBelow) {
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
    std::erase_if(m_flights, [](const auto& flight) { return !flight; });
    for (int shovel = 0; shovel < change.addedValue; ++shovel) {
        auto* prize = UI_Manager::Instance->Create<DNA_PrizeItem_VFX>(QString(), true, QPointF(0.5, 0));
        m_flights.emplace_back(prize);
        connect(prize, &QObject::destroyed, this, [this] { emit flightsChanged(); });
        prize->Move([card = QPointer(this)] {
            if (card) {
                ++card->m_shovelsArrived;
                emit card->flightsChanged();
            }
        });
    }
    emit flightsChanged();
}

QVariantList ZurEventItemInMenu::Flights() const
{
    QVariantList flights;
    for (const auto& flight : m_flights)
        if (flight && !flight->IsDestroyed())
            flights << QVariant::fromValue(flight.data());
    return flights;
}
