/*
 * Runs the app with the live chat on and lets a test fill both of its sources: chat texts on
 * LiveChannel and feed lines through Post. The configuration is set in the constructor, before a
 * test enters the main scene; StartLiveChat comes after that and points the chat at the group.
 */
#pragma once

#include "appdriver/AppTest.h"
#include "chat/manager/ChatManager.h"
#include "engine/Clock.h"
#include "messages/hub/Missions.h"
#include "messages/hub/SocialFeed.h"
#include "people/feed/livechat/SocialFeedManager.h"
#include "shell/UI_Manager.h"
#include "standin/families/Feed.h"
#include "ui/text/Texts.h"

// The app with the live chat on, set on a public group of the stand-in, and the feed to push lines into.
struct FeedTest : AppTest {
    static constexpr int LiveGroup = 41;

    FeedTest() { standIn.configs.EnableLiveChat = true; }

    static int LiveChannel() { return ChatManager::GetPublicGroupChannelId(LiveGroup); }

    // Creates an account on each call, so the same nickname twice gives two different senders.
    nimbo::ShortUserInfo Sender(const QString& nickname)
    {
        standin::Account& account = standIn.accounts.Create();
        account.Nickname = nickname;
        return standin::CardOf(account);
    }

    // What the groups' start-up does with the first public group.
    void StartLiveChat()
    {
        ChatManager::instance->SetLiveChat(LiveGroup);
        engine.Advance(1s);
    }

    static QDateTime Ago(Seconds span)
    {
        // Counts back from the engine's clock, in whole seconds: 59min becomes 3540.
        return Clock::Instance->UtcNow().addSecs(-std::chrono::duration_cast<std::chrono::seconds>(span).count());
    }

    // Both languages get the same text, so a check does not depend on the player's language.
    static Record<nimbo::SocialFeedItem> Stretch(const QString& en, const QString& color = {},
                                                 nimbo::AppSectionsEnum section = nimbo::AppSectionsEnum::None,
                                                 int id = 0)
    {
        return nimbo::SocialFeedItem{.Text = en,
                                     .Color = color,
                                     .Action = nimbo::SectionInfo{.Name = section, .ID = id},
                                     .LocalisedText = nimbo::LocaliseString{.Fa = en, .En = en}};
    }

    void Post(std::vector<Record<nimbo::SocialFeedItem>> stretches)
    {
        // A fresh Id each time keeps two posts with equal text apart as two lines.
        nimbo::SocialFeedEventHappened line{.Id = QUuid::createUuid()};
        line.Event.Edit() = std::move(stretches);
        standin::PostToFeed(standIn, line);
        engine.Advance(100ms);
    }

    void OpenFeed()
    {
        app.Tap("socialFeedBtn");
        engine.Advance(1s);
    }

    static SocialFeedManager& Bar() { return *SocialFeedManager::instance; }
};
