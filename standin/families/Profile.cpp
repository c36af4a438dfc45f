/*
 * Answers profile views and changes of nickname, picture and headline, and keeps the play records
 * behind them. Finished rooms go to RecordGame, which updates the GameRecord and then has Profiles
 * review the account; ProfileOfAccount later builds its reply from both. The handlers change the
 * Account in place, so later replies show what they wrote. Uploaded photos go into the Photos
 * store and come back through the web route, under the name that ChangePicture gave them. A
 * refusal the app can expect is a reply with Result false, while an unknown player or avatar
 * throws Refusal.
 */
#include "messages/hub/Profile.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Resources.h"
#include "messages/hub/ZurEvent.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/families/Invitations.h"
#include "standin/state/Profiles.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

constexpr int MaxGameLevel = 10;
constexpr int WinsPerGameLevel = 3;
// 2 MiB; a photo of exactly this size is still accepted.
constexpr qsizetype MaxPhotoBytes = 2 * 1024 * 1024;
constexpr auto PhotosPath = "/photos";

// Words that no nickname may hold, in either language.
const QStringList BadWords{"احمق", "idiot", "stupid"};

// The uploaded photos, by the name in their address.
struct Photos {
    static constexpr auto FileName = "photos.json";

    Map<Text, Bytes> ByName;

    JSON_FIELDS(Photos, ByName)
};

const GameConfigs::ProfileConfig& ProfileRules(const StandIn& standIn)
{
    return *standIn.configs.Profile;
}

// The limit follows the account's VIP state at the time of asking, so it can change between two
// renames. Both callers take 0 or less to mean no limit.
int EditLimit(const StandIn& standIn, const Account& account)
{
    const auto& rules = ProfileRules(standIn);
    return account.Resource->IsVip() ? rules.VIPEditProfileLimit : rules.NormalEditProfileLimit;
}

// The price of the next paid rename: each costs what its place in the list says, and the last price holds after it.
Record<CostInfo> RenamePrice(const StandIn& standIn, const Account& account)
{
    const auto& costs = ProfileRules(standIn).EditNicknameCosts;
    // Without this the index below would be -1.
    if (costs.empty())
        return CostInfo{};
    // With three prices, counts 0, 1 and 2 pick one each, and a count of 5 still picks index 2.
    return costs.At(std::min<std::int64_t>(account.ProfileEditCount, std::ssize(costs) - 1));
}

// Works the level out from the wins alone, so nothing about it has to be stored. Seven wins give
// level 1 + 7 / 3 = 3, with 2 wins left to the next level and progress 1 * 100 / 3 = 33. The top
// level, 10, is reached at 27 wins; from there the remainder is fixed at 0 and the progress at
// 100.
GameLevelInfo GameLevel(const GameRecord& record, int gameId)
{
    const int wins = record.Wins.Value(gameId);
    GameLevelInfo level;
    level.MaxLevel = MaxGameLevel;
    level.Level = std::min(MaxGameLevel, 1 + wins / WinsPerGameLevel);
    level.PlayCount = record.Plays.Value(gameId);
    level.WinCount = wins;
    const bool atTop = level.Level >= MaxGameLevel;
    level.RemainedWinCountToNextLevel = atTop ? 0 : WinsPerGameLevel - wins % WinsPerGameLevel;
    level.Progress = atTop ? 100 : wins % WinsPerGameLevel * 100 / WinsPerGameLevel;
    return level;
}

GetProfileRes ProfileOfAccount(StandIn& standIn, Account& account)
{
    Profiles& profiles = Profiles::Of(standIn);
    // The review comes first, so that the achievements copied below take in the latest record.
    profiles.Review(account);
    const GameRecord& record = profiles.RecordOf(account.ID);

    GetProfileRes reply;
    reply.UserInfo = CardOf(account);
    reply.CurrentLevel = account.CurrentXpLevel;
    reply.Achievements = account.Achievements;
    reply.UserGamesLevel = List<Record<GameLevelInfo>>::Empty();
    reply.UserGameFinishedCount = List<int>::Empty();
    // The two lists are filled in the same loop and in the order of the configured games, so the
    // same index means the same game in both.
    for (const auto& game : standIn.configs.Games) {
        reply.UserGamesLevel.Edit().push_back(GameLevel(record, game->ID));
        reply.UserGameFinishedCount.Edit().push_back(record.Plays.Value(game->ID));
    }
    reply.TotalGamePlayCount = record.TotalPlays();
    // A whole percentage, rounded down: 2 wins in 3 games give 66. An account with no games gets 0
    // instead of a division by zero.
    reply.WinRate = reply.TotalGamePlayCount > 0 ? record.TotalWins() * 100 / reply.TotalGamePlayCount : 0;
    reply.GameUnbeatenRecord = record.BestStreak;
    reply.UserLifeTime = static_cast<int>(account.JoinTime.ToQDateTime().daysTo(Clock::Instance->UtcNow()));
    return reply;
}

