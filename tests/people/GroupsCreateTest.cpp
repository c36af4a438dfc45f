#include "GroupsFixture.h"
#include "appdriver/ProbeWindow.h"
#include "messages/hub/Groups.h"
#include "people/groups/create/FriendInCreateGoup.h"
#include "people/groups/create/GroupsCreatePanel.h"
#include "shell/footer/ShopTabs.h"

using namespace nimbo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct GroupsCreate : GroupsTest {
    void OpenCreateForm()
    {
        app.Tap("openCreateGroupPanelBtn");
        engine.Advance(1s);
    }

    // The window must exist when this is called, because the pointer is dereferenced without a
    // check.
    static GroupsCreatePanel& Form()
    {
        return *qobject_cast<GroupsCreatePanel*>(UI_Manager::Instance->GetWindow(WindowType::GroupsCreate));
    }

    // The friend rows' names, in order.
    QStringList FriendChoices()
    {
        QStringList names;
        for (int i = 0; i < app.Count("friendInCreateGroup"); ++i)
            names << app.Property(QString("friendInCreateGroup[%1]").arg(i), "text").toString();
        return names;
    }

    // Rows count from 0. A second tap on the same row takes the tick away again.
    void Tick(int row) { app.Tap(QString("friendInCreateGroup[%1]/selectBtn").arg(row)); }

    // Needs the form open. It taps the button whatever the name is, so that refused names can go
    // through it too.
    void Create(const QString& name)
    {
        app.Type("groupNameInput", name);
        app.Tap("createGroupBtn");
        engine.Advance(1s);
    }

    // From the open group's options.
    void OpenEditForm()
    {
        app.Tap("optionsBtn");
        engine.Advance(1s);
        // No time passes after this tap, so the caller advances the clock before using the form.
        app.Tap("openEditGroupBtn");
    }

    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }
    // The push as PushesSent() lists it: "Ali" gives "ali-token 2 0".
    static QString PushTo(const QString& nickname) { return nickname.toLower() + "-token 2 0"; }
};

} // namespace

// Only accepted friends are offered; the ticked ones are invited in the order they were ticked, each by a push that
// leads to the invitations, and the new group joins the list.
TEST_F(GroupsCreate, TheTickedFriendsAreInvitedInTheOrderOfTickingAndTheGroupJoinsTheList)
{
    const int ali = MakePlayer("Ali");
    const int bita = MakePlayer("Bita");
    const int cyrus = MakePlayer("Cyrus");
    for (const int id : {ali, bita, cyrus})
        Befriend(id);
    // Two spaces, not an empty text: an address of blanks must count as no photo.
    standIn.accounts.Find(ali)->ProfilePhotoUrl = "  ";
    standIn.accounts.Find(bita)->ProfilePhotoUrl = "https://photos.test/bita.png";
    Befriend(MakePlayer("Waiting"), FriendshipState::WaitingForMe);
    Befriend(MakePlayer("Blocked"), FriendshipState::Blocked);
    EnterMainScene();
    OpenGroupsTab();
    OpenCreateForm();

    ASSERT_TRUE(IsOpen(WindowType::GroupsCreate));
    EXPECT_TRUE(IsOpen(WindowType::Friends)) << "the tab stays beneath";
    ASSERT_THAT(FriendChoices(), ElementsAre("Ali", "Bita", "Cyrus"));
    EXPECT_FALSE(app.Shows("noFriendsToAddPanel"));
    // A blank photo address shows the avatar by its id.
    EXPECT_EQ(Form().FriendRows().at(0)->property("photoUrl").toString(), "");
    EXPECT_EQ(Form().FriendRows().at(0)->property("avatarId"), standIn.accounts.Find(ali)->Avatar);
    EXPECT_EQ(Form().FriendRows().at(1)->property("photoUrl").toString(), "https://photos.test/bita.png");
    // One of the preset icons is chosen already; a tap chooses another.
    EXPECT_THAT((QList<int>{1, 2, 3, 4}), testing::Contains(Tab().selectedIconInCreateGroup));
    EXPECT_EQ(Form().previewIcon, Tab().selectedIconInCreateGroup);
    ASSERT_EQ(app.Count("groupIconItem"), 4);
    // Items count from 0 and icon ids from 1, so item 2 chooses icon 3.
    app.Tap("groupIconItem[2]");
    EXPECT_EQ(Tab().selectedIconInCreateGroup, 3);
    EXPECT_EQ(Form().previewIcon, 3);

    // Row 1 is tapped twice: Ali, Bita and Cyrus are ticked, then Bita is unticked, which leaves
    // Ali and Cyrus in that order.
    for (const int row : {0, 1, 2, 1})
        Tick(row);
    EXPECT_EQ(app.Property("friendInCreateGroup[1]/selectBtn", "checked"), false);
    EXPECT_EQ(app.Property("friendInCreateGroup[2]/selectBtn", "checked"), true);
    Create("Cat");

    const auto sent = hub.Received<CreateGroupReq>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].Group->Name, "Cat");
    EXPECT_EQ(sent[0].Group->Icon, 3);
    EXPECT_THAT(std::vector<int>(sent[0].UserIds.begin(), sent[0].UserIds.end()), ElementsAre(ali, cyrus));
    EXPECT_TRUE(app.ShowsText(Texts::Get("Group_Created")));
    EXPECT_FALSE(IsOpen(WindowType::GroupsCreate));
    // The invited ids have a fixed order, but the pushes may go out in either one.
    EXPECT_THAT(PushesSent(), testing::UnorderedElementsAre(PushTo("Ali"), PushTo("Cyrus")));
    EXPECT_TRUE(GroupRows().contains("Cat"));
    EXPECT_EQ(standIn.groups.Find(Tab().groups.Find([](const auto& g) { return g->Name == "Cat"; })->ID)->Icon, 3);

    // Opened again, the form is blank, and the last rows with their ticks go before the friends come again.
    hub.Hold<GetFriendsReq>();
    OpenCreateForm();
    // The friends' reply is still held, so a row seen here could only be left over from the last
    // time.
    EXPECT_EQ(app.Count("friendInCreateGroup"), 0);
    hub.Release<GetFriendsReq>();
    engine.Advance(1s);
    EXPECT_EQ(app.Property("groupNameInput", "text"), "");
    EXPECT_THAT(Tab().freindsToAddToGroup, IsEmpty());
    EXPECT_EQ(app.Property("friendInCreateGroup[0]/selectBtn", "checked"), false);
}

