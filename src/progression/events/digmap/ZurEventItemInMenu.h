#pragma once

#include "messages/hub/ZurEvent.h"
#include "progression/events/EventCard.h"

class PrizeFlights;
struct ResourceChange;

// The dig-map event's card in the lobby's games list: its banner, the countdown to its end and the player's shovels.
// Shovels won while the event window is closed fly into its counter, one for each. An event under 5 s from its end
// has no card, and the card leaves the list as its time runs out.
class ZurEventItemInMenu : public EventCard {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lobby's event rows")
    Q_PROPERTY(QString bannerImage READ BannerImage NOTIFY changed)
    Q_PROPERTY(int itemValueText READ ItemValue NOTIFY changed)
    Q_PROPERTY(QVariantList flights READ Flights NOTIFY flightsChanged)
    Q_PROPERTY(int shovelsArrived MEMBER m_shovelsArrived NOTIFY flightsChanged)

public:
    static constexpr int HiddenBelow = 5; // seconds

    ZurEventItemInMenu();

    void Set(const Record<nimbo::ZurEventInfo>& zurEventInfo);
    void Instance_OnPlayerShovelChanged(const ResourceChange& change);

    QString BannerImage() const;
    int ItemValue() const { return m_itemValue; }
    QVariantList Flights() const;

signals:
    void flightsChanged();

protected:
    void OpenEvent() override;
    void OnFinished() override;
    bool AsksRanksAtItsEnd() const override { return false; }
    QString LogName() const override { return "ZurEventItemInMenu"; }

private:
    Record<nimbo::ZurEventInfo> thisEvent;
    int m_itemValue = 0;
    PrizeFlights* const m_flights;
    int m_shovelsArrived = 0;
};
