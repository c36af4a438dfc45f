/*
 * Picks the offer with the least time left, counts it down, and asks the hub for the offers again
 * when the count ends. The reply goes through the same setter that the lobby calls, so one path
 * fills the card in both cases. One flag is set when asking, and the other holds only while the
 * reply is being applied.
 */
#include "lobby/home/SpecialOfferCardInGameTab.h"

#include "engine/Log.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

SpecialOfferCardInGameTab::SpecialOfferCardInGameTab()
    : ViewObject(Layer::Embedded)
{
    SetActive(false);
}

void SpecialOfferCardInGameTab::OnCreated()
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, &SpecialOfferCardInGameTab::titleChanged);
}

void SpecialOfferCardInGameTab::SetSpecialOffers(const Records<nimbo::SpecialOffer>& offers)
{
    auto present = offers | std::views::filter([](const auto& offer) { return bool(offer); });
    // After a refresh the card is then left hidden, because it was removed before the hub was
    // asked. Null entries don't count as offers.
    if (present.empty())
        return;
    // On a tie the first wins: of 300, 120 and 120 seconds left, the first 120 is shown.
    m_offer = *std::ranges::min_element(present, {}, [](const auto& offer) { return offer->RemainTime; });
    emit titleChanged();
    SetActive(true);
    // An offer that is already over in the answer to an ended one asks for nothing more, or the card would ask in a
    // loop.
    const bool cameOver = m_answersEnded && m_offer->RemainTime <= 0;
    timerCountDown->StartTimer(
        Clock::Instance->UtcNow().addSecs(m_offer->RemainTime),
        [this, cameOver] {
            if (!cameOver)
                RefreshSpecialOffers();
        },
        CountDownFormat::TimeWithDay);
}

void SpecialOfferCardInGameTab::RefreshSpecialOffers()
{
    Log::Info("RefreshSpecialOffers");
    Remove();
    m_refreshing = true;
    Request(this, NetworkManager::GetSpecialOffers)
        .Then(std::bind_front(&SpecialOfferCardInGameTab::OnGetSpecialOffers, this));
}

void SpecialOfferCardInGameTab::OnGetSpecialOffers(const nimbo::GetSpecialOffersRes& res)
{
    Log::Info("OnGetSpecialOffers");
    m_answersEnded = std::exchange(m_refreshing, false);
    SetSpecialOffers(res.SpecialOffers);
    // Cleared again, so that offers which the lobby sets later may still ask when they are over.
    m_answersEnded = false;
}

void SpecialOfferCardInGameTab::Remove()
{
    timerCountDown->StopTimer();
    SetActive(false);
}

void SpecialOfferCardInGameTab::OpenShop()
{
    UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::OFFER);
}

QString SpecialOfferCardInGameTab::Title() const
{
    return UI_Manager::LocalisedString(m_offer->LocalisedTitle);
}