// A regular's record is made up the first time that somebody looks, and is the same at every start: some games of
// each, more for a higher level, and enough for the headline on the card.
void MakeUpRecord(StandIn& standIn, Account& regular)
{
    Profiles& profiles = Profiles::Of(standIn);
    GameRecord& record = profiles.RecordOf(regular.ID);
    // A record with games in it is left alone, which keeps repeated looks from adding to it. With
    // no games configured there would also be no first game to top up below.
    if (record.TotalPlays() > 0 || standIn.configs.Games.empty())
        return;
    const int level = regular.CurrentXpLevel->Level;
    for (const auto& game : standIn.configs.Games) {
        // The numbers come from the IDs and the level, not from chance. A regular with ID 7 at
        // level 10 gets, for game 2, 5 + 17 % 9 = 13 wins and 26 + 9 % 4 = 27 plays.
        const int wins = level / 2 + (regular.ID + 5 * game->ID) % 9;
        record.Wins.Set(game->ID, wins);
        record.Plays.Set(game->ID, 2 * wins + (regular.ID + game->ID) % 4);
    }
    record.BestStreak = 1 + (regular.ID + level) % 3;

    const auto headline = std::ranges::find(profiles.goals, regular.HeadlineAchievementID, &Goal::ID);
    if (headline == profiles.goals.end())
        return;
    const int first = standIn.configs.Games.At(0)->ID;
    // How far the made-up record falls short of the headline's goal, measured in whatever the goal
    // counts. Anything other than wins or games is measured against the best streak.
    const int wanting = headline->RequiredAmount
                        - (headline->Counts == "wins"    ? record.TotalWins()
                           : headline->Counts == "games" ? record.TotalPlays()
                                                         : record.BestStreak);
    if (wanting <= 0)
        return;
    if (headline->Counts == "streak") {
        record.BestStreak += wanting;
        return;
    }
    if (headline->Counts == "wins")
        record.Wins.Set(first, record.Wins.Value(first) + wanting);
    // Reached for wins and for games alike: added wins need as many added plays, or the first game
    // could show more wins than games. If 50 wins are required and 40 were made up, both numbers
    // rise by 10.
    record.Plays.Set(first, record.Plays.Value(first) + wanting);
}

GetProfileRes GetProfile(StandIn& standIn, Client& client, const GetProfileReq& request)
{
    Account& asker = standIn.accounts.Of(client);
    Account* account = standIn.AccountOf(request.UserID);
    if (!account)
        throw Refusal("No such player");
    // A player that AccountOf knows but the accounts do not is a regular, whose record may still
    // have to be made up before the reply is built.
    if (!standIn.accounts.Find(account->ID))
        MakeUpRecord(standIn, *account);
    GetProfileRes reply = ProfileOfAccount(standIn, *account);
    reply.FriendshipState = standIn.friendships.StateSeenBy(asker.ID, account->ID);
    // Prices, remaining edits, the upload switch and the Zur avatars are filled in only for
    // players who look at their own profile.
    if (account == &asker) {
        reply.ChangeNicknameCost = RenamePrice(standIn, asker);
        const int limit = EditLimit(standIn, asker);
        // -1 tells the app that there is no limit. The floor of 0 covers an account whose count is
        // above its present limit, as when a higher VIP limit no longer applies.
        reply.RemainProfileEditCount = limit > 0 ? std::max(0, limit - asker.ProfileEditCount) : -1;
        reply.CanUploadProfilePhoto = ProfileRules(standIn).ProfilePhoto->Enabled;
        reply.ZurAvatars = Profiles::Of(standIn).ZurAvatarsOf(asker.ID);
    }
    return reply;
}

// Looks for the words anywhere in the nickname, so Idiot99 is refused too. Only the nickname is
// lowered, so an entry in BadWords must itself be in lower case to match.
bool HoldsBadWord(const QString& nickname)
{
    const QString lower = nickname.toLower();
    return std::ranges::any_of(BadWords, [&](const QString& word) { return lower.contains(word); });
}

