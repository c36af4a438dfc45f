#pragma once

#include "platform/adverts/SampleAdNetwork.h"
#include "ui/stage/ViewObject.h"

// Draws the sample network's advert over the whole app, as a real network's own screen would lie over it.
class SampleAdvert : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool offersReward READ OffersReward NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed)
    Q_PROPERTY(int length READ Length CONSTANT)

public:
    explicit SampleAdvert(platform::SampleAdNetwork& network);

    bool OffersReward() const { return m_network.OffersReward(); }
    int SecondsLeft() const { return m_network.SecondsLeft(); }
    int Length() const { return platform::SampleAdNetwork::LengthInSeconds; }

    Q_INVOKABLE void Close() { m_network.Close(); }

signals:
    void changed();

private:
    void OnActivated() override;
    void OnDeactivated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Refresh();

    platform::SampleAdNetwork& m_network;
};
