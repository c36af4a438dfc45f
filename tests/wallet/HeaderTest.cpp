#include "HeaderFixture.h"
#include "shell/Ports.h"
#include "shell/windows/UI_WindowBase.h"
#include "ui/text/Texts.h"

using namespace nimbo;
using testing::ElementsAre;

namespace {

using Header = HeaderFixture;

// Takes the place of a window, and only notes that it was asked for.
class Probe : public UI_WindowBase {
public:
    Probe(WindowType type, std::function<void(const WindowArgs&)> onShown)
        : UI_WindowBase(type, Layer::Embedded)
        , m_onShown(std::move(onShown))
    {
    }

    void ShowWindow(const WindowArgs& args) override { m_onShown(args); }

private:
    std::function<void(const WindowArgs&)> m_onShown;
};

TEST_F(Header, ShowsThePlayerAndFollowsTheHubAfterAReconnect)
{
    Player().Nickname = "<b>Sara</b>";
    EnterInEnglish();
    EXPECT_EQ(app.TextOf("nicknameText"), "<b>Sara</b>");
    EXPECT_EQ(app.TextOf("registerRewardText"), "200");
    EXPECT_EQ(Coins(), "1,000");
    EXPECT_EQ(Tickets(), "10");
    EXPECT_EQ(app.TextOf("xpText"), "300/1,000");
    EXPECT_FALSE(app.Shows("vipBadge"));

    Player().Nickname = "Mina";
    Player().Resource = ResourceInfo{.Coin = 5, .Ticket = 6, .VIPAccountDuration = 3600};
    Player().CurrentXpLevel = Level(4, 7, 2000);
    Reconnect();

    EXPECT_EQ(app.TextOf("nicknameText"), "Mina");
    EXPECT_EQ(Coins(), "5");
    EXPECT_EQ(Tickets(), "6");
    EXPECT_EQ(app.TextOf("levelText"), "4");
    EXPECT_TRUE(app.Shows("vipBadge"));
}

TEST_F(Header, HasNoTicketsWhereTheAppHasNone)
{
    standIn.configs.TicketAvailablityInApp = false;
    EnterMainScene();

    EXPECT_TRUE(app.Shows("coinButton"));
    EXPECT_FALSE(app.Shows("ticketButton"));
}

TEST_F(Header, OffersRegistrationThenVipUnlessThereIsAHeadline)
{
    struct Case {
        bool verified;
        int vipSeconds;
        QString headline;
        QString shown;
    };
    EnterInEnglish();

    for (const auto& [verified, vipSeconds, headline, shown] : {
             Case{false, 60, "Champion", "registerButton"},
             Case{true, 60, "", ""},
             Case{true, 0, "", "VipIsDeactiveButton"},
             Case{true, 60, "Champion", "headlineHolder"},
             Case{true, 0, "Champion", "headlineHolder"},
         }) {
        LongerUserInfo& player = NetworkManager::ActiveUser.Edit();
        player.IsVerified = verified;
        player.Resource.Edit().VIPAccountDuration = vipSeconds;
        player.HeadlineAchievementID = 7;
        player.LocalisedHeadlineAchievementTitle = LocaliseString{"قهرمان", headline};
        Panel().RegisterCompeleted();

        for (const char* part : {"registerButton", "headlineHolder", "VipIsDeactiveButton"})
            EXPECT_EQ(app.Shows(part), shown == part) << part << " in the case of " << shown.toStdString();
    }

    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
    EXPECT_EQ(app.TextOf("headlineText"), "قهرمان");
    EXPECT_EQ(app.Property("headlineText", "color").value<QColor>(), QColor(242, 149, 16));
    EXPECT_EQ(Coins(), "۱٬۰۰۰");
}

TEST_F(Header, RefreshesOnlyTheChosenPartsAndTheShopsBadgesWithTheVipState)
{
    struct Badges : QObject, shell::VipBadges {
        void SetVipBadges() override { ++refreshes; }
        int refreshes = 0;
    } badges;
    EnterInEnglish();
    engine.Advance(0.1s);
    shell::vipBadges.Connect(&badges);
    NetworkManager::ActiveUser.Edit().Resource = ResourceInfo{.Coin = 5, .Ticket = 6};
    Wallet().SetPlayerXpLevel(Level(9, 0, 10));

    UI_Manager::Instance->UpdateAvatarAndResources(false, true, false, false, false);
    EXPECT_EQ(Coins(), "1,000");
    EXPECT_EQ(Tickets(), "6");
    EXPECT_EQ(app.TextOf("levelText"), "9");
    EXPECT_EQ(badges.refreshes, 0);

    UI_Manager::Instance->UpdateAvatarAndResources(false, false, false, true, false);
    EXPECT_EQ(badges.refreshes, 1);
}

TEST_F(Header, LeadsToTheProfileRegistrationTheShopAndVip)
{
    using enum WindowType;
    std::vector<WindowType> opened;
    std::vector<ShopTabs> tabs;
    EnterMainScene();
    for (const WindowType type : {RegisterLogin, ProfileRegPhone, Shop, VipPopup}) {
        auto* probe = UI_Manager::Instance->Create<Probe>(type, [&, type](const WindowArgs& args) {
            opened.push_back(type);
            if (type == Shop)
                tabs.push_back(args.Get<ShopTabs>(0));
        });
        probe->SetActive(false);
        UI_Manager::Instance->RemoveAndAddWindow(probe);
    }

    for (const char* button : {"avatarButton", "registerButton", "coinButton", "ticketButton"})
        app.Tap(button);
    NetworkManager::ActiveUser.Edit().IsVerified = true;
    Panel().RegisterCompeleted();
    app.Tap("VipIsDeactiveButton");

    EXPECT_THAT(opened, ElementsAre(RegisterLogin, RegisterLogin, ProfileRegPhone, Shop, Shop, VipPopup));
    EXPECT_THAT(tabs, ElementsAre(ShopTabs::COIN, ShopTabs::TICKET));
    EXPECT_THAT(app.Analytics().events.filter("Click:Profile"),
                ElementsAre("Click:Profile:Root", "Click:Profile:Coin", "Click:Profile:Ticket"));
}

TEST_F(Header, APriceIsNamedByItsCoinsBeforeItsTickets)
{
    EnterInEnglish();

    EXPECT_EQ(UI_Manager::GetCostInfoWord(Price(5, 5)), Texts::Get("Coin"));
    EXPECT_EQ(UI_Manager::GetCostInfoWord(Price(0, 5)), Texts::Get("Energy"));
    EXPECT_EQ(UI_Manager::GetCostInfoWord(nullptr), "");
}

} // namespace
