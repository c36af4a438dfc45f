/*
 * Follows stickers, game cards and invitations through the running chat window, from a tap to the
 * request it sends and back to what the window then shows. Each test opens the same friend's chat
 * with OpenFriendChat, while pal acts as the friend's end of the channel. Purchases, new rooms and
 * joins are read from the hub's received requests, messages from pal, and history requests from
 * the chat server. Tests step the engine's clock, so countdowns are checked at chosen moments.
 */
#include "appdriver/ChatFixture.h"
#include "chat/connection/ChatConnection.h"
#include "chat/invitations/ChatGameMessageItem.h"
#include "chat/window/ChatUiManager.h"
#include "lobby/game/UI_InGamePanel.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "shell/UI_Manager.h"
#include "shell/wallet/ResourceManager.h"
#include "standin/ScriptedChatClient.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int FriendshipId = 1;
constexpr int FriendId = 41;
constexpr int PartyPack = 2; // 250 coins
constexpr int PartyPrice = 250;

// A friend's chat opened from the friends list, with the friend on the chat server too.
struct ChatGamesAndStickers : ChatFixture {
    // The channel that both the app's chat and pal use; it has to come from the same friendship id
    // that OpenFriendChat passes on.
    const int channel = ChatManager::GetFriendsChannelId(FriendshipId);

    // Returns void because ASSERT_TRUE needs that: on failure it returns from this helper, not
    // from the test that called it.
    void OpenFriendChat()
    {
        if (!IsInMainScene())
            EnterMainScene();
        // The chat signs in on its own connection, so being in the main scene does not yet mean
        // that it can be used.
        ASSERT_TRUE(engine.AdvanceUntil(SignedIn));
        pal.Join(channel, ShortUserInfo{.ID = FriendId, .Nickname = "Sara"});
        Chat().StartChatFromFriends(FriendshipId, FriendId, "Sara", 3, "Sara", nullptr);
        engine.Advance(1s);
    }

    // Plays the part of the game's page that loads before its first match.
    void FinishPreload()
    {
        Page().LoadGame();
        engine.Advance(1s);
    }

    // Built on the base's standIn, which therefore exists before it and outlives it.
    standin::ScriptedChatClient pal{standIn};
};

} // namespace

TEST_F(ChatGamesAndStickers, ALockedPackIsBoughtThenItsStickerGoesAsItsName)
{
    // 249 coins, one short of the price, and set before the app enters the main scene.
    Player().Resource.Edit().Coin = PartyPrice - 1;
    OpenFriendChat();
    TapAndWait("emojiButton");
    TapAndWait("toggle[2]");
    ASSERT_TRUE(app.Shows("lockPanel"));
    app.Tap("purchaseButton");
    EXPECT_TRUE(ShowsToast("Not_Enough_Coin"));
    // The app refuses by itself: no claim has reached the hub.
    EXPECT_THAT(hub.Received<ClaimStickerPackReq>(), IsEmpty());

    standIn.accounts.OfDevice(app.DeviceId()).Resource.Edit().Coin = 300;
    NetworkManager::ActiveUser.Edit().Resource.Edit().Coin = 300;
    app.Tap("purchaseButton");
    engine.Settle();
    ASSERT_EQ(hub.Received<ClaimStickerPackReq>().size(), 1);
    EXPECT_EQ(hub.Received<ClaimStickerPackReq>()[0].ID, PartyPack);
    EXPECT_FALSE(app.Shows("lockPanel"));
    // 300 - 250 leaves 50.
    EXPECT_EQ(Coins(), 300 - PartyPrice);
    EXPECT_THAT(app.Analytics().flows, Contains(QString("-%1 Coin Chat/StickerPack_Party").arg(PartyPrice)));

    // One tap on a sticker closes the sticker window and sends the message. The player sees it as
    // an image, while the friend receives only the text of its name.
    TapAndWait("stickerItemsParent/button[0]");
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::ChatStickers));
    EXPECT_TRUE(app.Shows("stickerImage"));
    EXPECT_THAT(pal.Texts(channel), ElementsAre(":smile:"));
}

