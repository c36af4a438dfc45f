#pragma once

#include "chat/invitations/ChatSheetWindow.h"
#include "chat/stickers/ChatStickersListPanel.h"
#include "messages/hub/Configuration.h"
#include "ui/stage/ViewList.h"

#include <QPointer>

class ChatPanel;
class ChatStickerPackIcon;

namespace common::nimbo {
struct ClaimStickerPackRes;
}

// The configuration's sticker packs, on a sheet that rises under the chat: a tab for each pack, those that the player
// may use first, and the picked pack's stickers in a grid, of which a tap sends one. A pack that costs coins and is not
// owned shows a lock with its price over its page, and is bought from the hub there. Each chat window has one, made
// when it is first opened, which makes its tabs then and each pack's page when its tab is first picked.
class ChatStickersPanel : public ChatSheetWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its chat window")
    Q_PROPERTY(QVariantList tabs READ Tabs NOTIFY tabsChanged)
    // The picked pack's page.
    Q_PROPERTY(ChatStickersListPanel* page READ Page NOTIFY pageChanged)
    Q_PROPERTY(bool locked READ Locked NOTIFY lockChanged)
    Q_PROPERTY(int price READ Price NOTIFY lockChanged)
    Q_PROPERTY(bool canPurchase MEMBER m_canPurchase NOTIFY lockChanged)
    Q_PROPERTY(QString purchaseText MEMBER m_purchaseText NOTIFY lockChanged)
    Q_PROPERTY(bool inGame READ InGame CONSTANT)

public:
    explicit ChatStickersPanel(ChatUiManager* window);

    // Takes the chat panel as its one argument. The tabs keep the panel of their first opening, which is this
    // window's own.
    void ShowWindow(const WindowArgs& args) override;

    void SetStickers(ChatPanel* panel);
    // The lock over a pack's page, for a pack that the player may not use yet.
    void SetLockPanel(const Record<nimbo::StickerPack>& stickerPack);
    // The buy button.
    Q_INVOKABLE void Purchase();
    void OnPurchaseStickerPackSucceeded(const nimbo::ClaimStickerPackRes& res);

    // The tabs' toggle group: the one picked, and no other, is on.
    void SelectTab(ChatStickerPackIcon* tab);
    // A tab says that its page shows, or no longer does.
    void OnTabToggled(ChatStickerPackIcon* tab, bool isOn);

    bool InGame() const;

signals:
    void tabsChanged();
    void pageChanged();
    void lockChanged();

private:
    static ChatPanel* PanelOf(const WindowArgs& args);
    static bool IsUsable(const nimbo::StickerPack& pack);

    QVariantList Tabs() const;
    ChatStickersListPanel* Page() const;
    bool Locked() const { return static_cast<bool>(m_lockedPack); }
    int Price() const;

    QPointer<ChatPanel> chatPanel;
    bool stickersCreated = false;
    QList<ChatStickerPackIcon*> m_tabs; // in the order shown
    // The pack whose purchase was sent last.
    Record<nimbo::StickerPack> purchasingPack;
    // The pack under the lock, or none while the lock is hidden.
    Record<nimbo::StickerPack> m_lockedPack;
    bool m_canPurchase = true;
    QString m_purchaseText;
};