// The length counts every character of the raw text, spaces too.
TEST_F(GroupsCreate, ANameOfFewerThanThreeCharactersIsRefusedBeforeAnythingIsSent)
{
    EnterMainScene();
    OpenGroupsTab();
    // The text is not trimmed: " a" has two characters and is refused, while three spaces are
    // enough and are sent.
    for (const auto& [name, sent] :
         {std::pair{QString("ab"), false}, {QString(" a"), false}, {QString("   "), true}, {QString("abc"), true}}) {
        OpenCreateForm();
        // Cleared in each round, so that the count below is of this name alone.
        hub.ForgetReceived();
        Create(name);
        EXPECT_EQ(hub.Received<CreateGroupReq>().size(), sent ? 1 : 0) << name.toStdString();
        EXPECT_EQ(IsOpen(WindowType::GroupsCreate), !sent) << name.toStdString();
        // A refused name leaves the form open, so it is closed here for the next round to open a
        // fresh one. After a success it has closed by itself.
        if (!sent) {
            EXPECT_TRUE(app.ShowsText(Texts::Get("Least3letters")));
            app.PressBack();
            engine.Advance(1s);
        }
    }
}

TEST_F(GroupsCreate, ARefusalClosesTheFormWithItsToastAndAVipRefusalOpensTheShopsVipTab)
{
    Player().IsShopVisible = true;
    Befriend(MakePlayer("Ali"));
    EnterMainScene();
    // A reference, not a copy, so openings that happen later in the loop are seen through it.
    const auto& shop = ProbeWindow::For(WindowType::Shop).openings;
    OpenGroupsTab();
    struct Case {
        CreateGroupError error;
        QString toast;
        std::size_t shopOpenings;
    };
    // The first case refuses with the error Ok: Result alone makes it a refusal, and the toast is
    // the general one. The second names the VIP reason and opens the shop as well.
    for (const Case& c :
         {Case{CreateGroupError::Ok, "Error", 0}, Case{CreateGroupError::VipAccountNeeded, "Need_Vip", 1}}) {
        hub.Answer<CreateGroupReq>(CreateGroupRes{.Result = false, .Error = c.error});
        OpenCreateForm();
        Tick(0);
        Create("Owls");
        EXPECT_TRUE(app.ShowsText(Texts::Get(c.toast))) << c.toast.toStdString();
        EXPECT_FALSE(IsOpen(WindowType::GroupsCreate));
        // The count runs on over both rounds, 0 and then 1. Being an ASSERT, it also keeps back()
        // below from being called on an empty list.
        ASSERT_EQ(shop.size(), c.shopOpenings);
        // Ali was ticked, yet a group that was not made invites nobody.
        EXPECT_TRUE(PushesSent().isEmpty());
    }
    EXPECT_EQ(shop.back().Get<ShopTabs>(0), ShopTabs::VIP);
}

