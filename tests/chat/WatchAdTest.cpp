/*
 * Follows the offer to watch a video in exchange for writing in a public chat. The fixture has the
 * hub refuse the chat but offer the advert. A tap on the button then leads to a report on the
 * advert and, if the video was watched, to a request for the hub to open the chat. Only a positive
 * answer to that request makes the input usable.
 */
#include "appdriver/ChatFixture.h"
#include "chat/widgets/ChatWatchAdForPublicChatPanel.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "shell/adverts/RewardedAdvert.h"

namespace {

struct WatchAd : ChatWindowTest {
    // The base is told not to enter by itself, because the advert services and the hub's answer
    // have to be set before the main scene opens.
    explicit WatchAd(bool withAdverts = true)
        : ChatWindowTest(false)
    {
        if (!withAdverts)
            standIn.configs.Ad.Edit().Services.Edit().clear();
        standIn.publicGroupEntry = {.ChatIsEnabled = false, .AdWatchButton = true};
        EnterMainScene();
    }

    ChatUiManager& OpenRefusedPublicChat()
    {
        // Level 10 keeps the low-level notice from standing in the way of the advert button.
        NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit().Level = 10;
        ChatUiManager& window = Open(MakePanel(ChatType::GROUP, true, PublicChannel));
        window.RefreshChatIsNotAvailable();
        engine.Settle();
        return window;
    }
};

TEST_F(WatchAd, AWatchedVideoUnlocksThePublicChatAtOnce)
{
    hub.Answer<nimbo::VideoAdWatchedReq>(nimbo::VideoAdWatchedRes{.Result = true});
    ChatUiManager& window = OpenRefusedPublicChat();
    EXPECT_EQ(window.property("placeholder").toString(), Texts::Get("Chat_NeedVip"));
    EXPECT_FALSE(app.IsEnabled("chatInputField"));

    app.Tap("watchAdButton");
    app.Adverts().WatchToTheEnd();
    engine.Settle();
    auto* offer = window.property("watchAdToChatInPublicBox").value<ChatWatchAdForPublicChatPanel*>();
    // The offer may be gone by now. If it is still there, the end of the same advert is announced
    // a second time, and the counts below must stay at one request each.
    if (offer)
        offer->Advert().OnAdFinished(offer->Advert().CurrentAdvert(), true, "OM");
    engine.Settle();

    EXPECT_TRUE(app.Analytics().events.contains("Ad:PublicChat"));
    ASSERT_EQ(hub.Received<nimbo::AdWatchedReq>().size(), 1u);
    EXPECT_TRUE(hub.Received<nimbo::AdWatchedReq>()[0].Result);
    EXPECT_EQ(hub.Received<nimbo::VideoAdWatchedReq>().size(), 1u);
    EXPECT_TRUE(app.IsEnabled("chatInputField"));
    EXPECT_FALSE(app.Shows("watchAdButton"));
    EXPECT_EQ(window.property("placeholder").toString(), Texts::Get("Chat_Placeholder"));
}

struct WithoutAdverts : WatchAd {
    WithoutAdverts()
        : WatchAd(false)
    {
    }
};

TEST_F(WithoutAdverts, WithNoVideoReadyTheChatStaysLocked)
{
    ChatUiManager& window = OpenRefusedPublicChat();
    app.Tap("watchAdButton");
    engine.Advance(1s);

    EXPECT_EQ(app.TextOf("SnackbarItem"), Texts::Get("No_Ad"));
    ASSERT_EQ(hub.Received<nimbo::AdWatchedReq>().size(), 1u);
    // A missing video is still reported to the hub, as not watched, but no request to open the
    // chat may follow.
    EXPECT_FALSE(hub.Received<nimbo::AdWatchedReq>()[0].Result);
    EXPECT_TRUE(hub.Received<nimbo::VideoAdWatchedReq>().empty());
    EXPECT_FALSE(window.property("inputUsable").toBool());
}

TEST_F(WatchAd, ARefusalOfTheHubKeepsTheChatLocked)
{
    hub.Answer<nimbo::VideoAdWatchedReq>(nimbo::VideoAdWatchedRes{.Result = false});
    ChatUiManager& window = OpenRefusedPublicChat();
    app.Tap("watchAdButton");
    app.Adverts().WatchToTheEnd();
    engine.Advance(1s);

    // The video was watched, so it is the hub's refusal alone that brings this text and keeps the
    // input closed.
    EXPECT_EQ(app.TextOf("SnackbarItem"), Texts::Get("Server_Connection_Error"));
    EXPECT_FALSE(window.property("inputUsable").toBool());
}

} // namespace
