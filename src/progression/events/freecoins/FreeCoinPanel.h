#pragma once

#include "engine/Publication.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/Players.h"
#include "progression/events/freecoins/EachFreeCoinButton.h"
#include "progression/events/freecoins/WatchAdButtonInFreeCoin.h"
#include "ui/stage/ViewObject.h"

namespace common::nimbo {
struct ClaimInstagramRewardRes;
struct ClaimTelegramRewardRes;
} // namespace common::nimbo

// The free-coins section of the shop: coins for inviting a friend, registering, following the app's Instagram page and
// joining its Telegram channel, and for rewarded adverts up to a limit in each period. Amounts, addresses and the
// limit come from the configuration; the offers already taken are hidden. The wheel of fortune's button lives here
// too, as wide as the offers shown beside it leave room for.
class FreeCoinPanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shop")
    Q_PROPERTY(EachFreeCoinButton* registerButton MEMBER registerButton CONSTANT)
    Q_PROPERTY(EachFreeCoinButton* instagramButton MEMBER instagramButton CONSTANT)
    Q_PROPERTY(EachFreeCoinButton* telegramButton MEMBER telegramButton CONSTANT)
    Q_PROPERTY(EachFreeCoinButton* inviteFriendButton MEMBER inviteFriendButton CONSTANT)
    Q_PROPERTY(WatchAdButtonInFreeCoin* watchAdButton MEMBER watchAdButton CONSTANT)
    Q_PROPERTY(ViewObject* wheelOfFortuneButton MEMBER wheelOfFortuneButton NOTIFY wheelChanged)
    Q_PROPERTY(bool fakeButton MEMBER fakeButton NOTIFY wheelChanged)
    Q_PROPERTY(bool wideWheelButton READ UseWideWheelButton NOTIFY buttonsRefreshed)

public:
    static inline FreeCoinPanel* instance = nullptr;

    FreeCoinPanel();

    void RefreshButtonsState();
    void SendClaimInstagramReward();
    void SendClaimTelegramReward();
    void OnClaimInstagramReward(const nimbo::ClaimInstagramRewardRes& res);
    void OnClaimTelegramReward(const nimbo::ClaimTelegramRewardRes& res);
    // Whether the wheel's button takes the whole row: it does when an even number of the register, Instagram and
    // Telegram offers are shown, which leaves no half row beside it.
    bool UseWideWheelButton() const;

    // The wheel of fortune's button, which is refreshed with the offers (buttonsRefreshed), and the filler that it
    // shows beside itself in its wide layout.
    void SetWheelOfFortuneButton(ViewObject* button);
    void SetFakeButtonShown(bool shown);

    EachFreeCoinButton* RegisterButton() const { return registerButton; }
    EachFreeCoinButton* InstagramButton() const { return instagramButton; }
    EachFreeCoinButton* TelegramButton() const { return telegramButton; }
    EachFreeCoinButton* InviteFriendButton() const { return inviteFriendButton; }
    WatchAdButtonInFreeCoin* WatchAdButton() const { return watchAdButton; }

signals:
    void buttonsRefreshed();
    void wheelChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;

private:
    void RegisterClicked();
    // Opens the page, and claims its reward a second later, under the loading overlay from now on.
    void OpenSocialPage(const QString& url, void (FreeCoinPanel::*sendClaim)());
    void ReleaseWaitingOverlay();
    void OnSocialClaimed(bool granted, bool nimbo::LongerUserInfo::*claimed,
                         const Record<nimbo::GameConfigs::SocialFreeCoinData>& page, const QString& itemId);

    EachFreeCoinButton* registerButton;
    EachFreeCoinButton* instagramButton;
    EachFreeCoinButton* telegramButton;
    EachFreeCoinButton* inviteFriendButton;
    WatchAdButtonInFreeCoin* watchAdButton;
    ViewObject* wheelOfFortuneButton = nullptr;
    bool fakeButton = false;
    bool m_holdsOverlay = false;
    Publication<FreeCoinPanel> m_publication{instance, this};
};
