/*
 * Carries one sticker's names and file to the view, and on a tap sends its text through the chat
 * window that the panel belongs to.
 */
#include "chat/stickers/ChatStickerItem.h"

#include "chat/panel/ChatPanel.h"
#include "chat/stickers/ChatStickersPanel.h"
#include "chat/window/ChatUiManager.h"

ChatStickerItem::ChatStickerItem(ChatStickersPanel* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
}

void ChatStickerItem::Set(const QString& stickerFileName, const QString& stickerName, const QString& packName,
                          ChatPanel* panel)
{
    m_fileName = stickerFileName;
    m_stickerName = stickerName;
    m_packName = packName;
    chatPanel = panel;
    emit changed();
}

void ChatStickerItem::Send()
{
    // The panel is held by a QPointer, which turns null when the panel is destroyed; a tap then
    // does nothing.
    if (!chatPanel)
        return;
    ChatUiManager* chat = chatPanel->chatUiManager;
    chat->SendNewChat(':' + m_stickerName + ':');
    m_window->Close();
    chat->PullDownChat();
}
