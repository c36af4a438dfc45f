/*
 * Fills the friend and leaderboard rows of the gift event's window and carries out their two
 * actions, sending a gift and claiming a rank's reward. The window sets a row from a hub entry;
 * the getters then serve QML from that copy and from the session's first gift event. Both actions
 * are requests that hold the row only through a QPointer, because the window may destroy its rows
 * before the reply comes. The reply's handler changes the wallet first, and a row that still
 * exists then updates its own state and, for a gift, the window's gift count.
 */
#include "progression/events/gift/GiftEventRows.h"

#include "engine/Log.h"
#include "messages/hub/Leaderboards.h"
#include "messages/hub/Players.h"
#include "progression/events/gift/GiftEventItemInMenu.h"
#include "progression/events/gift/UI_GiftEventMainPanel.h"
#include "progression/levels/XpLevelManager.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/values/Emptiness.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

constexpr Seconds LevelUpBoxDelay = 2.7s;
constexpr int LongestName = 9;
constexpr int FirstTintedPosition = 3;

QString PhotoOrNothing(const QString& url)
{
    return SharedUtils::IsNullOrEmpty(url) ? QString() : url;
}

} // namespace

Record<nimbo::GiftEventInfo> GiftEventArt::Event()
{
    return NetworkManager::GiftEvens.At(0);
}

QColor GiftEventArt::TextColor()
{
    const QColor color = QColor::fromString(Event()->ItemTextColor.trimmed());
    return color.isValid() ? color : QColor(Qt::white);
}

// Alternates the two holder pictures by an index that counts from 0: 0, 2 and 4 take the first, 1
// and 3 the second.
QString GiftEventArt::Holder(int index)
{
    return GiftEventPicture(index % 2 == 0 ? Event()->ListHolder1Url : Event()->ListHolder2Url);
}

FriendsListItemForEvent::FriendsListItemForEvent(QObject* parent)
    : QObject(parent)
{
}

void FriendsListItemForEvent::SetItem(const nimbo::Friend& friendEntry, int index,
                                      UI_GiftEventMainPanel* giftEventMainPanel, int maxGift, bool finished)
{
    Friend = friendEntry;
    uI_GiftEventMainPanel = giftEventMainPanel;
    maxGiftToFriendPerDay = maxGift;
    m_holderImage = GiftEventArt::Holder(index);
    m_textColor = GiftEventArt::TextColor();
    // Starts from Open because ReachLimit changes no other state. A friend with 3 of 3 gifts goes
    // on to DailyLimit, and then to TimeUp if the event has ended.
    m_state = State::Open;
    if (Friend.SentGiftPerDay >= maxGiftToFriendPerDay)
        ReachLimit();
    // The time-up text takes the place of the daily limit's too.
    if (finished)
        m_state = State::TimeUp;
    emit changed();
}

void FriendsListItemForEvent::ReachLimit()
{
    // Only an open row moves to the daily limit, so a late reply cannot replace the time-up text.
    if (m_state == State::Open)
        m_state = State::DailyLimit;
    emit changed();
}

QString FriendsListItemForEvent::HeadlineText() const
{
    return UI_Manager::LocalisedString(Friend.UserInfo->LocalisedHeadlineAchievementTitle);
}

QString FriendsListItemForEvent::PhotoUrl() const
{
    return PhotoOrNothing(Friend.UserInfo->ProfilePhotoUrl);
}

QString FriendsListItemForEvent::LimitText() const
{
    switch (m_state) {
    case State::Open:
        break;
    case State::DailyLimit:
        return QStringLiteral("پایان محدودیت روزانه");
    case State::TimeUp:
        return QStringLiteral("پایان زمان");
    }
    // Only an open row gets here; it shows the gifts sent against the day's limit.
    return Texts::Progress(Friend.SentGiftPerDay, maxGiftToFriendPerDay);
}

QString FriendsListItemForEvent::GiftIcon() const
{
    return GiftEventPicture(GiftEventArt::Event()->ItemIconUrl);
}

QString FriendsListItemForEvent::GiftBtnImage() const
{
    return GiftEventPicture(GiftEventArt::Event()->giftBtnImageUrl);
}

void FriendsListItemForEvent::GiftClicked()
{
    // m_sending holds off a second tap while the first gift is under way, since the row stays open
    // until the limit is reached.
    if (Deactive() || m_sending)
        return;
    if (!ResourceManager::instance->HasGift(1)) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_enough"));
        return;
    }
    m_sending = true;
    // The gift is taken from the wallet when the hub has taken it, even if the list has moved on by then.
    Request(UI_Manager::Instance, NetworkManager::SendGiftToFriend, GiftEventArt::Event()->ID, 1, Friend.UserInfo->ID)
        .WithOverlay()
        .Finally([row = QPointer(this)] {
            if (row)
                row->m_sending = false;
        })
        .OnNull([] { Log::Error("IS NULL: SendGiftToFriendRes"); })
        .Then([row = QPointer(this)](const nimbo::SendGiftToFriendRes& res) {
            // Taken before the row hears of the reply, because the row then passes the session's
            // gift count on to the window.
            if (res.Result)
                ResourceManager::instance->DecreaseGift(1);
            if (row)
                row->onSendGiftToFriend(res);
        });
}