// Each check that can refuse comes before the first change to the account. The invite code is
// looked at first and accepted last, so a refused rename does not use it up.
ChangeNicknameRes ChangeNickname(StandIn& standIn, Client& client, const ChangeNicknameReq& request)
{
    Account& account = standIn.accounts.Of(client);
    const QString nickname = request.Nickname.trimmed();
    ChangeNicknameRes refused{.Result = false};

    // The code of another account, once for each account that is invited.
    Account* inviter = nullptr;
    if (!request.InviteCode.trimmed().isEmpty()) {
        for (Account* each : standIn.accounts.All())
            if (each != &account && !each->Deleted
                && each->InviteCode.compare(request.InviteCode.trimmed(), Qt::CaseInsensitive) == 0)
                inviter = each;
        // A code sent along with a paid rename is refused, as is one from an account that was
        // already invited.
        if (!inviter || request.HasCost || WasInvited(standIn, account.ID)) {
            refused.Error = ChangeProfileErrors::WrongInviteCode;
            return refused;
        }
    }

    // An empty or unchanged nickname is not a rename: it costs nothing and the request can still
    // succeed, for instance to hand in an invite code alone.
    const bool renames = !nickname.isEmpty() && nickname != account.Nickname;
    if (renames) {
        const int limit = EditLimit(standIn, account);
        // Only paid renames are held to the limit; the free one is governed by TakeFreeRename.
        if (request.HasCost && limit > 0 && account.ProfileEditCount >= limit) {
            refused.Error = ChangeProfileErrors::ReachedLimit;
            return refused;
        }
        if (HoldsBadWord(nickname)) {
            refused.Error = ChangeProfileErrors::BadWord;
            return refused;
        }
        if (standIn.accounts.NicknameTaken(nickname, account.ID)) {
            refused.Error = ChangeProfileErrors::DuplicateNickname;
            return refused;
        }
        // Only the nickname chosen right after sign-up is free, and only once; after that, a rename is paid for.
        // An app that counts its coins wrong is refused as the limit would refuse it.
        const bool paid = request.HasCost ? Charge(account, *RenamePrice(standIn, account))
                                          : Profiles::Of(standIn).TakeFreeRename(account);
        if (!paid) {
            refused.Error = ChangeProfileErrors::ReachedLimit;
            return refused;
        }
        // Raised after the charge, because RenamePrice picks the price by this count.
        ++account.ProfileEditCount;
        account.Nickname = nickname;
    }
    if (inviter)
        AcceptInvitation(standIn, inviter->ID, account);
    return {.Result = true, .HasInviteCode = inviter != nullptr};
}

// An avatar that is not in the configs throws, while a VIP avatar chosen by someone without VIP is
// an ordinary refusal that carries its error.
ChangeAvatarRes ChangeAvatar(StandIn& standIn, Client& client, const ChangeAvatarReq& request)
{
    Account& account = standIn.accounts.Of(client);
    const auto avatar = standIn.configs.Avatars.Find([&](const auto& each) { return each->ID == request.Avatar; });
    if (!avatar)
        throw Refusal("No such avatar");
    if (avatar->HasVIPLimit && !account.Resource->IsVip())
        return {.Result = false, .Error = ChangeProfileErrors::HasVIPLimit};
    account.Avatar = request.Avatar;
    account.ProfilePhotoUrl.clear(); // the avatar is the picture now
    return {.Result = true};
}

// The image must be one of the account's own Zur avatars and unlocked. The address is then put
// together from the configured base and that avatar's image, and stored where an uploaded photo's
// address would be.
ZurChangeProfilePictureRes ChangeToZurAvatar(StandIn& standIn, Client& client,
                                             const ZurChangeProfilePictureReq& request)
{
    Account& account = standIn.accounts.Of(client);
    const auto avatars = Profiles::Of(standIn).ZurAvatarsOf(account.ID);
    const auto avatar = avatars.Find([&](const auto& each) { return each->Image == request.Image; });
    if (!avatar || avatar->IsLocked)
        return {.Result = false};
    account.ProfilePhotoUrl = standIn.configs.AssetManager->ZurAvatarsBaseUrl + avatar->Image;
    return {.Result = true};
}

// What the app uploads is a PNG or a JPEG, as its first bytes tell.
bool IsPicture(const Bytes& bytes)
{
    // Neither signature holds a zero byte, so each literal is compared to its full length. Data
    // shorter than a signature does not match it.
    return bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xff\xd8\xff");
}

// A picture that is not too large is kept under a name of its own and served from then on.
ChangeProfilePictureRes ChangePicture(StandIn& standIn, Client& client, const ChangeProfilePictureReq& request)
{
    Account& account = standIn.accounts.Of(client);
    if (!ProfileRules(standIn).ProfilePhoto->Enabled || request.ProfilePhoto.size() > MaxPhotoBytes)
        return {.Result = false};
    if (!IsPicture(request.ProfilePhoto))
        return {.Result = false};
    Photos& photos = standIn.store.Get<Photos>();
    // The number counts the photos of all accounts: if two are stored, the next one from account 7
    // is 7-3. Nothing here removes a photo, so no name comes up twice and earlier addresses go on
    // working.
    const QString name = QString("%1-%2").arg(account.ID).arg(photos.ByName.size() + 1);
    photos.ByName.Set(name, request.ProfilePhoto);
    account.ProfilePhotoUrl = standIn.web.Url(QString("%1/%2").arg(PhotosPath, name));
    return {.Result = true};
}

