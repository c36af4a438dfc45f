#include "app/MainScene.h"

#include "chat/manager/ChatManager.h"
#include "lobby/createroom/UI_CreateRoom.h"
#include "lobby/createroom/UI_CreateRoomConfigs.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/mascot/Cat.h"
#include "lobby/matchmaking/MatchmakingManager.h"
#include "lobby/modes/UI_ModeSelectionPanel.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "lobby/tutorial/FriendlyMatchTutorialPhase.h"
#include "lobby/tutorial/FriendsAndGroupsTutorialPhase.h"
#include "lobby/tutorial/QuickMatchTutorialPhase.h"
#include "lobby/tutorial/TutorialManager.h"
#include "lobby/webpanel/PublicWebViewPanel.h"
#include "people/PeoplePlaces.h"
#include "people/PeopleWindows.h"
#include "people/feed/livechat/SocialFeedManager.h"
#include "people/feed/news/NewsManager.h"
#include "people/feed/support/SupportMessagesManager.h"
#include "people/friends/FriendsManager.h"
#include "people/groups/GroupsInitilize.h"
#include "people/profile/ProfileLinks.h"
#include "people/profile/achievements/AchievementUnlockedPopUp.h"
#include "people/profile/edit/LocalGallery.h"
#include "progression/ProgressionWindows.h"
#include "progression/events/EventScreens.h"
#include "progression/events/freecoins/RewardHints.h"
#include "progression/events/missions/DailyMissionInHeader.h"
#include "progression/events/missions/DailyMissionUpdateNotif.h"
#include "progression/events/wheel/WheelOfFortuneManager.h"
#include "progression/levels/XpLevelManager.h"
#include "progression/shop/ShopPanel.h"
#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"
#include "ui/stage/Stage.h"

void BuildMainScene(SceneObject& root)
{
    // First, so that every screen knows from its own start whether this is a newcomer's first session.
    auto* tutorial = root.Create<TutorialManager>();
    tutorial->AddPhase<QuickMatchTutorialPhase>();
    tutorial->AddPhase<FriendsAndGroupsTutorialPhase>();
    tutorial->AddPhase<FriendlyMatchTutorialPhase>();
    shell::tutorial.Connect(tutorial);
    auto* ui = root.Create<UI_Manager>();
    auto* home = ui->Create<UI_GamePanel>();
    shell::lobbyLinks.Connect(home);
    shell::mascot.Connect(home->cat);
    ui->Create<UI_CreateRoom>();
    ui->Create<UI_CreateRoomConfigs>();
    ui->Create<UI_ModeSelectionPanel>();
    ui->Create<PublicWebViewPanel>();
    root.Create<GamesDownloadManager>();
    root.Create<MatchmakingManager>();
    ui->Create<GameController>();
    shell::gameScreen.Connect(ui->inGamePanelsParent->Create<UI_InGamePanel>());

    auto* chat = root.Create<ChatManager>();
    lobby::gameChat.Connect(chat);
    shell::friendChats.Connect(chat);

    // The people layer's models, made at start: the friend list and the groups are asked for with the scene. The
    // groups tab's rows wait for its first showing.
    auto* friends = root.Create<FriendsManager>();
    chatports::friends.Connect(friends);
    chatports::groups.Connect(root.Create<GroupsInitilize>());
    shell::peoplePlaces.Connect(root.Create<PeoplePlaces>());

    // The news and the support thread are fetched with the scene; their windows wait until they first open.
    root.Create<NewsManager>();
    root.Create<SupportMessagesManager>();
    AddPeopleWindows(*ui);
    // The live-chat bar under the games, whose view is made only where the live chat is on.
    auto* liveChat = root.Create<SocialFeedManager>();
    lobby::liveChat.Connect(liveChat);
    chatports::liveChatBar.Connect(liveChat);
    shell::profilePlaces.Connect(root.Create<ProfileLinks>());
    shell::achievementNotices.Connect(ui->Create<AchievementPopUps>());
    peopleports::gallery.Connect(root.Create<LocalGallery>());

    // Progression: the level check runs with the scene; the boards and events open their windows when first asked.
    lobby::levelCheck.Connect(root.Create<XpLevelManager>());
    lobby::eventScreens.Connect(root.Create<EventScreens>());
    AddProgressionWindows(*ui);
    // The daily missions' button is in the header from the start; their progress goes to the banner strip.
    auto* missionsButton = ui->headerPanel->Create<DailyMissionInHeader>();
    ui->headerPanel->SetMissionsWidget(missionsButton);
    shell::rewardHints.Connect(root.Create<RewardHints>());
    shell::missionNotices.Connect(root.Create<DailyMissionNotices>());
    // The shop is made at the first tap on its tab; until then its VIP badges have nothing to refresh.
    shell::vipBadges.Connect(ui, &shopVipBadges);
    // The wheel keeps its reminder from the start; a wheel is made for each spin.
    ui->Create<WheelOfFortuneManager>();
}

void PreloadMainScene()
{
    if (Stage::Instance)
        Stage::Instance->Preload({"HeaderPanelView", "FooterView", "StartCoverView", "UI_GamePanelView",
                                  "GamesTablesTabView", "CatView", "SpecialOfferCardInGameTabView",
                                  "DailyMissionInHeaderView", "LeagueItemInMenuView", "MarathonItemInMenuView",
                                  "GiftEventItemInMenuView"});
}

void PrepareMainSceneFonts()
{
    if (Stage::Instance)
        Stage::Instance->PrepareFonts();
}

void StopPreparingMainSceneFonts()
{
    if (Stage::Instance)
        Stage::Instance->StopPreparingFonts();
}
