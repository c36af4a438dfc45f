/*
 * Starts games from chats and checks what each side gets: the hub a request for a room, the chat
 * server an invitation and a join, and the player the open game. A friend's game goes on chatting
 * in the friend's channel, while a group's game has a channel of its own. The tests also cover a
 * request that is still pending, lost with its connection, answered with null or refused.
 * StartFrom takes the place of the mode card, and Created and InvitedRooms read the two servers'
 * records.
 */
#include "appdriver/ChatFixture.h"
#include "appdriver/ProbeWindow.h"
#include "chat/window/ChatUiManager.h"
#include "lobby/game/UI_InGamePanel.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct GamesFromChat : ChatFixture {
    void SetUp() override
    {
        Game().PossibleCapacities = {2, 4};
        EnterChat();
        ProbeWindow::For(WindowType::Friends);
        Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
        Chat().CreateChatPanelsForGroups({Group(3, "Team")}, nullptr, false);
        engine.Settle();
    }

    // Settling lets the join and the history finish, so a test can clear the record afterwards and
    // count just what the game causes.
    ChatPanel& OpenSaras()
    {
        Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", FriendPanel(1)->friendUserInfo);
        engine.Settle();
        return *FriendPanel(1);
    }

    // What the chat's mode card does with the player's choice.
    void StartFrom(ChatPanel& panel, int capacity = 2)
    {
        const auto game = GameController::GetGameDataByGameId(GameId);
        panel.SendGameMessageAndStartGame(capacity, game, game->FirstRoomType(), false);
        engine.Settle();
        // If the game's download screen comes up, the page has to be loaded by hand before the
        // game can open. A refused or unanswered request does not get this far, and the step is
        // skipped.
        if (app.Shows("GameDownloader")) {
            Page().LoadGame();
            engine.Advance(1s);
        }
        engine.Settle();
    }

    std::vector<nimbo::CreateRoomReq> Created() const { return hub.Received<nimbo::CreateRoomReq>(); }

    // Collects the rooms of the invitations sent so far and passes over texts, so an empty result
    // means that no game was posted.
    std::vector<int> InvitedRooms() const
    {
        std::vector<int> rooms;
        for (const auto& sent : chatServer.Received<chat::SendMessageReq>()) {
            if (const auto* game = sent.MessageInfo.As<chat::GameNewMessageInfo>())
                rooms.push_back(game->RoomInfo->RoomID);
        }
        return rooms;
    }

    const int sara = ChatManager::GetFriendsChannelId(1);
};

TEST_F(GamesFromChat, AFriendsGameIsFriendlyPostsItsInvitationAndChatsOnInTheFriendsChannel)
{
    ChatPanel& panel = OpenSaras();
    // The join from opening the friend's chat is forgotten, so the one join found below belongs to
    // the game.
    chatServer.ForgetReceived();
    StartFrom(panel);

    const auto created = Created();
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(std::tuple(created[0].GameMode, created[0].GroupID, created[0].GameID, created[0].RoomTypeID,
                         created[0].Capacity),
              std::tuple(nimbo::GameMode::Friendly, 0, GameId, 0, 2));
    EXPECT_THAT(app.Analytics().events, Contains("GameRequested:Friendly:NoughtsAndCrosses:0"));

    const int room = Room().Id();
    EXPECT_THAT(InvitedRooms(), ElementsAre(room));
    EXPECT_EQ(chatServer.Received<chat::SendMessageReq>().at(0).ChannelID, sara);
    // The player's own invitation is also the last message of the panel, with the room's id and
    // the player as its sender.
    const auto* own = panel.LastMessage.As<chat::GameMessageInfo>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->RoomInfo->RoomID, room);
    EXPECT_EQ(own->User->ID, NetworkManager::ActiveUser->ID);
    EXPECT_THAT(UI_InGamePanel::Instance->closedRoomIDs, Contains(room));

    ASSERT_TRUE(IsGameOpen());
    const auto joins = chatServer.Received<chat::JoinToChannelReq>();
    ASSERT_EQ(joins.size(), 1);
    // The game joins the friend's channel, not one made from the room, and gives that id as the
    // friend's id too.
    EXPECT_EQ(std::tuple(joins[0].ID, joins[0].Zone, joins[0].GroupOrFriend, joins[0].GroupOrFriendID),
              std::tuple(sara, chat::Zones::Zone1, chat::GroupOrFriend::Friend, sara));

    // One push has to reach two panels, because the game's chat and the friend's chat share the
    // channel.
    chatServer.Push(chat::NewMessageRes{.ChannelID = sara, .Info = TextFrom(101, "good luck")});
    engine.Settle();
    auto* game = qobject_cast<ChatUiManager*>(UI_InGamePanel::Instance->GetGameChatPanel());
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->currentChatPanel->LastMessage.As<chat::TextMessageInfo>()) << "the game's chat has it";
    EXPECT_TRUE(panel.LastMessage.As<chat::TextMessageInfo>()) << "and so has the friend's";

    // Once the match is made the invitation has served its purpose, and the chat server is asked
    // once to remove it.
    MakeMatch();
    engine.Advance(0.5s);
    const auto removed = chatServer.Received<chat::RemoveGameMessageReq>();
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(std::tuple(removed[0].RoomID, removed[0].ChannelID, removed[0].Reason), std::tuple(room, sara, 8));
}

