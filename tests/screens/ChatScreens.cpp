/*
 * Draws the chat window in its various kinds: friend, group, public, live and in-game, along with
 * its sticker, game and ban views. A test makes a panel, opens a window on it, hands over a
 * history and lets time pass before drawing, mostly through Show. Settings that decide how a
 * window looks, such as level, ban or name colours, are put in place before it is opened. Checks
 * that a view is really open come before several of the drawings, so a missed tap fails there and
 * doesn't leave a picture of the wrong view.
 */
#include "Screens.h"
#include "appdriver/ChatFixture.h"
#include "chat/window/ChatUiManager.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr int GroupChannel = 348645751;

struct ChatScreens : ChatFixture {
    ChatScreens() { EnterMainScene(); }

    // A panel as the chat manager makes it: a friend's with the friend's card, a group's with its name, a game's in
    // the colours that the game gives its chat.
    ChatPanel* Panel(ChatType type, bool isGlobal, int channelId)
    {
        const bool friendChat = type == ChatType::FRIEND;
        // The card is filled in for every type but handed over only for a friend. The title is
        // given in both languages, so the picture doesn't depend on which one is in use.
        auto card = Member(41, "Sara", 3, true, 45);
        card.HeadlineAchievementID = 4;
        card.LocalisedHeadlineAchievementTitle = nimbo::LocaliseString{.Fa = "استاد بازی", .En = "Grand master"};
        return MakePanel({.type = type,
                          .isGlobal = isGlobal,
                          .channelId = channelId,
                          .friendOrGroupId = friendChat ? 41 : 1,
                          .title = friendChat ? "Sara" : "Tehran Gamers",
                          .avatar = friendChat ? 3 : 2,
                          .friendsCard = friendChat ? Record<nimbo::ShortUserInfo>(card) : nullptr,
                          .gameColors = nimbo::InGameChatColors{.GameBackColor = "#2B2160",
                                                                .SelfBubbleColor = "#FFC531",
                                                                .OtherBubbleColor = "#41358A",
                                                                .SelfFontColor = "#1E1840",
                                                                .OtherFontColor = "#FFFFFF",
                                                                .IconColor = "#FFFFFF"}});
    }

    // Hands the window its history as the chat server would, and lets it settle.
    void Fill(ChatUiManager& window, const List<Union<chat::MessageInfo>>& history)
    {
        // The messages go in before the window works out whether chatting is possible, and the two
        // seconds then cover both changes.
        window.CreateChatItemInUi(history);
        window.RefreshChatIsNotAvailable();
        engine.Advance(2s);
    }

    // Fill is separate from this so that tests can go on tapping before their first drawing.
    void Show(ChatUiManager& window, const List<Union<chat::MessageInfo>>& history, const QString& name)
    {
        Fill(window, history);
        DrawScreens(app, name);
    }

    // Message IDs rise by one with each call. Histories are written in braces, where C++ evaluates
    // from left to right, so the order in the list is also the order of the IDs.
    Union<chat::MessageInfo> Said(const nimbo::ShortUserInfo& sender, const QString& content, int minutesAgo)
    {
        return Text(sender, content, ++lastId, Ago(minutesAgo));
    }

    // Counts back from the app's Clock, so message times agree with what the window takes as now.
    QDateTime Ago(int minutes) const { return Clock::Instance->UtcNow().addSecs(-60 * minutes); }

    // Mixes other members with the player's own message, so both sides of the talk are in the
    // picture.
    List<Union<chat::MessageInfo>> GroupTalk()
    {
        return {Said(Member(51, "Ali", 5, false, 9), "بچه‌ها کی پایه‌ست؟", 30),
                Said(Member(52, "Mina", 7, true, 22), "من!", 29), Said(Me(), "منم هستم", 28),
                Said(Member(53, "Reza", 9, false, 13), "یه مسابقه‌ی چهارتایی؟", 3)};
    }

    // Has the same ID, 41, as the friend in Panel, which makes her messages come from the person
    // the window is about.
    const nimbo::ShortUserInfo sara = Member(41, "Sara", 3, true, 45);
    int lastId = 0;
};

TEST_F(ChatScreens, AFriendsChat)
{
    ChatUiManager& window = Open(Panel(ChatType::FRIEND, false, FriendChannel));
    // The ages are in minutes, so 60 * 26 is 26 hours: the first two messages are about a day
    // older than the rest.
    Show(window,
         {Said(sara, "سلام! یه دست دوز بزنیم؟", 60 * 26), Said(Me(), "سلام، حتماً 😄", 60 * 25),
          Said(sara, "امروز چطوری؟", 12), Said(Me(), "عالی! تو چی؟", 10), Invitation(sara, 501, Ago(2))},
         "chat-friend");

    app.Tap("optionsButton");
    engine.Advance(1s);
    DrawScreens(app, "chat-friend-options");
}

TEST_F(ChatScreens, AGroupsChatWithItsMembersInColour)
{
    // The name colours are set before the window is filled, since the messages are created with
    // them.
    ChatManager::instance->groupMembersNameColor = {QColor("#E5484D"), QColor("#2F80ED"), QColor("#0F8048")};
    ChatUiManager& window = Open(Panel(ChatType::GROUP, false, GroupChannel));
    Show(window, GroupTalk(), "chat-group");

    // Somebody else's text, held down: it can only be reported.
    app.Hold("bubbleImage", 1s);
    engine.Advance(1s);
    // Stops the test if the hold brought up no menu; the missing block button would otherwise pass
    // without proving anything.
    ASSERT_TRUE(app.Shows("reportMessageButton"));
    EXPECT_FALSE(app.Shows("blockButton"));
    DrawScreens(app, "chat-group-report");
}

