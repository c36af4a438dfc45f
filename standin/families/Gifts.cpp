/*
 * Runs a gift event in which friends send each other gifts, senders climb a leaderboard and
 * receivers reach milestones. Sent gifts and claimed rewards are two growing lists, and scores,
 * daily limits and claimed flags are counted from them at each asking instead of being stored. The
 * event and its milestones are built when serving starts, and must be there before a request
 * comes. Other replies, such as the snapshot, the ranks and the friend list, get their gift fields
 * from parts added here. New players are also given companions, who become friends and send the
 * first gifts.
 */
#include "standin/families/Gifts.h"

#include "messages/hub/Friends.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Resources.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

#include <QRandomGenerator>

using namespace nimbo;

namespace standin {
namespace {

// Marks every gift and claim recorded here, and the totals count just the entries that carry the
// running event's ID. It also seeds the scores of the regulars.
constexpr int EventId = 1;
// Three days and five hours, 77 hours in all, counted from when serving starts.
constexpr auto Length = std::chrono::hours(24 * 3 + 5);

// A running day number taken from the UTC clock, so the daily limits start afresh at midnight UTC
// and not at the player's own.
std::int64_t Today()
{
    return Clock::Instance->UtcNow().date().toJulianDay();
}

RewardInfo Coins(int coins)
{
    RewardInfo reward;
    reward.Coin = coins;
    return reward;
}

GiftEventInfo MakeEvent()
{
    GiftEventInfo event{
        .ID = EventId,
        .Name = "جشن هدیه",
        .Hint
        = "به دوستانت هدیه بفرست تا در جدول بالا بروی، و با هدیه‌هایی "
          "که "
          "می‌گیری "
          "جایزه "
          "بگیر.",
        .BannerUrl = "gift-banner.svg",
        .MinimumLevelRequired = 1,
        .GiftIconUrl = "gift-box.svg",
        .HeaderImageUrl = "gift-header.svg",
        .PanelImageUrl = "gift-panel.svg",
        .ItemIconUrl = "gift-box.svg",
        .ItemTextColor = "#5B2BC4",
        .ListHolder1Url = "gift-row-1.svg",
        .ListHolder2Url = "gift-row-2.svg",
        .giftBtnImageUrl = "gift-button.svg",
        .ItemCountText = "هدیه‌های تو",
        .SentGiftText = "هدیه‌های فرستاده",
        .ReceivedGiftText = "هدیه‌های گرفته",
        .ReceivedGiftIconUrl = "gift-received.svg",
        .MilestoneImageUrl = "gift-milestone.svg",
    };
    auto& rewards = event.Rewards.Edit();
    // The position is the rank: first place gets 1500 and fifth gets 100. The length of this list
    // also decides how many places may claim.
    for (const int coins : {1500, 800, 400, 200, 100})
        rewards.emplace_back(Coins(coins));
    return event;
}

Records<GiftMilestone> MakeMilestones()
{
    Records<GiftMilestone> milestones = Records<GiftMilestone>::Empty();
    // The milestones get 11 to 14. They must not use 0, which marks the leaderboard's reward among
    // the claims.
    int id = 11;
    for (const auto& [required, coins] : {std::pair{1, 50}, {3, 120}, {6, 250}, {10, 500}})
        milestones.Edit().emplace_back(
            GiftMilestone{.ID = id++, .Reward = Coins(coins), .RequiredAmount = required, .ImageURL = ""});
    return milestones;
}

// Made up, but the same at every asking: a few send a lot, and most a little.
int SentByRegular(int playerId)
{
    const quint32 seed[]{quint32(playerId), quint32(EventId)};
    // The draw is at least 0 and below 1, and squaring pushes it down: 0.5 gives 7, 0.9 gives 24
    // and 0.1 gives 0, which leaves that regular off the board. The highest score is 29.
    return static_cast<int>(30 * std::pow(QRandomGenerator(seed).generateDouble(), 2));
}

// Everybody who has sent a gift, the most first.
std::vector<GiftEventLeaderboardPlayerInfo> Board(StandIn& standIn)
{
    const Gifts& gifts = Gifts::Of(standIn);
    std::vector<GiftEventLeaderboardPlayerInfo> rows;
    const auto add = [&](const ShortUserInfo& player, int sent, int received) {
        if (sent <= 0)
            return;
        GiftEventLeaderboardPlayerInfo row;
        // Fills just the player's part of the row; the gift fields are set one by one below.
        static_cast<ShortUserInfo&>(row) = player;
        row.Score = sent;
        row.GiftEventID = gifts.event.ID;
        row.ReceivedGiftCount = received;
        rows.push_back(row);
    };
    for (const Account* account : standIn.accounts.All())
        add(CardOf(*account), gifts.SentBy(account->ID), gifts.ReceivedBy(account->ID));
    for (const auto& regular : standIn.regulars)
        add(*regular, SentByRegular(regular->ID), 0);
    // Equal scores keep the order in which they were added, accounts before regulars. Places are
    // not shared: scores 9, 7 and 7 get ranks 1, 2 and 3.
    std::ranges::stable_sort(rows, std::greater(), &GiftEventLeaderboardPlayerInfo::Score);
    for (std::size_t place = 0; place < rows.size(); ++place)
        rows[place].Rank = static_cast<int>(place) + 1;
    return rows;
}

// The account's own row: its place, 0 without one, and whether its reward waits.
GiftEventLeaderboardPlayerInfo OwnRow(StandIn& standIn, const Account& account)
{
    const Gifts& gifts = Gifts::Of(standIn);
    GiftEventLeaderboardPlayerInfo own;
    static_cast<ShortUserInfo&>(own) = CardOf(account);
    own.GiftEventID = gifts.event.ID;
    own.ReceivedGiftCount = gifts.ReceivedBy(account.ID);
    for (const auto& row : Board(standIn)) {
        // Replaces the whole row, so anything set before the loop survives only for an account
        // that is not on the board.
        if (row.ID == account.ID)
            own = row;
    }
    // Set after the loop, which would overwrite it. The reward waits once the event is over, for a
    // rank from 1 to the number of rewards: with five rewards, fifth place may claim and sixth may
    // not.
    own.CanClaimReward = gifts.IsOver() && own.Rank >= 1 && own.Rank <= std::ssize(gifts.event.Rewards)
                         && !gifts.HasClaimed(account.ID, 0);
    return own;
}

void CheckEvent(const Gifts& gifts, int eventId)
{
    if (eventId != gifts.event.ID)
        throw Refusal("No such gift event");
}

GetGiftLeaderboardRes Leaderboard(StandIn& standIn, Client& client, const GetGiftLeaderboardReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    CheckEvent(Gifts::Of(standIn), request.EventID);
    // The rank and score stay at -1 for an account that has sent nothing and so has no row.
    GetGiftLeaderboardRes reply{.LeaderboardPlayersInfos = Records<GiftEventLeaderboardPlayerInfo>::Empty(),
                                .MyRank = -1,
                                .MyScore = -1,
                                .ExpireAt = DateTime::From(Clock::Instance->UtcNow().addSecs(60))};
    const GiftEventLeaderboardPlayerInfo own = OwnRow(standIn, account);
    for (GiftEventLeaderboardPlayerInfo row : Board(standIn)) {
        if (row.ID == account.ID) {
            // The board's rows do not say whether a reward waits, so the player's own row is
            // swapped for the one that does.
            row = own;
            reply.MyRank = row.Rank;
            reply.MyScore = row.Score;
        }
        reply.LeaderboardPlayersInfos.Edit().emplace_back(row);
    }
    return reply;
}

ClaimGiftLeadeboardRes ClaimBoard(StandIn& standIn, Client& client, const ClaimGiftLeadeboardReq& request)
{
    Account& account = standIn.accounts.Of(client);
    Gifts& gifts = Gifts::Of(standIn);
    CheckEvent(gifts, request.EventID);
    // Covers the end of the event, the rank and an earlier claim in one check, so the rank used
    // below has a reward.
    if (!OwnRow(standIn, account).CanClaimReward)
        return {.Result = false};
    const Record<RewardInfo> reward = RewardForRank(gifts.event.Rewards, OwnRow(standIn, account).Rank);
    // Milestone 0 stands for the leaderboard. This entry is what makes a second claim fail.
    gifts.Claims.Edit().push_back({.EventID = gifts.event.ID, .AccountID = account.ID, .MilestoneID = 0});
    Credit(account, *reward);
    return {.Result = true, .Reward = reward};
}

GetGiftMilestoneRes Milestones(StandIn& standIn, Client& client, const GetGiftMilestoneReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    const Gifts& gifts = Gifts::Of(standIn);
    CheckEvent(gifts, request.EventID);
    return {.ReceivedGiftCount = gifts.ReceivedBy(account.ID), .Milestones = gifts.MilestonesOf(account.ID)};
}

ClaimGiftMilestoneRes ClaimMilestone(StandIn& standIn, Client& client, const ClaimGiftMilestoneReq& request)
{
    Account& account = standIn.accounts.Of(client);
    Gifts& gifts = Gifts::Of(standIn);
    CheckEvent(gifts, request.EventID);
    const int received = gifts.ReceivedBy(account.ID);
    for (const auto& milestone : gifts.milestones) {
        if (milestone->ID != request.MilestoneID)
            continue;
        // Claiming uses up no gifts, so one count can reach several milestones: 6 received gifts
        // open the first three, worth 50, 120 and 250 coins. The end of the event does not close
        // them.
        if (received < milestone->RequiredAmount || gifts.HasClaimed(account.ID, milestone->ID))
            return {.Result = false};
        gifts.Claims.Edit().push_back(
            {.EventID = gifts.event.ID, .AccountID = account.ID, .MilestoneID = milestone->ID});
        Credit(account, *milestone->Reward);
        return {.Result = true, .Reward = milestone->Reward};
    }
    // An unknown ID is refused outright, unlike a milestone not yet reached or already claimed,
    // which gets a false result.
    throw Refusal("No such milestone");
}

SendGiftToFriendRes Send(StandIn& standIn, Client& client, const SendGiftToFriendReq& request)
{
    Account& account = standIn.accounts.Of(client);
    Gifts& gifts = Gifts::Of(standIn);
    CheckEvent(gifts, request.EventID);
    const Friendships::Pair* pair = standIn.friendships.Find(account.ID, request.FriendID);
    if (!pair || pair->Stage != static_cast<int>(Friendships::Stage::Accepted))
        throw Refusal("Not friends");

    // Counted for this one friend and this direction, so gifts to others and gifts received do not
    // lower it.
    const int remaining = gifts.maxPerFriendPerDay - gifts.SentToday(account.ID, request.FriendID);
    const auto refuse = [&](const char* why) {
        return SendGiftToFriendRes{.Result = false, .Message = why, .RemainCount = std::max(remaining, 0)};
    };
    if (gifts.IsOver())
        return SendGiftToFriendRes{.Result = false, .Message = "The event is over", .RemainCount = 0};
    if (request.Count < 1)
        return refuse("Nothing to send");
    // A request is sent whole or not at all: with 2 left today, asking for 3 sends none.
    if (request.Count > remaining)
        return refuse("Enough for today");
    nimbo::CostInfo price;
    price.Gift = request.Count;
    // Comes after the other checks, so a player is not charged for a gift that one of them turns
    // down. The price is one gift from the player's own stock for each gift sent.
    if (!Charge(account, price))
        return refuse("Not enough gifts");

    // This one entry raises the sender's score, the friend's received count and today's count for
    // the two.
    gifts.SentGifts.Edit().push_back({.EventID = gifts.event.ID,
                                      .From = account.ID,
                                      .To = request.FriendID,
                                      .Day = Today(),
                                      .Count = request.Count});
    return {.Result = true, .RemainCount = remaining - request.Count};
}

} // namespace

Gifts& Gifts::Of(StandIn& standIn)
{
    return standIn.store.Get<Gifts>();
}

// Gives a copy with the time left at this moment, since the stored event does not count down.
// After the end it stays at 0.
GiftEventInfo Gifts::Event() const
{
    GiftEventInfo info = event;
    info.RemainingTime = static_cast<int>(std::max<qint64>(Clock::Instance->UtcNow().secsTo(end), 0));
    return info;
}

bool Gifts::IsOver() const
{
    return Clock::Instance->UtcNow() >= end;
}

// Moves the end to a span from now, whatever it was before; zero or less ends the event at once.
// Milliseconds keep a part of a second.
void Gifts::EndIn(Seconds left)
{
    end = Clock::Instance->UtcNow().addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
}

int Gifts::SentBy(int accountId) const
{
    int sent = 0;
    for (const Sent& gift : SentGifts)
        if (gift.EventID == event.ID && gift.From == accountId)
            sent += gift.Count;
    return sent;
}

int Gifts::ReceivedBy(int accountId) const
{
    int received = 0;
    for (const Sent& gift : SentGifts)
        if (gift.EventID == event.ID && gift.To == accountId)
            received += gift.Count;
    return received;
}

// Counts one direction. To learn what a player got from a friend today, call it with the two
// swapped.
int Gifts::SentToday(int fromId, int toId) const
{
    int sent = 0;
    for (const Sent& gift : SentGifts)
        if (gift.EventID == event.ID && gift.From == fromId && gift.To == toId && gift.Day == Today())
            sent += gift.Count;
    return sent;
}

// A claim is known by event, account and milestone together, with 0 for the leaderboard's reward.
bool Gifts::HasClaimed(int accountId, int milestoneId) const
{
    return std::ranges::any_of(Claims, [&](const Claim& claim) {
        return claim.EventID == event.ID && claim.AccountID == accountId && claim.MilestoneID == milestoneId;
    });
}

Records<GiftMilestone> Gifts::MilestonesOf(int accountId) const
{
    Records<GiftMilestone> own = Records<GiftMilestone>::Empty();
    // Whether a milestone is claimed differs by account, so the flag is set on the loop's own
    // copy, which goes into the reply.
    for (Record<GiftMilestone> milestone : milestones) {
        milestone.Edit().Claimed = HasClaimed(accountId, milestone->ID);
        own.Edit().push_back(milestone);
    }
    return own;
}

void BefriendNewPlayers(StandIn& standIn)
{
    Gifts& gifts = Gifts::Of(standIn);
    // The companions are made once; a list that already holds them is used again.
    if (gifts.Companions.empty()) {
        for (const char* nickname : {"Sara", "Reza", "Mina"}) {
            Account& companion = standIn.accounts.Create();
            // If a player already has the nickname, the companion keeps the one it was created
            // with.
            if (!standIn.accounts.NicknameTaken(nickname))
                companion.Nickname = nickname;
            companion.IsVerified = true;
            gifts.Companions.Edit().push_back(companion.ID);
        }
    }
    standIn.snapshotParts.push_back([&standIn](Account& account, AuthenticateRes&) {
        Gifts& gifts = Gifts::Of(standIn);
        const std::vector<int> companions(gifts.Companions.begin(), gifts.Companions.end());
        // Fewer than three companions would make the indexes below run past the end, and a
        // companion must not befriend itself or the others. A pair with the first companion, at
        // whatever stage, shows that this player has been welcomed.
        if (companions.size() < 3 || std::ranges::find(companions, account.ID) != companions.end()
            || standIn.friendships.Find(account.ID, companions[0]))
            return;
        // The first two become friends and send one gift each. A newcomer thus starts with 2
        // received gifts, enough for the milestone at 1 and one short of the milestone at 3.
        for (const int companion : {companions[0], companions[1]}) {
            standIn.friendships.Ask(companion, account.ID);
            standIn.friendships.Accept(account.ID, companion);
            gifts.SentGifts.Edit().push_back(
                {.EventID = gifts.event.ID, .From = companion, .To = account.ID, .Day = Today(), .Count = 1});
        }
        // The third only asks, which leaves the newcomer a request to accept or reject.
        standIn.friendships.Ask(companions[2], account.ID);
    });
}

void ServeGifts(StandIn& standIn)
{
    Gifts& gifts = Gifts::Of(standIn);
    gifts.event = MakeEvent();
    gifts.milestones = MakeMilestones();
    // Counts from this call, so the event runs its full length anew whenever serving starts.
    gifts.EndIn(Length);

    standIn.snapshotParts.push_back([&standIn](Account&, AuthenticateRes& snapshot) {
        // Asked for at each snapshot, so that the time left is current.
        snapshot.GiftEvents = Records<GiftEventInfo>{Gifts::Of(standIn).Event()};
    });
    standIn.rankParts.push_back([&standIn](Account& account, GetPlayerRankInEventsRes& ranks) {
        ranks.GiftEvents = Records<GiftEventInfo>{Gifts::Of(standIn).Event()};
        ranks.GiftEventLeaderboardPlayersInfos = Records<GiftEventLeaderboardPlayerInfo>{OwnRow(standIn, account)};
    });

    // Works on the friends already in the list, so it relies on being called after they are filled
    // in.
    standIn.friendListParts.push_back([&standIn](Account& account, GetFriendsRes& list) {
        const Gifts& gifts = Gifts::Of(standIn);
        list.MaxGiftToFriendPerDay = gifts.maxPerFriendPerDay;
        for (auto& entry : list.Friends.Edit()) {
            const int friendId = entry->UserInfo->ID;
            entry.Edit().SentGiftPerDay = gifts.SentToday(account.ID, friendId);
            // The same count with sender and receiver swapped gives what the friend sent today.
            entry.Edit().ReceivedGiftPerDay = gifts.SentToday(friendId, account.ID);
        }
    });

    FramedServer& hub = standIn.hub;
    hub.On<GetGiftLeaderboardReq>(std::bind_front(Leaderboard, std::ref(standIn)));
    hub.On<ClaimGiftLeadeboardReq>(std::bind_front(ClaimBoard, std::ref(standIn)));
    hub.On<GetGiftMilestoneReq>(std::bind_front(Milestones, std::ref(standIn)));
    hub.On<ClaimGiftMilestoneReq>(std::bind_front(ClaimMilestone, std::ref(standIn)));
    hub.On<SendGiftToFriendReq>(std::bind_front(Send, std::ref(standIn)));
}

} // namespace standin
