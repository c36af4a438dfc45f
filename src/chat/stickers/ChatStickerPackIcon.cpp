/*
 * Holds the on or off state of one pack's tab and makes its page when it is first turned on. A
 * click goes to the window's SelectTab, which comes back through SetOn for each tab; a real change
 * then reaches the window through OnTabToggled.
 */
#include "chat/stickers/ChatStickerPackIcon.h"

#include "chat/panel/ChatPanel.h"
#include "chat/stickers/ChatStickersListPanel.h"
#include "chat/stickers/ChatStickersPanel.h"
#include "messages/hub/Cosmetics.h"
#include "shell/UI_Manager.h"
#include "ui/text/LocalizationManager.h"

ChatStickerPackIcon::ChatStickerPackIcon(ChatStickersPanel* window)
    : QObject(window)
    , chatStickersPanel(window)
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &ChatStickerPackIcon::changed);
}

void ChatStickerPackIcon::Set(const Record<nimbo::StickerPack>& pack, int index, ChatPanel* panel)
{
    stickerPack = pack;
    chatPanel = panel;
    emit changed();
    // Comes last because turning the first tab on builds its page at once, from the pack and panel
    // stored above.
    SetOn(index == 0);
}

void ChatStickerPackIcon::Select()
{
    chatStickersPanel->SelectTab(this);
}

void ChatStickerPackIcon::SetOn(bool isOn)
{
    // Turning off a tab that is off stays silent, so SelectTab can call this on all the others.
    if (isOn == m_isOn)
        return;
    m_isOn = isOn;
    toggleValueChanged(isOn);
}

void ChatStickerPackIcon::toggleValueChanged(bool isOn)
{
    // The page must exist before OnTabToggled, which makes the window announce its page again.
    if (isOn && !stickersListPanel) {
        stickersListPanel = new ChatStickersListPanel(this);
        stickersListPanel->SetStickers(stickerPack, chatPanel, chatStickersPanel);
    }
    emit toggled();
    chatStickersPanel->OnTabToggled(this, isOn);
}

QString ChatStickerPackIcon::PackName() const
{
    return stickerPack->NameEn;
}

QString ChatStickerPackIcon::IconFile() const
{
    return stickerPack->TabIconURL;
}

QString ChatStickerPackIcon::Title() const
{
    const QString name = UI_Manager::LocalisedString(stickerPack->LocalisedName);
    return name.isEmpty() ? QString(stickerPack->NameEn) : name;
}

bool ChatStickerPackIcon::Animates() const
{
    return !chatStickersPanel->InGame();
}
