/*
 * Gives links and push actions to the shell and compares the steps that Destinations wrote down
 * with the expected path. The fixture fills the configuration, starts the app and only then
 * connects the destinations, after which Follow returns a text such as "home, Friends". Gift links
 * are judged by the toast, the coins, the dialog and the requests that reached the hub, since they
 * lead to no window of their own.
 */
#include "StartupFixture.h"
#include "messages/hub/Shop.h"

using namespace nimbo;

namespace {

struct Links : StartupFixture {
    Links()
    {
        using Game = GameConfigs::GameConfig;
        // Game 7 has a guide and a room type, game 0 has neither. The configuration is filled
        // before StartAndWait so that the start already finds it.
        standIn.configs.Games = {
            Game{.ID = 0, .NameEn = "Bare"},
            Game{
                .ID = 7, .NameEn = "Ludo", .TutorialURL = "guide.html", .RoomTypes = {GameConfigs::RoomType{.ID = 70}}},
        };
        standIn.configs.AssetManager.Edit().FAQPath = "https://example.org/faq";
        standIn.configs.AssetManager.Edit().TermsAndConditionsPath = "https://example.org/terms";
        StartAndWait();

        using enum WindowType;
        // Comes after the start, because AnswerFor needs UI_Manager::Instance and the main scene
        // connects ports of its own as it is made.
        destinations.ConnectPorts();
        destinations.AnswerFor({GameSelection, Friends, Shop, RegisterLogin, AddFriend, Leaderboard, PublicWebViewPanel,
                                SupportMessagesPanel, NewsPanel, DailyMission});
    }

