#pragma once

#include "messages/hub/Shop.h"
#include "shell/time/CountDown.h"
#include "transport/hub/HubTypes.h"
#include "ui/stage/ViewObject.h"

// The lobby's card for the special offer that ends soonest. It is inactive while there is none.
class SpecialOfferCardInGameTab : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lobby")
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(CountDown* timerCountDown MEMBER timerCountDown CONSTANT)

public:
    SpecialOfferCardInGameTab();

    // An empty list changes nothing.
    void SetSpecialOffers(const Records<nimbo::SpecialOffer>& offers);
    // Takes the card away, and asks the hub what is on offer now.
    void RefreshSpecialOffers();
    void Remove();

    Q_INVOKABLE void OpenShop();

signals:
    void titleChanged();

private:
    void OnCreated() override;
    void OnGetSpecialOffers(const nimbo::GetSpecialOffersRes& res);
    QString Title() const;

    CountDown* const timerCountDown = new CountDown(this);
    Record<nimbo::SpecialOffer> m_offer;
    bool m_refreshing = false;   // the next offers answer an ended one
    bool m_answersEnded = false; // the offers being shown do
};
