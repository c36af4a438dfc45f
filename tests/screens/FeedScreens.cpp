/*
 * Draws the live chat as bar, panel and window, and the social feed empty and then filled. Both
 * tests start from OpenLobbyWithLiveChat, which writes the messages into the public group's
 * channel before the main scene is entered, then points the chat manager at that group. A feed
 * line is put together part by part with Post and goes out when PostToFeed is called.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "chat/manager/ChatManager.h"
#include "engine/Clock.h"
#include "messages/hub/Missions.h"
#include "messages/hub/SocialFeed.h"
#include "standin/families/Feed.h"

namespace {

struct FeedScreens : AppTest {
    static constexpr int LiveGroup = 41;

    FeedScreens() { standIn.configs.EnableLiveChat = true; }

    // Creates a new account on each call, so three calls give three different speakers. The age
    // becomes a negative offset in seconds from the clock's present: 75 minutes gives -4500, and 0
    // gives this very moment.
    void Say(const QString& nickname, const QString& text, int minutesAgo)
    {
        standin::Account& account = standIn.accounts.Create();
        account.Nickname = nickname;
        standIn.channels.PutText(ChatManager::GetPublicGroupChannelId(LiveGroup), standin::CardOf(account), text,
                                 Clock::Instance->UtcNow().addSecs(-60 * minutesAgo), chat::Zones::Zone2);
    }

    void OpenLobbyWithLiveChat()
    {
        // Written oldest first, 75, 12 and 0 minutes ago, so the order of writing agrees with the
        // times.
        Say("Sara", "کسی دوز بازی می‌کنه؟", 75);
        Say("رضا", "من هستم، بیا!", 12);
        Say("Mina", "Good game everyone 🎉", 0);
        EnterMainScene();
        ChatManager::instance->SetLiveChat(LiveGroup);
        engine.Advance(1s);
    }

    // Appends one part to the line and sends nothing. The English text fills both the plain Text
    // and the localised En.
    void Post(const QString& fa, const QString& en, const QString& color, nimbo::AppSectionsEnum section, int id,
              nimbo::SocialFeedEventHappened& line)
    {
        line.Event.Edit().push_back(nimbo::SocialFeedItem{.Text = en,
                                                          .Color = color,
                                                          .Action = nimbo::SectionInfo{.Name = section, .ID = id},
                                                          .LocalisedText = nimbo::LocaliseString{.Fa = fa, .En = en}});
    }
};

TEST_F(FeedScreens, LiveChat)
{
    standIn.configs.Cat.Edit().IsActive = true;
    OpenLobbyWithLiveChat();
    engine.Advance(6s);
    DrawScreens(app, "feed-live-chat-bar");

    app.Tap("btnBar");
    engine.Advance(1s);
    DrawScreens(app, "feed-live-chat-panel");

    app.Tap("liveChatWindowBtn");
    engine.Advance(1s);
    DrawScreens(app, "feed-live-chat-window");
}

TEST_F(FeedScreens, SocialFeed)
{
    OpenLobbyWithLiveChat();
    app.Tap("socialFeedBtn");
    engine.Advance(1s);
    DrawScreens(app, "feed-social-empty");

    using enum nimbo::AppSectionsEnum;
    const struct {
        QString winnerFa, winnerEn, gameFa, gameEn;
        int game;
    } wins[] = {
        {"سارا", "Sara", "دوز", "Noughts & Crosses", 2},
        {"Arash", "Arash", "چهارتایی", "Four in a Row", 3},
        {"نیما", "Nima", "برعکس", "Topsy-Turvy", 1},
    };
    // Each win makes one line of three parts. The first reads "Sara" with Profile 5120, "won a
    // game of" with no colour and no section, then "Noughts & Crosses" with QuickMatch 2.
    for (const auto& win : wins) {
        nimbo::SocialFeedEventHappened line{.Id = QUuid::createUuid()};
        Post(win.winnerFa, win.winnerEn, "#ff9800", Profile, 5120, line);
        Post("یک بازی برد در", "won a game of", "", None, 0, line);
        Post(win.gameFa, win.gameEn, "green", QuickMatch, win.game, line);
        standin::PostToFeed(standIn, line);
        engine.Advance(100ms);
    }
    nimbo::SocialFeedEventHappened league{.Id = QUuid::createUuid()};
    Post("لیگ هفتگی", "The weekly league", "#2196F3", OpenLeague, 7, league);
    Post("شروع شد!", "has begun!", "", None, 0, league);
    standin::PostToFeed(standIn, league);
    engine.Advance(1s);
    DrawScreens(app, "feed-social");
}

} // namespace
