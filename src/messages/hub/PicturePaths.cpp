/*
 * Builds the paths of the app's pictures from folders in the configuration, game names and file
 * names. Most functions choose a folder and leave the joining to PicturePath, which gives an empty
 * Text when there is no file name. ContentUrl then puts the base address in front of such a path
 * and, as it joins the same way, keeps an empty path empty. ZurAvatarUrl has a base address of its
 * own and doesn't need ContentUrl.
 */
#include "messages/hub/PicturePaths.h"

#include "messages/hub/Cosmetics.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Rooms.h"
#include "messages/hub/ZurEvent.h"

namespace common::nimbo {

Text ContentUrl(const GameConfigs& configs, const Text& path)
{
    return PicturePath(configs.AssetManager->BaseURL, path);
}

Text PicturePath(const Text& folder, const Text& file)
{
    // A name of blanks alone counts as none. Trimming serves only this test, so a real name is
    // joined with its spaces intact.
    return file.trimmed().isEmpty() ? Text() : Text(folder + '/' + file);
}

Text AvatarPath(const GameConfigs& configs, int avatarId)
{
    return PicturePath(configs.AssetManager->AvatarsFolder, FindByID(configs.Avatars, avatarId)->FileName);
}

Text GroupIconPath(const GameConfigs& configs, int iconId)
{
    return PicturePath(configs.AssetManager->GroupIconsFolder, FindByID(configs.GroupIcons, iconId)->FileName);
}

Text PublicGroupIconPath(const GameConfigs& configs, int iconId)
{
    return PicturePath(configs.AssetManager->PublicGroupIconsFolder,
                       FindByID(configs.PublicGroupIcons, iconId)->FileName);
}

Text AchievementIconPath(const GameConfigs& configs, const Achievement& achievement)
{
    return PicturePath(configs.AssetManager->AchievementIconsFolder, achievement.Image);
}

Text CashPrizePath(const GameConfigs& configs, const CashPrizeInfo& prize)
{
    return PicturePath(configs.AssetManager->EventsFolder, prize.Image);
}

Text StickerPath(const GameConfigs& configs, const StickerPack& pack, const Sticker& sticker)
{
    // Each pack has a subfolder under its English name, which its tab icon shares.
    return PicturePath(configs.AssetManager->StickersFolder + '/' + pack.NameEn, sticker.FileName);
}

Text StickerTabIconPath(const GameConfigs& configs, const StickerPack& pack)
{
    return PicturePath(configs.AssetManager->StickersFolder + '/' + pack.NameEn, pack.TabIconURL);
}

Text CosmeticPath(const GameConfigs& configs, const GameConfigs::GameConfig& game, const CosmeticCollection& collection,
                  const Cosmetic& item)
{
    // The game's folder comes first and the shared cosmetics folder name sits inside it, so the
    // same collection name in two games gives two paths.
    return PicturePath(game.NameEn + '/' + configs.AssetManager->CosmeticsFolder + '/' + collection.NameEn,
                       item.FileName);
}

Text LobbyTilePath(const GameConfigs::GameConfig& game)
{
    // The test must come before the prefix: "c_" would make an empty name look filled, and
    // PicturePath would return a path ending in "/c_".
    return game.ImageURL.isEmpty() ? Text() : PicturePath(game.NameEn, "c_" + game.ImageURL);
}

Text RoomSkinPath(const GameConfigs& configs, const GameConfigs::GameConfig& game, const RoomSkin& skin)
{
    return PicturePath(game.NameEn + '/' + configs.AssetManager->RoomSkinsFolder, skin.Thumbnail);
}

// A league of a game that this configuration does not list has no folder to look in.
Text LeagueIconPath(const GameConfigs& configs, const LeagueInfo& league)
{
    const auto game = configs.FindGame(league.GameID);
    return game ? PicturePath(game->NameEn, league.BannerUrl) : Text();
}

Text ZurAvatarUrl(const GameConfigs& configs, const ZurAvatar& avatar)
{
    // No slash is added here, so ZurAvatarsBaseUrl has to end with its own. The empty test stands
    // in for the one in PicturePath, which this bypasses.
    return avatar.Image.isEmpty() ? Text() : Text(configs.AssetManager->ZurAvatarsBaseUrl + avatar.Image);
}

} // namespace common::nimbo