TEST_F(GamesFromChat, AGroupsGameChatsInTheRoomsOwnChannel)
{
    ChatPanel& panel = *GroupPanel(3);
    Chat().StartChatFromGroups(panel.ChannelId, 3, "Team", 0, nullptr, false, "Team");
    engine.Settle();
    chatServer.ForgetReceived();
    StartFrom(panel, 4);

    ASSERT_EQ(Created().size(), 1);
    EXPECT_EQ(std::tuple(Created()[0].GameMode, Created()[0].GroupID, Created()[0].Capacity),
              std::tuple(nimbo::GameMode::Friendly, 3, 4));
    const auto joins = chatServer.Received<chat::JoinToChannelReq>();
    ASSERT_EQ(joins.size(), 1);
    // Unlike a friend's game, this one chats in a channel made from the room and the game's name.
    // Game chat runs in Zone3, while the invitation is still posted to the group in Zone2.
    const int gameChannel = ChatManager::GetGameChannelId(Room().Id(), "NoughtsAndCrosses");
    EXPECT_EQ(std::tuple(joins[0].ID, joins[0].Zone), std::tuple(gameChannel, chat::Zones::Zone3));
    EXPECT_EQ(chatServer.Received<chat::SendMessageReq>().at(0).MessageInfo->Zone, chat::Zones::Zone2);
}

TEST_F(GamesFromChat, APublicGroupsGameIsANormalOne)
{
    const int everyone = ChatManager::GetPublicGroupChannelId(5);
    Chat().StartChatFromGroups(everyone, 5, "Everyone", 0, nullptr, true, "Everyone");
    engine.Settle();
    StartFrom(*Chat().GetPanel(everyone));

    ASSERT_EQ(Created().size(), 1);
    // A public group changes the mode to normal, but the request still carries the group's id.
    EXPECT_EQ(std::tuple(Created()[0].GameMode, Created()[0].GroupID), std::tuple(nimbo::GameMode::Normal, 5));
    EXPECT_THAT(app.Analytics().events, Contains("GameRequested:Normal:NoughtsAndCrosses"));
}

TEST_F(GamesFromChat, OneRoomAtATimeAndAnAnswerThatNeverComesOrIsEmptyLetsGo)
{
    ChatPanel& panel = OpenSaras();
    // The held answer keeps the first request pending, so the second start must be turned away:
    // one request in all, with the loading panel still up.
    hub.Hold<nimbo::CreateRoomReq>();
    StartFrom(panel);
    StartFrom(panel);
    EXPECT_TRUE(engine.Logged("[ChatPanel] buttonClicked == true"));
    EXPECT_TRUE(app.Shows("UI_LoadingPanel"));
    EXPECT_EQ(Created().size(), 1);

    // The connection goes while the answer is still held, so nothing but the loss itself can clear
    // buttonClicked.
    Reconnect();
    hub.Restore<nimbo::CreateRoomReq>();
    engine.Settle();
    EXPECT_FALSE(panel.buttonClicked) << "the request went with its connection";

    // A null answer also has to release the panel. Created keeps counting over the whole test, so
    // the total is now 2.
    hub.AnswerNull<nimbo::CreateRoomReq>();
    StartFrom(panel);
    EXPECT_EQ(Created().size(), 2);
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
    EXPECT_FALSE(panel.buttonClicked);
    EXPECT_THAT(InvitedRooms(), IsEmpty());

    hub.Restore<nimbo::CreateRoomReq>();
    // The proof that the panel recovered: a third request goes out, and it is the first to post an
    // invitation.
    StartFrom(panel);
    EXPECT_EQ(Created().size(), 3);
    EXPECT_EQ(InvitedRooms().size(), 1);
}

TEST_F(GamesFromChat, ARefusedRoomPostsNothingAndSaysWhy)
{
    ProbeWindow& shop = ProbeWindow::For(WindowType::Shop);
    ChatPanel& panel = OpenSaras();
    // The error decides which toast is shown and whether the shop opens: a missing VIP account
    // leads there, a lack of tickets does not.
    const struct {
        nimbo::AddToRoomError error;
        const char* toast;
        bool opensShop;
    } cases[] = {
        {nimbo::AddToRoomError::VipAccountNeeded, "Need_Vip", true},
        {nimbo::AddToRoomError::NotEnoughTicket, "Error", false},
    };
    for (const auto& [error, toast, opensShop] : cases) {
        // Closed before each case, or the shop opened by the first one would still count as open
        // in the second.
        shop.Close();
        // The answer names room 77 along with the error, so a room in the answer must not be taken
        // for success.
        hub.Answer<nimbo::CreateRoomReq>(
            nimbo::CreateRoomRes{.Info = nimbo::GameRoomInfo{.RoomID = 77}, .Error = error});
        StartFrom(panel);
        EXPECT_TRUE(ShowsToast(toast));
        EXPECT_EQ(shop.IsOpen, opensShop);
        EXPECT_THAT(InvitedRooms(), IsEmpty());
        EXPECT_FALSE(IsGameOpen());
        EXPECT_THAT(UI_InGamePanel::Instance->closedRoomIDs, Contains(77)) << "the room is closed all the same";
    }
}

} // namespace