    // The second of engine time lets steps that take several frames finish before they are read.
    // Reading empties the list, so one link's steps do not run into the next one's.
    QString Follow(const QString& link)
    {
        Shell().OpenLink(link);
        engine.Advance(1s);
        return destinations.TakeSteps();
    }
};

TEST_F(Links, LeadToTheirPlacesTheWayAPlayerWouldGo)
{
    // The left side follows "Internal::", the right side is the full path. Targets deep in the
    // settings pass through the windows above them: "ChangeEmail" gives home, RegisterLogin,
    // settings and then its own step. "news" and "4" reach the same panel, so a target may differ
    // in case or be a number.
    const std::pair<QString, QString> rows[] = {
        {"Home", "home"},
        {"FriendRequests", "friend requests"},
        {"GroupRequests", "group requests"},
        {"Support", "home, SupportMessagesPanel"},
        {"news", "home, NewsPanel"},
        {"4", "home, NewsPanel"},
        {"Friends", "home, Friends"},
        {"Groups", "home, Friends, groups tab"},
        {"InviteFriend", "invite"},
        {"AddFriend", "home, Friends, AddFriend"},
        {"NewGroup", "home, Friends, groups tab, new group"},
        {"ShopCoins", "home, Shop, tab 10"},
        {"ShopTickets", "home, Shop, tab 11"},
        {"ShopVip", "home, Shop, tab 13"},
        {"Profile", "home, RegisterLogin"},
        {"ProfileEdit", "home, RegisterLogin, edit"},
        {"Settings", "home, RegisterLogin, settings"},
        {"Register", "home, RegisterLogin, settings, register"},
        {"Login", "home, RegisterLogin, settings, login"},
        {"BlockedFriends", "home, RegisterLogin, settings, blocked"},
        {"ChangeEmail", "home, RegisterLogin, settings, e-mail"},
        {"giftcode", "home, RegisterLogin, settings, gift code"},
        {"GiftCode", "home, RegisterLogin, settings, gift code"},
        {"ChangePassword", "home, RegisterLogin, settings, password"},
        {"GiftEvent_1", "home, gift event"},
        {"DailyMission", "home, DailyMission"},
        {"QuickMatch_7_9", "home, play Ludo from QuickMatch 0"},
        {"Leaderboard_0", "home, Leaderboard"},
    };
    // The rows run in one app, so each link starts from whatever the row before it left open. The
    // target is printed on failure to tell the rows apart.
    for (const auto& [target, steps] : rows)
        EXPECT_EQ(Follow("Internal::" + target), steps) << qPrintable(target);
    // "GiftCode" only opens the place to enter a code; it is "Gift_" with a code that submits one.
    EXPECT_TRUE(hub.Received<SubmitGiftCodeReq>().empty());
}

TEST_F(Links, HandAGameToItsBoardAndItsGuide)
{
    EXPECT_EQ(Follow("Internal::Leaderboard_7"), "home, Leaderboard");
    // The board gets the game, then the ID of its room type, here 70, then a flag that is false
    // when the link comes from outside a game.
    EXPECT_EQ(destinations.lastArgs.Get<Record<GameConfigs::GameConfig>>(0)->NameEn, "Ludo");
    EXPECT_EQ(destinations.lastArgs.Find<int>(1), 70);
    EXPECT_EQ(destinations.lastArgs.Find<bool>(2), false);

    EXPECT_EQ(Follow("Internal::HowToPlay_7"), "home, PublicWebViewPanel");
    // The address is put together from the game's NameEn and TutorialURL: "Ludo" and "guide.html"
    // give "/assets/Ludo/guide.html".
    EXPECT_EQ(destinations.lastArgs.Get<QString>(0), standIn.web.Url("/assets/Ludo/guide.html"));
}

TEST_F(Links, OpenTheQuestionsAndTheTermsOverWhateverIsShowing)
{
    for (const QString page : {"faq", "terms"}) {
        // There is no "home" step here, unlike for most targets: the page opens without leaving
        // the current window.
        EXPECT_EQ(Follow("Internal::" + page), "PublicWebViewPanel");
        EXPECT_EQ(destinations.lastArgs.Get<QString>(0), "https://example.org/" + page);
    }
}

TEST_F(Links, ThatAreMalformedDoNothing)
{
    // The list covers a missing target, a prefix in the wrong case or unknown, a name or number
    // without a place, a game ID that is absent, not a number or not configured (8), and a gift
    // without its code. The prefix is matched by case, although "news" above shows that the target
    // is not.
    for (const QString link :
         {"", "Internal", "Internal::", "internal::News", "Other::News", "Internal::Nowhere", "Internal::24",
          "Internal::-1", "Internal::QuickMatch", "Internal::QuickMatch_x", "Internal::HowToPlay_",
          "Internal::Leaderboard_8", "Internal::Gift", "External::file:///etc/passwd"})
        EXPECT_EQ(Follow(link), "") << qPrintable(link);
    EXPECT_TRUE(hub.Received<SubmitGiftCodeReq>().empty());
    EXPECT_EQ(app.OpenedUrls(), QStringList());
}

TEST_F(Links, ToTheOutsideAreCutAtASecondSeparator)
{
    // The link is split at "::", so the address ends before the second one and "b" is dropped.
    EXPECT_EQ(Follow("External::https://example.org/a::b"), "");
    EXPECT_EQ(app.OpenedUrls(), QStringList{"https://example.org/a"});
}

TEST_F(Links, OfPushMessagesAreFollowedOnce)
{
    using enum PushNotifOnClickPlace;
    // The second value of the action, -5, shows up only in the two chats, which need an ID. 99 is
    // not a named place and leads nowhere.
    const std::pair<PushNotifOnClickPlace, QString> rows[] = {
        {FriendRequests, "friend requests"},         {FriendChat, "home, Friends, friend chat -5"},
        {GroupRequests, "group requests"},           {GroupChat, "group chat -5"},
        {SupportPanel, "SupportMessagesPanel"},      {NewsPanel, "NewsPanel"},
        {Friends, "home, Friends, friends' status"}, {PushNotifOnClickPlace(99), ""},
    };
    for (const auto& [place, steps] : rows) {
        UI_Manager::pushNotifAction = {place, -5};
        Shell().HandlePushNotifAction();
        EXPECT_EQ(destinations.TakeSteps(), steps);
        // The action is cleared even when its place is unknown, so a later call has nothing left
        // to follow.
        EXPECT_FALSE(UI_Manager::pushNotifAction);
    }
}

TEST_F(Links, WithARefusedGiftSayWhyAndCreditNothing)
{
    const int coins = Coins();
    Follow("Internal::Gift_LASTYEAR");
    EXPECT_EQ(Toast(), Texts::Get("Expired"));
    Follow("Internal::Gift_UNHEARD");
    EXPECT_EQ(Toast(), Texts::Get("Not_Valid"));

    // Each refusal still carries 9 coins, so code that credited the reward without looking at
    // Error would change the balance compared at the end.
    const auto refusal = [](GiftCodeError error) {
        return SubmitGiftCodeRes{.GiftCodeData = RewardInfo{{.Coin = 9}}, .Error = error};
    };
    // A null reply and a reply whose Error is set to Ok both end in the general "Error" text,
    // while the other two say that the code is not valid.
    const std::pair<Union<Message>, QString> rows[] = {
        {nullptr, "Error"},
        {refusal(GiftCodeError::MaxUseLimitReached), "Not_Valid"},
        {refusal(GiftCodeError::Ok), "Error"},
        {refusal(GiftCodeError::NotAvailable), "Not_Valid"},
    };
    for (const auto& [reply, key] : rows) {
        hub.Answer<SubmitGiftCodeReq>(reply);
        Follow("Internal::Gift_WELCOME");
        EXPECT_EQ(Toast(), Texts::Get(key));
    }
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
}

TEST_F(Links, WithAVipGiftSayHowLongItLasts)
{
    Follow("Internal::Gift_VIPWEEK");

    EXPECT_TRUE(ResourceManager::instance->IsVip());
    EXPECT_EQ(app.TextOf("DialogBox/titleText"), Texts::Get("Reward"));
    // The dialog writes the length in Persian digits: ۷ is 7 days.
    EXPECT_EQ(app.TextOf("DialogBox/contentText"), "اشتراک ویژهٔ ۷ روزه فعال شد!");
}

} // namespace
