/*
 * Holds what the header's view shows, and the entry points through which the shell changes it. The
 * plain fields share the changed signal, so code that sets one must see that it is sent
 * afterwards. The coins, tickets and level are objects of their own, with their own signals.
 * Wallet events arrive at the private handlers, which take a change or an increment.
 */
#pragma once

#include "shell/header/BalanceBox.h"
#include "shell/header/HeaderXpLevel.h"
#include "ui/stage/ViewObject.h"

// Declaring the names is enough here, because the handlers take both by reference.
struct ResourceChange;
struct XpIncrement;

// The bar at the top of the main scene: who the player is and what they hold. The wallet's changes play out here.
class HeaderPanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(BalanceBox* coins READ Coins CONSTANT)
    Q_PROPERTY(BalanceBox* tickets READ Tickets CONSTANT)
    Q_PROPERTY(HeaderXpLevel* headerXpLevel READ XpLevel CONSTANT)
    Q_PROPERTY(ViewObject* missionsWidget READ MissionsWidget NOTIFY changed)
    Q_PROPERTY(int avatarId MEMBER m_avatarId NOTIFY changed)
    Q_PROPERTY(QString photoUrl MEMBER m_photoUrl NOTIFY changed)
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(QString headline MEMBER m_headline NOTIFY changed)
    Q_PROPERTY(bool headlineIsEarned MEMBER m_headlineIsEarned NOTIFY changed)
    Q_PROPERTY(Subtitle subtitle MEMBER m_subtitle NOTIFY changed)
    Q_PROPERTY(int registerReward MEMBER m_registerReward NOTIFY changed)
    Q_PROPERTY(bool vip MEMBER m_vip NOTIFY changed)
    Q_PROPERTY(bool showsTickets MEMBER m_showsTickets NOTIFY changed)
    Q_PROPERTY(bool showsImage MEMBER m_showsImage NOTIFY changed)
    Q_PROPERTY(bool hasNewAchievement MEMBER m_hasNewAchievement NOTIFY changed)

public:
    // What stands under the nickname.
    enum class Subtitle { None, RegisterOffer, Headline, VipOffer };
    // Makes the names usable from QML, where the subtitle property is read.
    Q_ENUM(Subtitle)

    HeaderPanel();

    // Refreshes the chosen parts, and always the subtitle.
    void UpdateAvatarAndResource(bool refreshCoins, bool refreshTickets, bool refreshAvatar, bool refreshVipState,
                                 bool refreshNickname, bool refreshXpAndLevel);
    // Also the handler for SessionEvents::PlayerRefreshed.
    void RefreshAll() { UpdateAvatarAndResource(true, true, true, true, true, true); }
    void RegisterCompeleted();
    void EnableOrDisableHeaderImage(bool enable);
    void ShowRedDotForNewAchievement(bool show);
    // The daily missions' button, an embedded view that takes the far end of the bar.
    void SetMissionsWidget(ViewObject* widget);

    // For a prize that has been credited and is still on its way to the header.
    void AnimateCoinText(int amount);
    void AnimateTicketText(int amount);

    template <class Vfx>
    void GenerateVfx(int count)
    {
        // A count of 0 or less makes nothing. The effects are created through the panel's parent,
        // not through the panel itself.
        for (int made = 0; made < count; ++made)
            Parent()->Create<Vfx>();
    }
    void GenerateCoinVfx(int addedValue);

    Q_INVOKABLE void RegClicked();
    Q_INVOKABLE void OnAvatarHolderBtnClicked();
    Q_INVOKABLE void OnCoinBtnClicked();
    Q_INVOKABLE void OnTicketBtnClicked();
    Q_INVOKABLE void OnVipOfferClicked();

    // The pointers are const and set in the constructor, which is what lets their properties be
    // CONSTANT. What they point to still changes.
    BalanceBox* const coins;
    BalanceBox* const tickets;
    HeaderXpLevel* const headerXpLevel;

signals:
    void changed();

private:
    void OnCreated() override;
    void OnStart() override;
    // Sends changed at its end, so a caller sets its own fields first and need not signal again.
    void RefreshSubtitle();

    BalanceBox* Coins() const { return coins; }
    BalanceBox* Tickets() const { return tickets; }
    HeaderXpLevel* XpLevel() const { return headerXpLevel; }
    ViewObject* MissionsWidget() const { return m_missionsWidget; }

    // WalletChanges.cpp
    void OnPlayerCoinChanged(const ResourceChange& change);
    void OnPlayerTicketChanged(const ResourceChange& change);
    void OnPlayerXpIncreased(const XpIncrement& increment);
    void PlayGain(const QString& art, int amount, double finalValue, std::function<void()> onComplete = {});
    void PlaySpend(BalanceBox* box, const ResourceChange& change);

    // Becomes null by itself when the widget is destroyed, but changed is not sent at that moment.
    QPointer<ViewObject> m_missionsWidget;
    int m_avatarId = 0;
    QString m_photoUrl;
    QString m_nickname;
    QString m_headline;
    bool m_headlineIsEarned = false;
    Subtitle m_subtitle = Subtitle::None;
    // Read from the configs once, in OnCreated, as m_showsTickets is. RefreshAll does not read
    // them again.
    int m_registerReward = 0;
    // The state at the last refresh that asked for it. The subtitle does not use this copy but
    // asks the wallet each time.
    bool m_vip = false;
    bool m_showsTickets = false;
    bool m_showsImage = false;
    // Starts from the session's ProfileRedDot and then follows ShowRedDotForNewAchievement.
    bool m_hasNewAchievement = false;
};