WebReply ServePhoto(StandIn& standIn, const WebRequest& request)
{
    // The name is what follows the last slash, the same form that ChangePicture puts in the
    // address.
    const QString name = request.path.section('/', -1);
    const Bytes picture = standIn.store.Get<Photos>().ByName.Value(name);
    // An unknown name yields empty bytes, which become a 404.
    if (picture.isEmpty())
        return {.status = 404};
    // ChangePicture stores nothing but PNG and JPEG data, so what is not a PNG is a JPEG.
    return {.body = picture, .contentType = picture.startsWith("\x89PNG") ? "image/png" : "image/jpeg"};
}

SetHeadlineAchievementRes SetHeadline(StandIn& standIn, Client& client, const SetHeadlineAchievementReq& request)
{
    Account& account = standIn.accounts.Of(client);
    // Reviewed before the lookup, so that an achievement earned by now is not refused as locked.
    Profiles::Of(standIn).Review(account);
    const auto achievement
        = account.Achievements.Find([&](const auto& each) { return each->ID == request.AchievementID; });
    if (!achievement)
        return {.Result = false, .Error = SetHeadlineAchievementErrors::AchievementNotFound};
    if (!achievement->IsUnlocked)
        return {.Result = false, .Error = SetHeadlineAchievementErrors::AchievementNotUnlocked};
    // Choosing the headline again takes it away, as the app's list does.
    if (account.HeadlineAchievementID == achievement->ID) {
        // The ID 0 stands for no headline. The ID and both titles are set or cleared together, so
        // that a title never outlives its achievement.
        account.HeadlineAchievementID = 0;
        account.HeadlineAchievementTitle.clear();
        account.LocalisedHeadlineAchievementTitle = nullptr;
    } else {
        account.HeadlineAchievementID = achievement->ID;
        account.HeadlineAchievementTitle = achievement->Title;
        account.LocalisedHeadlineAchievementTitle = achievement->LocalisedTitle;
    }
    Profiles::Of(standIn).Review(account);
    return {.Result = true};
}

// Each person's part in a finished game counts towards the record and the achievements.
void RecordGame(StandIn& standIn, Room& room)
{
    Profiles& profiles = Profiles::Of(standIn);
    for (const Seat& seat : room.seats) {
        // Bots have no account, and a seat whose player is not among the accounts is passed over
        // too.
        Account* account = seat.IsBot() ? nullptr : standIn.accounts.Find(seat.player.ID);
        if (!account)
            continue;
        GameRecord& record = profiles.RecordOf(account->ID);
        const int game = room.terms.GameID;
        record.Plays.Set(game, record.Plays.Value(game) + 1);
        if (room.ResultOf(account->ID) == GameResult::Win) {
            record.Wins.Set(game, record.Wins.Value(game) + 1);
            // The running streak goes up first and is then compared: with a streak and a best of
            // 2, a win makes both 3. A result that is neither a win nor a loss leaves the streak
            // as it is.
            record.BestStreak = std::max(record.BestStreak, ++record.Streak);
        } else if (room.ResultOf(account->ID) == GameResult::Lose) {
            record.Streak = 0;
        }
        // After the counts, so that this game can unlock an achievement at once.
        profiles.Review(*account);
    }
}

} // namespace

void ServeProfile(StandIn& standIn)
{
    new Profiles(standIn);
    FramedServer& hub = standIn.hub;
    // Session copies the account into the snapshot after all parts have run, so what this review
    // changes reaches the app in the same reply.
    standIn.snapshotParts.push_back([&](Account& account, AuthenticateRes&) { Profiles::Of(standIn).Review(account); });
    standIn.rooms.Finished.Subscribe(&standIn, [&](Room* room) { RecordGame(standIn, *room); });
    standIn.web.On(PhotosPath, [&](const WebRequest& request) { return ServePhoto(standIn, request); });

    hub.On<GetProfileReq>(std::bind_front(GetProfile, std::ref(standIn)));
    hub.On<ChangeNicknameReq>(std::bind_front(ChangeNickname, std::ref(standIn)));
    hub.On<ChangeAvatarReq>(std::bind_front(ChangeAvatar, std::ref(standIn)));
    hub.On<ZurChangeProfilePictureReq>(std::bind_front(ChangeToZurAvatar, std::ref(standIn)));
    hub.On<ChangeProfilePictureReq>(std::bind_front(ChangePicture, std::ref(standIn)));
    hub.On<SetHeadlineAchievementReq>(std::bind_front(SetHeadline, std::ref(standIn)));
}

} // namespace standin
