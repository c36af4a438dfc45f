/*
 * Runs the catalogue's lookups over small hand-built configs: games and room types by ID, what a
 * game offers in chat and in the lobby, the sticker behind a chat text, and the path of a picture.
 * The tests share no state; they build constant records, pass rows of inputs through the query and
 * compare the plain values that come out. The lists mix null entries, repeated IDs and the ID 0,
 * so a query has to skip nulls and settle on one of several matches. A failed game or room type
 * lookup can still be read through its arrow and then yields defaults, which is why rows expect an
 * empty name instead of checking for null.
 */
#include "messages/hub/Cosmetics.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Levels.h"
#include "messages/hub/PicturePaths.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "messages/hub/ZurEvent.h"

#include <gmock/gmock.h>

namespace {

using namespace nimbo;
using Game = GameConfigs::GameConfig;
using Mode = GameConfigs::GameModeInfo;
using Room = GameConfigs::RoomType;

TEST(Catalogue, LookUpsTakeTheFirstMatchAndPassOverNullEntries)
{
    // The null entries stand in front of the records with ID 0, so a lookup of 0 that took a null
    // for a match would lose "Zero" and "a". ID 4 occurs twice, and room type 8 occurs in both of
    // those games.
    const GameConfigs configs{.Games = {
                                  nullptr,
                                  Game{.ID = 0, .NameEn = "Zero", .RoomTypes = {nullptr, Room{.ID = 0, .Name = "a"}}},
                                  Game{.ID = 4, .NameEn = "First", .RoomTypes = {Room{7, "b"}, Room{8, "c"}}},
                                  Game{.ID = 4, .NameEn = "Twin", .RoomTypes = {Room{8, "d"}, Room{9, "e"}}},
                              }};
    // The index counts null entries too: room type 0 of game 0 is at 1, behind the null. Room type
    // 9 exists only in "Twin", yet 4/9 finds nothing, because the search stays inside the first
    // game with ID 4. An index of 0 means either the first room type or no match, so callers can't
    // tell these apart by the index alone.
    const struct {
        int gameId, roomTypeId;
        std::string game, roomType;
        int index;
    } rows[] = {
        {4, 8, "First", "c", 1}, {4, 9, "First", "", 0}, {0, 0, "Zero", "a", 1},
        {4, 0, "First", "", 0},  {5, 8, "", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.gameId << '/' << row.roomTypeId);
        EXPECT_EQ(configs.FindGame(row.gameId)->NameEn.toStdString(), row.game);
        EXPECT_EQ(configs.FindRoomType(row.gameId, row.roomTypeId)->Name.toStdString(), row.roomType);
        EXPECT_EQ(configs.RoomTypeIndex(row.gameId, row.roomTypeId), row.index);
    }
}

TEST(Catalogue, TheFirstRoomTypeStandsForTheGame)
{
    // The two modes pay different amounts, 50 and 5, so the coins on the tile reveal which mode
    // was read.
    const auto room = [](bool normal, bool friendly) {
        return Room{.Normal = Mode{.Reward = RewardInfo{{.Coin = 50}}, .IsActive = normal},
                    .Friendly = Mode{.Reward = RewardInfo{{.Coin = 5}}, .IsActive = friendly}};
    };
    // In the first two rows the second room type has both modes active, and it must not change the
    // answer. The tile takes the normal reward while that mode is active and the friendly one
    // otherwise. A game that is switched off is offered nowhere but still reports its 50 coins,
    // and one without room types reports 0.
    const struct {
        const char* what;
        Game game;
        bool inPublicGroups, amongFriends;
        int tileCoins;
    } rows[] = {
        {"quick match only", {.IsActive = true, .RoomTypes = {room(true, false), room(true, true)}}, true, false, 50},
        {"friendly only", {.IsActive = true, .RoomTypes = {room(false, true), room(true, true)}}, false, true, 5},
        {"switched off", {.RoomTypes = {room(true, true)}}, false, false, 50},
        {"no room types", {.IsActive = true}, false, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.game.IsOfferedInChat(true), row.inPublicGroups);
        EXPECT_EQ(row.game.IsOfferedInChat(false), row.amongFriends);
        EXPECT_EQ(row.game.LobbyTileReward()->Coin, row.tileCoins);
    }
}

TEST(Catalogue, CosmeticsAreOfferedForAnyCollectionWithItems)
{
    // A collection that exists but holds no items must count the same as a null one.
    const CosmeticCollection empty;
    const CosmeticCollection single{.Items = {Cosmetic{}}};

    EXPECT_FALSE((Game{}.OffersCosmetics()));
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_FALSE((Game{.Cosmetics = {empty, nullptr}}.OffersCosmetics()));
    EXPECT_TRUE((Game{.Cosmetics = {nullptr, single}}.OffersCosmetics()));
}

TEST(Stickers, AChatTextIsAStickerOnlyByItsExactNameBetweenColons)
{
    // The stickers here all have ID 1, so a match can come only from the name.
    const Sticker wink{{1, "wink.png"}, "wink"};
    // "wave" is in both packs with different files, which shows that the earlier pack wins once
    // the null pack and the null sticker are passed over.
    const Records<StickerPack> packs{
        nullptr,
        StickerPack{.NameEn = "Cats", .Stickers = {nullptr, Sticker{{1, "first.png"}, "wave"}}},
        StickerPack{.NameEn = "Dogs", .Stickers = {Sticker{{1, "second.png"}, "wave"}, wink}},
    };
    // The second row sends a sticker's own ChatText back through the search. The last two are the
    // short edge cases: "::" has no name between its colons, and ":" is one colon that must not
    // serve as both the opening and the closing one.
    const std::pair<Text, std::string> rows[] = {
        {":wave:", "Cats first.png"},
        {wink.ChatText(), "Dogs wink.png"},
        {":Wave:", "text"},
        {":wave!", "text"},
        {"!wave:", "text"},
        {"::", "text"},
        {":", "text"},
    };
    for (const auto& [text, shown] : rows) {
        const auto found = FindSticker(packs, text);
        // The word "text" stands for no match. Otherwise pack and file are joined, so a sticker
        // found in the wrong pack fails too.
        EXPECT_EQ(found ? Text(found->pack->NameEn + ' ' + found->sticker->FileName).toStdString() : "text", shown)
            << text.toStdString();
    }
}

TEST(PicturePaths, EachKindHasItsFolderAndNoFileGivesNoPath)
{
    // Avatar 1 is listed first without a file and then with one; the first match decides, so its
    // path stays empty. Avatar 2 is not listed at all and gives the same result.
    const GameConfigs configs{
        .AssetManager = GameConfigs::AssetManagerConfig{.BaseURL = "http://content",
                                                        .GroupIconsFolder = "groups",
                                                        .AvatarsFolder = "avatars",
                                                        .StickersFolder = "stickers",
                                                        .PublicGroupIconsFolder = "public",
                                                        .CosmeticsFolder = "looks",
                                                        .RoomSkinsFolder = "skins",
                                                        .AchievementIconsFolder = "medals",
                                                        .EventsFolder = "events",
                                                        .ZurAvatarsBaseUrl = "http://cats/z_"},
        .Games = {Game{.ID = 3, .NameEn = "Ludo"}},
        .GroupIcons = {Icon{0, "g.png"}},
        .Avatars = {nullptr, Avatar{{0, "a.png"}}, Avatar{{1, ""}}, Avatar{{1, "later.png"}}},
        .PublicGroupIcons = {Icon{0, "p.png"}},
    };
    // Functions that are handed a game use its name as the folder. A league carries only a GameID,
    // so its game has to be found in the configs: 3 leads to "Ludo", while 8 leads to no path.
    const Game game{.NameEn = "Ludo", .ImageURL = "board.png"};
    const StickerPack pack{.NameEn = "Cats", .TabIconURL = "tab.png"};

    const std::pair<Text, std::string> rows[] = {
        {ContentUrl(configs, AvatarPath(configs, 0)), "http://content/avatars/a.png"},
        {ContentUrl(configs, AvatarPath(configs, 1)), ""},
        {AvatarPath(configs, 2), ""},
        {GroupIconPath(configs, 0), "groups/g.png"},
        {PublicGroupIconPath(configs, 0), "public/p.png"},
        {AchievementIconPath(configs, {.Image = "m.png"}), "medals/m.png"},
        {CashPrizePath(configs, {.Image = "car.png"}), "events/car.png"},
        {StickerPath(configs, pack, Sticker{{1, "s.png"}}), "stickers/Cats/s.png"},
        {StickerTabIconPath(configs, pack), "stickers/Cats/tab.png"},
        {CosmeticPath(configs, game, {.NameEn = "Dice"}, Cosmetic{{1, "red.png"}}), "Ludo/looks/Dice/red.png"},
        {LobbyTilePath(game), "Ludo/c_board.png"},
        {LobbyTilePath({.NameEn = "Ludo"}), ""},
        {RoomSkinPath(configs, game, {.Thumbnail = "wood.png"}), "Ludo/skins/wood.png"},
        {LeagueIconPath(configs, {.GameID = 3, .BannerUrl = "cup.png"}), "Ludo/cup.png"},
        {LeagueIconPath(configs, {.GameID = 8, .BannerUrl = "cup.png"}), ""},
        {ZurAvatarUrl(configs, {.Image = "1.png"}), "http://cats/z_1.png"},
    };
    for (const auto& [path, expected] : rows)
        EXPECT_EQ(path.toStdString(), expected);
}

} // namespace
