#pragma once

// What coins unlock besides games: a game's cosmetic items and the chat's sticker packs.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct CostInfo;

WIRE_ENUM(ClaimCosmeticItemError, std::int32_t, Ok = 0, InvalidCosmeticItem = 1, NotEnoughCoin = 2)

WIRE_ENUM(ClaimStickerError, std::int32_t, Ok = 0, OwnedAlready = 1, InvalidStickerPack = 2, NotEnoughCoin = 3)

struct Cosmetic : Icon {
    Record<CostInfo> Cost;
    Text ItemName; // for analytics

    WIRE_FIELDS(Cosmetic, (50, Cost), (51, ItemName))
};

// One kind of cosmetic of one game. A player uses one of its items at a time.
struct CosmeticCollection {
    int TypeID{};
    Text NameFa;
    Text NameEn; // the folder of its pictures
    Records<Cosmetic> Items;
    Record<LocaliseString> LocalisedName;

    WIRE_FIELDS(CosmeticCollection, (0, TypeID), (1, NameFa), (2, NameEn), (3, Items), (4, LocalisedName))
};

struct OwnedCosmetic {
    int GameID{};
    int TypeID{}; // the collection
    int ID{};
    bool Selected{};
    Text FileName;

    WIRE_FIELDS(OwnedCosmetic, (0, GameID), (1, TypeID), (2, ID), (3, Selected), (4, FileName))
};

// The items that a player has in use, as a game start carries them.
struct SelectedCosmetic {
    int PlayerID{};
    Records<OwnedCosmetic> Items;

    WIRE_FIELDS(SelectedCosmetic, (0, PlayerID), (4, Items))
};

struct Sticker : Icon {
    Text StickerName;

    Text ChatText() const { return ':' + StickerName + ':'; }

    WIRE_FIELDS(Sticker, (50, StickerName))
};

struct StickerPack {
    int ID{};
    Text NameFa;
    Text NameEn;     // the folder of its pictures
    Text TabIconURL; // a file in that folder
    Records<Sticker> Stickers;
    Record<CostInfo> Cost;
    Record<LocaliseString> LocalisedName;

    bool IsEmojiPack() const { return NameEn.startsWith(u"Emoji"); }

    WIRE_FIELDS(StickerPack, (0, ID), (1, NameFa), (2, NameEn), (3, TabIconURL), (4, Stickers), (5, Cost),
                (6, LocalisedName))
};

struct TextMessage {
    int ID{};
    Text Message;

    WIRE_FIELDS(TextMessage, (0, ID), (1, Message))
};

// A real-world prize.
struct CashPrizeInfo : Message {
    Text Image;

    WIRE_FIELDS(CashPrizeInfo, (0, Image))
};

// Buys an item, or selects one that is owned or free.
struct ClaimCosmeticItemReq : Message {
    int GameID{};
    int TypeID{};
    int ID{};

    WIRE_CASE(ClaimCosmeticItemReq, 167, (0, GameID), (1, TypeID), (2, ID))
};

struct ClaimCosmeticItemRes : Message {
    bool Result{};
    ClaimCosmeticItemError Error{};

    WIRE_CASE(ClaimCosmeticItemRes, 168, (0, Result), (1, Error))
};

struct ClaimStickerPackReq : Message {
    int ID{};

    WIRE_CASE(ClaimStickerPackReq, 162, (0, ID))
};

struct ClaimStickerPackRes : Message {
    bool Result{};
    ClaimStickerError Error{};

    WIRE_CASE(ClaimStickerPackRes, 163, (0, Result), (1, Error))
};

struct PackedSticker {
    Record<StickerPack> pack;
    Record<Sticker> sticker;
};

// The sticker that a chat text such as ":wave:" stands for. The first pack that has the name wins.
std::optional<PackedSticker> FindSticker(const Records<StickerPack>& packs, QStringView chatText);

} // namespace common::nimbo
