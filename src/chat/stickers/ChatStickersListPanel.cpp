/*
 * Turns a pack into sticker items that the page owns, and picks the grid that the view lays them
 * out in.
 */
#include "chat/stickers/ChatStickersListPanel.h"

#include "chat/stickers/ChatStickerItem.h"
#include "chat/stickers/ChatStickersPanel.h"
#include "messages/hub/Cosmetics.h"

ChatStickersListPanel::ChatStickersListPanel(QObject* parent)
    : QObject(parent)
{
}

void ChatStickersListPanel::SetStickers(const Record<nimbo::StickerPack>& pack, ChatPanel* chatPanel,
                                        ChatStickersPanel* window)
{
    // Beside a game the initial InGameGrid stays. Otherwise an emoji pack spans 9 * 90 = 810 units
    // and a sticker pack 5 * 170 = 850.
    if (!window->InGame())
        gridLayout = pack->IsEmojiPack() ? EmojiGrid : StickerGrid;
    stickerPack = pack;
    for (const auto& sticker : pack->Stickers) {
        if (!sticker)
            continue;
        auto* item = new ChatStickerItem(window, this);
        item->Set(sticker->FileName, sticker->StickerName, pack->NameEn, chatPanel);
        m_stickers.append(item);
    }
    emit changed();
}

QVariantList ChatStickersListPanel::Stickers() const
{
    return ViewList(m_stickers);
}