TEST_F(ChatScreens, ThePacksOfStickersFreeAndLocked)
{
    ChatUiManager& window = Open(Panel(ChatType::FRIEND, false, FriendChannel));
    Fill(window, {Said(sara, "این استیکرا رو دیدی؟", 5)});
    TapAndWait("emojiButton");
    ASSERT_TRUE(IsOpen(WindowType::ChatStickers));
    DrawScreens(app, "chat-stickers");

    // Moves to another pack, and the lock panel confirms that it is a locked one.
    TapAndWait("toggle[2]");
    ASSERT_TRUE(app.Shows("lockPanel"));
    DrawScreens(app, "chat-stickers-locked");
}

TEST_F(ChatScreens, AGroupsGamesTheirCapacitiesAndModes)
{
    ChatUiManager& window = Open(Panel(ChatType::GROUP, false, GroupChannel));
    Fill(window, GroupTalk());
    // Three views follow one another here: the list of games, the capacity choice for a game that
    // allows more than one, and the modes after submitting. Each depends on the tap before it, so
    // the asserts end the test at the first step that fails.
    TapAndWait("suggestGameButton");
    ASSERT_TRUE(IsOpen(WindowType::ChatGameRequest));
    DrawScreens(app, "chat-games");

    TapAndWait("selectGameButton[1]"); // four in a row, for two or four
    ASSERT_TRUE(app.Shows("capacityTogglesParent"));
    DrawScreens(app, "chat-game-capacity");

    TapAndWait("submitButton");
    ASSERT_TRUE(IsOpen(WindowType::ChatModeSelection));
    DrawScreens(app, "chat-game-modes");
}

TEST_F(ChatScreens, APublicChatThatWantsVipOrAnAdvert)
{
    NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit().Level = 10;
    // The chat is closed by the entry the hub hands out, with both ways in on offer. The level is
    // set to 10 so that the picture is about these and not about a level that is too low.
    standIn.publicGroupEntry = {.ChatIsEnabled = false, .VipButton = true, .AdWatchButton = true};
    ChatUiManager& window = Open(Panel(ChatType::GROUP, true, PublicChannel));
    Show(window, {Said(Member(51, "Ali", 5), "سلام به همه", 5)}, "chat-public-locked");
}

TEST_F(ChatScreens, APublicChatBelowItsLevel)
{
    // Level 1 against a required 5 is what closes this chat. No history is given, so the notice
    // stands alone.
    NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit().Level = 1;
    NetworkManager::Configs.Edit().Configs.Edit().PublicGroupsInfo.Edit().MinimumLevelRequired = 5;
    ChatUiManager& window = Open(Panel(ChatType::GROUP, true, PublicChannel));
    Show(window, {}, "chat-public-low-level");
}

TEST_F(ChatScreens, TheLiveChat)
{
    Chat().SetLiveChat(4);
    // The live panel comes from the chat manager and not from Panel, and only after a live chat
    // has been set. The assert guards against opening a window on a null pointer.
    ChatPanel* live = Chat().LiveChatPanel();
    ASSERT_TRUE(live);
    ChatUiManager& window = Open(live);
    Show(window,
         {Said(Member(61, "Niloofar", 11, true, 31), "کسی دوز بازی می‌کنه؟", 9),
          Said(Member(62, "Kaveh", 4, false, 8), "آره، بیا", 8), Said(Me(), "منم میام", 6),
          Said(Member(63, "Shirin", 6, false, 17), "امشب مسابقه داریم 🎉", 1)},
         "chat-live");
}

TEST_F(ChatScreens, ABannedPlayersChat)
{
    // The ban is already in the player's record when the window opens; in the next test it arrives
    // while the window is open.
    NetworkManager::ActiveUser.Edit().CanSendMessage = false;
    NetworkManager::ActiveUser.Edit().ChatBanDuration = 7200;
    ChatUiManager& window = Open(Panel(ChatType::FRIEND, false, FriendChannel));
    Show(window, {Said(Member(41, "Sara", 3), "کجایی؟", 40)}, "chat-banned");
}

TEST_F(ChatScreens, TheDialogOfABanFromTheChatServer)
{
    // The push needs a signed-in connection to arrive on, so the test waits for one and gives up
    // after ten seconds.
    ASSERT_TRUE(engine.AdvanceUntil(SignedIn, 10s));
    ChatUiManager& window = Open(Panel(ChatType::FRIEND, false, FriendChannel));
    Fill(window, {Said(sara, "کجایی؟", 40)});
    chatServer.Push(chat::Banned{.Duration = 60});
    engine.Advance(1s);
    ASSERT_TRUE(app.Shows("DialogBox"));
    DrawScreens(app, "chat-ban");
}

TEST_F(ChatScreens, AGamesChat)
{
    // A game's panel takes its look from the gameColors set in Panel.
    ChatUiManager& window = Open(Panel(ChatType::GAMEPLAY, false, 77));
    Show(window,
         {Said(Member(41, "Sara", 3), "بازی خوبی بود", 2), Said(Me(), "مرسی، یه دست دیگه؟", 1),
          Said(Member(41, "Sara", 3), "بزن بریم!", 0)},
         "chat-game");
}

} // namespace