void FriendsListItemForEvent::onSendGiftToFriend(const nimbo::SendGiftToFriendRes& res)
{
    if (res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Sent"));
        // A plain pointer is enough here: the window makes the rows as its QObject children, so
        // they do not outlive it.
        if (uI_GiftEventMainPanel)
            uI_GiftEventMainPanel->SetRemainedValue(NetworkManager::ActiveUser->Resource->Gift);
        ++Friend.SentGiftPerDay;
        if (Friend.SentGiftPerDay >= maxGiftToFriendPerDay)
            ReachLimit();
    } else {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
    }
    // A RemainCount of 0 or less closes the row whatever its own count says, and after a refused
    // gift too.
    if (res.RemainCount <= 0)
        ReachLimit();
    emit changed();
}

LeaderboardItemForEvent::LeaderboardItemForEvent(QObject* parent)
    : QObject(parent)
{
}

void LeaderboardItemForEvent::Set(const nimbo::LeaderboardPlayerInfo& leaderboardPlayerInfo, int index, bool finished,
                                  const nimbo::GiftEventLeaderboardPlayerInfo& rowInfo)
{
    m_player = leaderboardPlayerInfo;
    m_index = index;
    m_holderImage = GiftEventArt::Holder(index);
    m_textColor = GiftEventArt::TextColor();
    m_reward.Set(GiftEventArt::Event()->Rewards, Rank(), finished, rowInfo.CanClaimReward, IsOwn(), m_player.Score);
    // Kept apart from m_reward so that a tap can switch the button off before the hub has
    // answered.
    m_canClaim = m_reward.Claimable();
    emit changed();
}

// The length counts UTF-16 units. Eight letters and an emoji make ten units; the cut to nine
// splits the emoji, and the second cut leaves the eight letters.
QString LeaderboardItemForEvent::PlayerName() const
{
    if (m_player.Nickname.size() <= LongestName)
        return m_player.Nickname;
    // Half an emoji would be drawn as a box.
    const QString cut = m_player.Nickname.left(LongestName);
    return cut.back().isHighSurrogate() ? cut.chopped(1) : cut;
}

QString LeaderboardItemForEvent::Headline() const
{
    return UI_Manager::LocalisedString(m_player.LocalisedHeadlineAchievementTitle);
}

QString LeaderboardItemForEvent::ScoreText() const
{
    return "x " + Texts::Number(m_player.Score);
}

QString LeaderboardItemForEvent::PhotoUrl() const
{
    return PhotoOrNothing(m_player.ProfilePhotoUrl);
}

bool LeaderboardItemForEvent::IsOwn() const
{
    return m_player.ID == NetworkManager::ActiveUser->ID;
}

QColor LeaderboardItemForEvent::Tint() const
{
    // The index counts from 0 and has to pass both tests: 2 is too early, 3 is odd, so 4 is the
    // first tinted row and 6 the next.
    if (m_index >= FirstTintedPosition && m_index % 2 == 0)
        return QColor::fromRgbF(0.886F, 0.910F, 0.929F);
    return Qt::transparent;
}

QString LeaderboardItemForEvent::GiftIcon() const
{
    return GiftEventPicture(GiftEventArt::Event()->ItemIconUrl);
}

QString LeaderboardItemForEvent::LeagueRewardText() const
{
    return m_reward.Text();
}

void LeaderboardItemForEvent::OpenProfile() const
{
    UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {m_player.ID});
}

void LeaderboardItemForEvent::ClaimClicked()
{
    // Reads and clears the flag in one step, so a second tap before the reply sends no second
    // claim.
    if (!std::exchange(m_canClaim, false))
        return;
    emit changed();
    // The hub pays whether or not the row is still shown, so the wallet follows the reply in any case.
    Request(UI_Manager::Instance, NetworkManager::ClaimGiftLeadeboard, GiftEventArt::Event()->ID)
        .WithOverlay()
        .Then([row = QPointer(this)](const nimbo::ClaimGiftLeadeboardRes& res) {
            if (res.Result) {
                ResourceManager::instance->IncreaseReward(res.Reward, 0, "League", "Reward");
                XpLevelManager::instance->CheckIfLevelUped(LevelUpBoxDelay);
            }
            // Without the row there is no button or text to update, but a refusal still gets the
            // message that the row would have shown.
            if (row)
                row->OnClaimGiftLeadeboard(res);
            else if (!res.Result)
                SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Valid"));
        });
}

void LeaderboardItemForEvent::OnClaimGiftLeadeboard(const nimbo::ClaimGiftLeadeboardRes& res)
{
    if (!res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Valid"));
        return;
    }
    // Marked before the signal, since the views read the reward's text again on changed.
    m_reward.MarkReceived();
    emit changed();
    emit vfxClaimReward();
}