TEST_F(ChatGamesAndStickers, AFriendsGameStartsFromOneCardAndItsInvitationGoesToTheFriend)
{
    const int fourInARow = 3;
    OpenFriendChat();
    TapAndWait("suggestGameButton");
    TapAndWait("selectGameButton[1]");
    // A plain name would tap the topmost of several cards, so the count is checked first.
    ASSERT_EQ(app.Count("cardButton"), 1);
    TapAndWait("cardButton");
    // Game 3 has a page to load unless a test makes it native, so the hub's requests are read only
    // after the preload.
    FinishPreload();

    const auto created = hub.Received<CreateRoomReq>();
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created[0].GameID, fourInARow);
    EXPECT_EQ(created[0].GameMode, GameMode::Friendly);
    EXPECT_EQ(created[0].GroupID, 0);
    EXPECT_EQ(created[0].Capacity, 2);
    EXPECT_THAT(app.Analytics().events, Contains("GameRequested:Friendly:FourInARow:0"));
    ASSERT_TRUE(engine.AdvanceUntil([&] { return !pal.Received(channel).empty(); }, 5s));
    // As gives a pointer that has to be checked before the room in it is read.
    const auto* invitation = pal.Received(channel).front().As<chat::GameMessageInfo>();
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->RoomInfo->GameID, fourInARow);

    // The player's own bubble of it, in the chat behind the game, counts nothing down.
    engine.Advance(2s);
    // The game now covers the chat, so the bubble is read from the window's message model and not
    // from the screen.
    ChatUiManager& window = *Chat().GetPanel(channel)->chatUiManager;
    const QStringList rows = Rows(window);
    // Exactly one such row also means that indexOf below finds it and cannot return -1.
    ASSERT_EQ(rows.count("invitation"), 1);
    const QModelIndex row = window.Messages()->index(int(rows.indexOf("invitation")));
    EXPECT_TRUE(window.Messages()->data(row, ChatMessageList::MineRole).toBool());
    // The variant yields null when it holds no such item, hence the check before the bubble is
    // used.
    const auto* bubble = window.Messages()->data(row, ChatMessageList::InvitationRole).value<ChatGameMessageItem*>();
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->ShowsCountdown());
    EXPECT_FALSE(app.Shows("countdownText"));
}

