/*
 * Matches a chat text against the sticker names, which the packs hold without the surrounding
 * colons.
 */
#include "messages/hub/Cosmetics.h"

namespace common::nimbo {

std::optional<PackedSticker> FindSticker(const Records<StickerPack>& packs, QStringView chatText)
{
    // The size check turns away ":", whose one colon passes both other tests, and the nameless
    // "::".
    if (chatText.size() <= 2 || !chatText.startsWith(u':') || !chatText.endsWith(u':'))
        return std::nullopt;

    const QStringView name = chatText.sliced(1).chopped(1);
    for (const auto& pack : packs) {
        if (auto sticker = pack->Stickers.Find([name](const auto& entry) { return entry->StickerName == name; }))
            return PackedSticker{pack, std::move(sticker)};
    }
    return std::nullopt;
}

} // namespace common::nimbo
