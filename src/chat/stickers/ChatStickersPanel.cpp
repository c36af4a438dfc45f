/*
 * Builds the sticker window's tabs from the configuration, keeps one of them on, and sells the
 * packs that are locked. The first opening with a chat panel makes the tabs; picking one leads
 * through SelectTab and OnTabToggled to SetLockPanel, which decides whether the lock covers the
 * page. Purchase works on the pack under the lock and remembers it until the hub answers, and the
 * answer updates the wallet before the lock is worked out again.
 */
#include "chat/stickers/ChatStickersPanel.h"

#include "chat/connection/ChatLog.h"
#include "chat/panel/ChatPanel.h"
#include "chat/stickers/ChatStickerPackIcon.h"
#include "chat/stickers/ChatStickersListPanel.h"
#include "chat/window/ChatUiManager.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Session.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <any>
#include <ranges>

namespace {

constexpr double SheetHeight = 660;

// The word stays Persian in either language.
const QString PurchaseWord = QStringLiteral("خرید");

struct ClaimRefusal {
    nimbo::ClaimStickerError error;
    QString toast;
};

// Pairs a refusal with the text key of its toast. An error that is not listed here ends the
// purchase without a toast.
const ClaimRefusal Refusals[] = {
    {nimbo::ClaimStickerError::OwnedAlready, "Already_Purchased"_key},
    {nimbo::ClaimStickerError::InvalidStickerPack, "Error"_key},
    {nimbo::ClaimStickerError::NotEnoughCoin, "Not_Enough_Coin"_key},
};

} // namespace

// A game's chat has set itself up by the time that it first opens its stickers.
ChatStickersPanel::ChatStickersPanel(ChatUiManager* window)
    : ChatSheetWindow(WindowType::ChatStickers, window->isInGame ? Layer::GameWindows : Layer::Popups, window,
                      SheetHeight)
    , m_purchaseText(PurchaseWord)
{
}

// An argument of another type makes the cast throw, which counts as having no panel.
ChatPanel* ChatStickersPanel::PanelOf(const WindowArgs& args)
{
    try {
        return args.Get<ChatPanel*>(0);
    } catch (const std::bad_any_cast&) {
        return nullptr;
    }
}

void ChatStickersPanel::ShowWindow(const WindowArgs& args)
{
    chatPanel = PanelOf(args);
    // The flag is set only once tabs were made, so an opening without a panel leaves the next one
    // free to try again.
    if (!stickersCreated) {
        if (chatPanel) {
            SetStickers(chatPanel);
            stickersCreated = true;
        } else {
            ChatLog::Info("[ChatStickersPanel] Opened without a chat panel");
        }
    }
    // The lock is worked out anew at each opening. That also puts the buy button back after it has
    // shown that the coins do not suffice.
    if (ChatStickersListPanel* shown = Page())
        SetLockPanel(shown->stickerPack);
    ChatSheetWindow::ShowWindow(args);
}

bool ChatStickersPanel::IsUsable(const nimbo::StickerPack& pack)
{
    return pack.Cost->IsFree() || ResourceManager::instance->HasStickerPack(pack.ID);
}

// The packs that the player may use come first, in the configuration's order, and then the others, the highest id
// first. Tabs keep their places when a pack is bought.
void ChatStickersPanel::SetStickers(ChatPanel* panel)
{
    std::vector<Record<nimbo::StickerPack>> usable;
    std::vector<Record<nimbo::StickerPack>> locked;
    for (const auto& pack : NetworkManager::Configs->Configs->StickerPacks) {
        if (pack)
            (IsUsable(*pack) ? usable : locked).push_back(pack);
    }
    // With usable packs 4 and 2 and locked packs 3, 9 and 5, the tabs come out as 4, 2, 9, 5, 3.
    std::ranges::stable_sort(locked, std::ranges::greater{}, [](const auto& pack) { return pack->ID; });
    usable.insert(usable.end(), locked.begin(), locked.end());

    for (int index = 0; const auto& pack : usable) {
        auto* tab = new ChatStickerPackIcon(this);
        // The tab joins the list before Set, because Set turns the first one on, and Page then has
        // to find it in m_tabs.
        m_tabs.append(tab);
        tab->Set(pack, index++, panel);
    }
    emit tabsChanged();
}

void ChatStickersPanel::SelectTab(ChatStickerPackIcon* tab)
{
    // The others go off before the picked one goes on, so two tabs are never on together. In
    // between no tab is on and Page returns null.
    for (ChatStickerPackIcon* each : m_tabs) {
        if (each != tab)
            each->SetOn(false);
    }
    tab->SetOn(true);
}

void ChatStickersPanel::OnTabToggled(ChatStickerPackIcon* tab, bool isOn)
{
    emit pageChanged();
    if (isOn)
        SetLockPanel(tab->stickerPack);
}

QVariantList ChatStickersPanel::Tabs() const
{
    return ViewList(m_tabs);
}

ChatStickersListPanel* ChatStickersPanel::Page() const
{
    const auto on = std::ranges::find_if(m_tabs, &ChatStickerPackIcon::IsOn);
    return on != m_tabs.end() ? (*on)->stickersListPanel : nullptr;
}

void ChatStickersPanel::SetLockPanel(const Record<nimbo::StickerPack>& stickerPack)
{
    // Besides choosing the pack to lock, this restores the button's word and state, so a message
    // left from another pack does not stay.
    m_lockedPack = IsUsable(*stickerPack) ? nullptr : stickerPack;
    m_canPurchase = true;
    m_purchaseText = PurchaseWord;
    emit lockChanged();
}

void ChatStickersPanel::Purchase()
{
    const Record<nimbo::StickerPack> pack = m_lockedPack;
    if (!pack)
        return;
    if (ResourceManager::instance->HasCost(pack->Cost)) {
        // Kept apart from m_lockedPack, which changes when another tab is picked before the answer
        // comes.
        purchasingPack = pack;
        Request(this, NetworkManager::SendPurchaseStickerPack, pack->ID)
            .WithOverlay()
            .Then([this](const nimbo::ClaimStickerPackRes& res) { OnPurchaseStickerPackSucceeded(res); });
        return;
    }
    // Toasts stay away from a game, so beside one the button says it.
    if (InGame()) {
        m_canPurchase = false;
        m_purchaseText = Texts::Get("Not_Enough_Coin");
        emit lockChanged();
    }
    SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Enough_Coin"));
}

void ChatStickersPanel::OnPurchaseStickerPackSucceeded(const nimbo::ClaimStickerPackRes& res)
{
    if (!res.Result) {
        const auto refusal = std::ranges::find(Refusals, res.Error, &ClaimRefusal::error);
        if (refusal != std::end(Refusals))
            SnackbarManager::instance->NewSnackbar(Texts::Get(refusal->toast));
        return;
    }
    const nimbo::StickerPack& pack = *purchasingPack;
    ResourceManager::instance->DecreaseCost(pack.Cost, "Chat", "StickerPack_" + pack.NameEn, false);
    // Ownership must be recorded before SetLockPanel below, since IsUsable asks the resource
    // manager for it.
    ResourceManager::instance->AddStickerPack(pack.ID);
    // The lock now hides, unless another tab has been picked meanwhile whose pack is still locked.
    if (ChatStickersListPanel* shown = Page())
        SetLockPanel(shown->stickerPack);
}

bool ChatStickersPanel::InGame() const
{
    return chatUiManager->isInGame;
}

int ChatStickersPanel::Price() const
{
    return m_lockedPack->Cost->Coin;
}