// A null reply only releases the overlay: either form stays open as it was, with no toast.
TEST_F(GroupsCreate, ANullReplyLeavesEitherFormAsItWas)
{
    Befriend(MakePlayer("Ali"));
    MakeGroup("Chess club", Player().ID);
    EnterMainScene();
    OpenGroupsTab();
    hub.AnswerNull<CreateGroupReq>();
    OpenCreateForm();
    Tick(0);
    Create("Owls");
    engine.Advance(2s);
    EXPECT_TRUE(IsOpen(WindowType::GroupsCreate));
    EXPECT_FALSE(app.Shows("loadingDots"));
    EXPECT_FALSE(app.ShowsText(Texts::Get("Error")));
    // The name and the tick must survive, so that the player can send the form again without
    // filling it in anew.
    EXPECT_EQ(app.Property("groupNameInput", "text"), "Owls");
    EXPECT_EQ(Tab().freindsToAddToGroup.size(), 1);
    EXPECT_TRUE(PushesSent().isEmpty());
    app.Tap("backFromCreateGroupBtn");
    engine.Advance(1s);

    // The row is looked up by name, because the list also holds groups that this test did not
    // make.
    app.Tap(QString("groupButton[%1]").arg(GroupRows().indexOf("Chess club")));
    engine.Advance(1s);
    hub.AnswerNull<EditGroupReq>();
    OpenEditForm();
    engine.Advance(1s);
    app.Type("groupEditNameInput", "Chess masters");
    app.Tap("editGroupBtn");
    engine.Advance(2s);
    EXPECT_TRUE(IsOpen(WindowType::GroupsEdit));
    EXPECT_TRUE(IsOpen(WindowType::GroupsSelected));
    EXPECT_FALSE(app.Shows("loadingDots"));
    EXPECT_FALSE(app.ShowsText(Texts::Get("Error")));
    EXPECT_EQ(app.Property("groupEditNameInput", "text"), "Chess masters");
    // The form must still answer to its back button after the null reply.
    app.Tap("backFromEditGroupBtn");
    engine.Advance(1s);
    EXPECT_FALSE(IsOpen(WindowType::GroupsEdit));
}

// The note is for a player without any friendship; friendships still waiting only offer nobody.
TEST_F(GroupsCreate, TheNoFriendsNoteShowsOnlyWithoutAnyFriendship)
{
    EnterMainScene();
    OpenGroupsTab();
    OpenCreateForm();
    EXPECT_TRUE(app.Shows("noFriendsToAddPanel"));
    EXPECT_EQ(app.Count("friendInCreateGroup"), 0);
    app.Tap("backFromCreateGroupBtn");
    engine.Advance(1s);

    // Added while the app runs, and noticed because the form asks for the friends again when it
    // opens.
    Befriend(MakePlayer("Waiting"), FriendshipState::WaitingForMe);
    OpenCreateForm();
    EXPECT_FALSE(app.Shows("noFriendsToAddPanel"));
    EXPECT_EQ(app.Count("friendInCreateGroup"), 0);
}

// The admin's form starts from the group's name and icon, sends both even when unchanged, and leads back to the list.
TEST_F(GroupsCreate, EditingRenamesTheGroupAndReturnsToTheRefreshedList)
{
    const int club = MakeGroup("Chess club", Player().ID);
    standIn.groups.Find(club)->Icon = 2;
    EnterMainScene();
    const auto& page = ProbeWindow::For(WindowType::GroupsSelected).openings;
    OpenGroupsTab();
    // The club is the third row; the two above it are not made by this test.
    app.Tap("groupButton[2]");
    engine.Advance(1s);
    ASSERT_EQ(page.size(), 1);

    // Calls the tab directly, without going through the page's options as OpenEditForm() does.
    Tab().OpenEditGroupClicked();
    engine.Advance(1s);
    ASSERT_TRUE(IsOpen(WindowType::GroupsEdit));
    EXPECT_EQ(app.Property("groupEditNameInput", "text"), "Chess club");
    EXPECT_EQ(app.Property("iconPreview", "groupIconId"), 2);
    EXPECT_EQ(Tab().selectedIconInEdit, 2);

    // The rule of three characters holds for a new name of an old group too, and again nothing is
    // sent.
    app.Type("groupEditNameInput", "ab");
    app.Tap("editGroupBtn");
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Least3letters")));
    EXPECT_TRUE(hub.Received<EditGroupReq>().empty());

    app.Type("groupEditNameInput", "Chess masters");
    // Item 3 is icon 4, which differs from the 2 that the group started with.
    app.Tap("groupIconItem[3]");
    EXPECT_EQ(app.Property("iconPreview", "groupIconId"), 4);
    app.Tap("editGroupBtn");
    engine.Advance(1s);
    const auto sent = hub.Received<EditGroupReq>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(std::tuple(sent[0].Group->ID, sent[0].Group->Name, sent[0].Group->Icon),
              std::tuple(club, "Chess masters", 4));
    EXPECT_FALSE(IsOpen(WindowType::GroupsEdit));
    EXPECT_FALSE(IsOpen(WindowType::GroupsSelected));
    EXPECT_TRUE(app.Shows("groupItemsParent"));
    EXPECT_TRUE(GroupRows().contains("Chess masters"));

    // Unchanged, it sends the same name and icon again.
    app.Tap("groupButton[2]");
    engine.Advance(1s);
    Tab().OpenEditGroupClicked();
    engine.Advance(1s);
    app.Tap("editGroupBtn");
    engine.Advance(1s);
    const auto again = hub.Received<EditGroupReq>();
    // The requests were not cleared, so the first edit is still at index 0 and the unchanged one
    // is at index 1.
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(std::tuple(again[1].Group->Name, again[1].Group->Icon), std::tuple("Chess masters", 4));
}