TEST_F(ChatGamesAndStickers, AnInvitationCountsDownJoinsOnceAndAFailedJoinNeverReturns)
{
    // A game without a page to load first, so that both taps reach the join.
    for (auto& game : standIn.configs.Games.Edit()) {
        // Done before OpenFriendChat, so the app enters the main scene with the changed game.
        if (game->ID == 3)
            game.Edit().Platform = Platforms::Native;
    }
    OpenFriendChat();
    GameRoomInfo room{.RoomID = 999, .Capacity = 2, .GameID = 3, .RoomTypeID = 0};
    pal.SendInvitation(channel, room);
    engine.Advance(0.5s);
    ASSERT_TRUE(app.Shows("joinOrResumeGameButton"));
    // The checks fit a life of 90 seconds, rounded up: after 0.5 seconds 89.5 remain and show as
    // 01:30, and after 1.5 seconds 88.5 remain and show as 01:29.
    EXPECT_EQ(app.TextOf("countdownText"), Texts::Digits("01:30"));
    engine.Advance(1s);
    EXPECT_EQ(app.TextOf("countdownText"), Texts::Digits("01:29"));

    // Keeps the hub's answer back, so that the second tap falls while the first join is still
    // under way. Without this the first could be over by then, and the count of one would say
    // nothing about double taps.
    hub.Hold<JoinToOpenRoomReq>();
    app.Tap("joinOrResumeGameButton");
    app.Tap("joinOrResumeGameButton");
    engine.Settle();
    EXPECT_EQ(hub.Received<JoinToOpenRoomReq>().size(), 1);
    hub.Release<JoinToOpenRoomReq>();
    engine.Settle();
    EXPECT_FALSE(app.Shows("joinOrResumeGameButton"));
    EXPECT_TRUE(ShowsToast(""));
    // The failed room is remembered by its id, apart from the bubble that showed it.
    EXPECT_THAT(UI_InGamePanel::Instance->closedRoomIDs, Contains(999));

    // This invitation is never tapped, so it ends by time alone: the button is still there after
    // 89 seconds and gone after 90.5.
    pal.SendInvitation(channel, GameRoomInfo{.RoomID = 1000, .Capacity = 2, .GameID = 3, .RoomTypeID = 0});
    engine.Advance(89s);
    EXPECT_TRUE(app.Shows("joinOrResumeGameButton"));
    engine.Advance(1.5s);
    EXPECT_FALSE(app.Shows("joinOrResumeGameButton"));
    // Running out is handled in the app; the chat server is not asked to remove the message.
    EXPECT_THAT(standIn.chat.Received<chat::RemoveGameMessageReq>(), IsEmpty());

    // Neither comes back with the channel's history.
    app.PressBack();
    engine.Advance(1s);
    Chat().StartChatFromFriends(FriendshipId, FriendId, "Sara", 3, "Sara", nullptr);
    engine.Advance(1s);
    // A second history request proves that the chat was loaded again, so the missing button is not
    // just an empty window.
    EXPECT_GE(standIn.chat.Received<chat::GetChannelHistoryReq>().size(), 2);
    EXPECT_FALSE(app.Shows("joinOrResumeGameButton"));
}

TEST_F(ChatGamesAndStickers, AJoinWaitingForTheGamesPageSurvivesAHistoryThatReplacesItsBubble)
{
    OpenFriendChat();
    pal.SendInvitation(channel, GameRoomInfo{.RoomID = 999, .Capacity = 2, .GameID = 3, .RoomTypeID = 0});
    engine.Advance(0.5s);
    TapAndWait("joinOrResumeGameButton");
    ASSERT_TRUE(hub.Received<JoinToOpenRoomReq>().empty()) << "the game's page loads first";

    // Asks for the history while the join still waits for the page, so the bubble that was tapped
    // is replaced before the join can go out.
    Chat().GetPanel(channel)->SendGetChatHistory();
    engine.Advance(1s);
    FinishPreload();
    // One request: the wait outlives the bubble, and the new bubble does not start a second join.
    EXPECT_EQ(hub.Received<JoinToOpenRoomReq>().size(), 1);
}

TEST_F(ChatGamesAndStickers, AFailedJoinWithNoGameScreenAroundStillTakesTheInvitationAway)
{
    for (auto& game : standIn.configs.Games.Edit()) {
        if (game->ID == 3)
            game.Edit().Platform = Platforms::Native;
    }
    OpenFriendChat();
    pal.SendInvitation(channel, GameRoomInfo{.RoomID = 999, .Capacity = 2, .GameID = 3, .RoomTypeID = 0});
    engine.Advance(0.5s);
    ASSERT_TRUE(app.Shows("joinOrResumeGameButton"));

    // Takes the game screen away only while the join fails. No ASSERT may stand before the pointer
    // is put back, since its early return would leave the rest of the app, teardown included, with
    // a null Instance.
    UI_InGamePanel* const gameScreen = std::exchange(UI_InGamePanel::Instance, nullptr);
    app.Tap("joinOrResumeGameButton");
    engine.Settle();
    UI_InGamePanel::Instance = gameScreen;
    EXPECT_EQ(hub.Received<JoinToOpenRoomReq>().size(), 1);
    EXPECT_FALSE(app.Shows("joinOrResumeGameButton"));
}
