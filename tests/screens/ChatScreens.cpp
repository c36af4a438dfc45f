#include "Screens.h"
#include "appdriver/AppTest.h"
#include "appdriver/ChatWindows.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "lobby/game/GameController.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Rooms.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

namespace {

struct ChatScreens : AppTest {
    ChatScreens() { EnterMainScene(); }

    nimbo::ShortUserInfo Member(int id, const QString& name, int avatar, bool vip = false) const
    {
        return {.ID = id, .Nickname = name, .Avatar = avatar, .IsVip = vip, .UserCurrentXpLevel = 4 + id % 20};
    }
    nimbo::ShortUserInfo Me() const
    {
        const auto& me = *NetworkManager::ActiveUser;
        return {.ID = me.ID, .Nickname = me.Nickname, .Avatar = me.Avatar};
    }

    ChatPanel* Panel(ChatType type, bool isGlobal, int channelId)
    {
        const bool inGame = type == ChatType::GAMEPLAY;
        const Record<nimbo::InGameChatColors> gameColors(nimbo::InGameChatColors{.GameBackColor = "#2B2160",
                                                                                 .SelfBubbleColor = "#FFC531",
                                                                                 .OtherBubbleColor = "#41358A",
                                                                                 .SelfFontColor = "#1E1840",
                                                                                 .OtherFontColor = "#FFFFFF",
                                                                                 .IconColor = "#FFFFFF"});
        auto* panel = UI_Manager::Instance->Create<ChatPanel>(type);
        const bool friendChat = type == ChatType::FRIEND;
        auto card = Member(41, "Sara", 3, true);
        card.HeadlineAchievementID = 4;
        card.LocalisedHeadlineAchievementTitle
            = nimbo::LocaliseString{.Fa = "قهرمان دوز", .En = "Tic-tac-toe champion"};
        panel->Initialize(channelId, friendChat ? 41 : 1, inGame ? gameColors : ChatManager::GetNormalChatColors(),
                          friendChat ? "Sara" : "Tehran Gamers", friendChat ? 3 : 2, 2, inGame, isGlobal, type,
                          friendChat, "Sara", friendChat ? Record<nimbo::ShortUserInfo>(card) : nullptr, false);
        panel->SetIsChatAvailable(true);
        return panel;
    }

    ChatUiManager& Open(ChatPanel* panel) { return OpenChatWindow(panel, engine); }

    static Union<chat::MessageInfo> Text(const nimbo::ShortUserInfo& sender, const QString& content,
                                         const QDateTime& time)
    {
        chat::TextMessageInfo text;
        text.User = sender;
        text.Time = DateTime::From(time);
        text.ID = 1;
        text.Content = content;
        return text;
    }

    static Union<chat::MessageInfo> Invitation(const nimbo::ShortUserInfo& sender, int roomId, const QDateTime& time)
    {
        chat::GameMessageInfo invitation;
        invitation.User = sender;
        invitation.Time = DateTime::From(time);
        const auto game = GameController::GetGameDataByGameId(2);
        invitation.RoomInfo = nimbo::GameRoomInfo{
            .RoomID = roomId, .Capacity = 2, .GameID = 2, .RoomTypeID = game->RoomTypes.At(0)->ID};
        return invitation;
    }

    void Show(ChatUiManager& window, const List<Union<chat::MessageInfo>>& history, const QString& name)
    {
        window.CreateChatItemInUi(history);
        window.RefreshChatIsNotAvailable();
        engine.Advance(2s);
        DrawScreens(app, name);
    }

    QDateTime Ago(int minutes) const { return Clock::Instance->UtcNow().addSecs(-60 * minutes); }
};

TEST_F(ChatScreens, AFriendsChat)
{
    const auto sara = Member(41, "Sara", 3, true);
    ChatUiManager& window = Open(Panel(ChatType::FRIEND, false, 1895332204));
    Show(window,
         {Text(sara, "سلام! یه دست دوز بزنیم؟", Ago(60 * 26)), Text(Me(), "سلام، حتماً 😄", Ago(60 * 25)),
          Text(sara, "امروز چطوری؟", Ago(12)), Text(Me(), "عالی! تو چی؟", Ago(10)), Invitation(sara, 501, Ago(2))},
         "chat-friend");

    app.Tap("optionsButton");
    engine.Advance(1s);
    DrawScreens(app, "chat-friend-options");
}

TEST_F(ChatScreens, AGroupsChatWithItsMembersInColour)
{
    ChatManager::instance->groupMembersNameColor = {QColor("#E5484D"), QColor("#2F80ED"), QColor("#0F8048")};
    ChatUiManager& window = Open(Panel(ChatType::GROUP, false, 348645751));
    Show(window,
         {Text(Member(51, "Ali", 5), "بچه‌ها کی پایه‌ست؟", Ago(30)),
          Text(Member(52, "Mina", 7, true), "من!", Ago(29)), Text(Me(), "منم هستم", Ago(28)),
          Text(Member(53, "Reza", 9), "یه مسابقه‌ی چهارتایی؟", Ago(3))},
         "chat-group");
}

TEST_F(ChatScreens, APublicChatThatWantsVipOrAnAdvert)
{
    NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit().Level = 10;
    standIn.publicGroupEntry = {.ChatIsEnabled = false, .VipButton = true, .AdWatchButton = true};
    ChatUiManager& window = Open(Panel(ChatType::GROUP, true, 513997584));
    Show(window, {Text(Member(51, "Ali", 5), "سلام به همه", Ago(5))}, "chat-public-locked");
}

TEST_F(ChatScreens, APublicChatBelowItsLevel)
{
    NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit().Level = 1;
    NetworkManager::Configs.Edit().Configs.Edit().PublicGroupsInfo.Edit().MinimumLevelRequired = 5;
    ChatUiManager& window = Open(Panel(ChatType::GROUP, true, 513997584));
    Show(window, {}, "chat-public-low-level");
}

TEST_F(ChatScreens, ABannedPlayersChat)
{
    NetworkManager::ActiveUser.Edit().CanSendMessage = false;
    NetworkManager::ActiveUser.Edit().ChatBanDuration = 7200;
    ChatUiManager& window = Open(Panel(ChatType::FRIEND, false, 1895332204));
    Show(window, {Text(Member(41, "Sara", 3), "کجایی؟", Ago(40))}, "chat-banned");
}

TEST_F(ChatScreens, AGamesChat)
{
    ChatUiManager& window = Open(Panel(ChatType::GAMEPLAY, false, 77));
    Show(window,
         {Text(Member(41, "Sara", 3), "بازی خوبی بود", Ago(2)), Text(Me(), "مرسی، یه دست دیگه؟", Ago(1)),
          Text(Member(41, "Sara", 3), "بزن بریم!", Ago(0))},
         "chat-game");
}

} // namespace
