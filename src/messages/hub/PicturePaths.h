#pragma once

// Where each picture lies on the content server. A path is relative to the configuration's base URL. It is empty when
// no file is named, and whoever asked then keeps the picture that it has.

#include "messages/hub/Configuration.h"

namespace common::nimbo {

struct Achievement;
struct CashPrizeInfo;
struct Cosmetic;
struct CosmeticCollection;
struct LeagueInfo;
struct RoomSkin;
struct Sticker;
struct ZurAvatar;

// The complete URL of a path, or empty for an empty one.
Text ContentUrl(const GameConfigs& configs, const Text& path);

// A file in one of the configuration's folders, or in a game's, which is its NameEn.
Text PicturePath(const Text& folder, const Text& file);

Text AvatarPath(const GameConfigs& configs, int avatarId);
Text GroupIconPath(const GameConfigs& configs, int iconId);
Text PublicGroupIconPath(const GameConfigs& configs, int iconId);
Text AchievementIconPath(const GameConfigs& configs, const Achievement& achievement);
Text CashPrizePath(const GameConfigs& configs, const CashPrizeInfo& prize);
Text StickerPath(const GameConfigs& configs, const StickerPack& pack, const Sticker& sticker);
Text StickerTabIconPath(const GameConfigs& configs, const StickerPack& pack);
Text CosmeticPath(const GameConfigs& configs, const GameConfigs::GameConfig& game, const CosmeticCollection& collection,
                  const Cosmetic& item);
Text LobbyTilePath(const GameConfigs::GameConfig& game);
Text RoomSkinPath(const GameConfigs& configs, const GameConfigs::GameConfig& game, const RoomSkin& skin);
Text LeagueIconPath(const GameConfigs& configs, const LeagueInfo& league);

// A dig-map avatar as a profile picture. This is a complete URL.
Text ZurAvatarUrl(const GameConfigs& configs, const ZurAvatar& avatar);

} // namespace common::nimbo
