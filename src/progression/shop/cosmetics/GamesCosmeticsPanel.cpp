/*
 * Opening the window with a game runs Init, which fits the tabs and grids to the game's
 * collections, fills each pair and turns on a first tab. From then on SelectTab moves the choice,
 * and ShownGrid finds the grid by its active flag. The two lists grow together and share their
 * indexes with the collections, so one index serves all three.
 */
#include "progression/shop/cosmetics/GamesCosmeticsPanel.h"

#include "engine/Log.h"
#include "messages/hub/PicturePaths.h"
#include "progression/shop/cosmetics/CosmeticItemsPanel.h"
#include "progression/shop/cosmetics/CosmeticTabButton.h"

namespace {

bool OffersAChoice(const Record<nimbo::CosmeticCollection>& collection)
{
    return collection->Items.size() > 1;
}

} // namespace

GamesCosmeticsPanel::GamesCosmeticsPanel()
    : UI_WindowBase(WindowType::GameCosmetics, Layer::Pages)
{
}

void GamesCosmeticsPanel::ShowWindow(const WindowArgs& args)
{
    const auto gameConfig = args.Get<Record<nimbo::GameConfigs::GameConfig>>(0);
    if (!gameConfig) {
        Log::Warning("[GamesCosmeticsPanel] Opened without a game");
        return;
    }
    // The check comes before the base class shows anything, so a call without a game leaves the
    // window as it was.
    UI_WindowBase::ShowWindow(args);
    Init(gameConfig);
}

void GamesCosmeticsPanel::Init(const Record<nimbo::GameConfigs::GameConfig>& gameConfig)
{
    game = gameConfig;
    emit gameChanged();

    const Records<nimbo::CosmeticCollection>& collections = game->Cosmetics;
    // The loop below indexes both lists by collection, so they must be long enough by now.
    EditTabsAndPanelsCount(collections);
    for (qsizetype index = 0; const auto& collection : collections) {
        cosmeticItemsPanels[index]->Init(collection, game);
        cosmeticTabButtons[index]->Init(this, collection->LocalisedName, cosmeticItemsPanels[index]);
        ++index;
    }

    // The first collection that offers a choice, so that a larger one behind a single item is not left without a
    // tab to reach it.
    const auto first = std::ranges::find_if(collections, OffersAChoice);
    // Collections of 1, 1, 4 and 3 items start at index 2. If none has more than one item, the
    // start is index 0, whose grid then shows although it has no tab.
    const qsizetype shown = first == collections.end() ? 0 : std::distance(collections.begin(), first);
    if (shown < cosmeticTabButtons.size()) {
        // After an earlier game this tab may still be on, although EditTabsAndPanelsCount has
        // switched its grid off. SetOn(true) would then see no change and leave the grid hidden,
        // so the tab goes off first.
        cosmeticTabButtons[shown]->SetOn(false);
        SelectTab(cosmeticTabButtons[shown]);
    }

    // The tabs show only from two choices up: sizes 1 and 4 need none, sizes 1, 4 and 3 do.
    m_tabsShown = std::ranges::count_if(collections, OffersAChoice) > 1;
    emit tabsChanged();
}

void GamesCosmeticsPanel::EditTabsAndPanelsCount(const Records<nimbo::CosmeticCollection>& collections)
{
    for (qsizetype index = 0; index < cosmeticTabButtons.size(); ++index) {
        // Only the view's flag is cleared here; whether the tab is on stays as it was.
        cosmeticTabButtons[index]->active = false;
        cosmeticItemsPanels[index]->SetActive(false);
    }
    while (cosmeticTabButtons.size() < std::ssize(collections)) {
        cosmeticTabButtons.append(new CosmeticTabButton(this));
        cosmeticItemsPanels.append(new CosmeticItemsPanel(this));
    }
    for (qsizetype index = 0; const auto& collection : collections)
        cosmeticTabButtons[index++]->active = OffersAChoice(collection);
}

void GamesCosmeticsPanel::SelectTab(CosmeticTabButton* tab)
{
    // The others go off before the picked one goes on, so two grids are not active together. The
    // signal waits for both steps, because ShownGrid takes the first active grid it meets.
    for (CosmeticTabButton* each : std::as_const(cosmeticTabButtons)) {
        if (each != tab)
            each->SetOn(false);
    }
    tab->SetOn(true);
    emit gridChanged();
}

CosmeticItemsPanel* GamesCosmeticsPanel::ShownGrid() const
{
    const auto shown = std::ranges::find_if(cosmeticItemsPanels, &CosmeticItemsPanel::IsActive);
    return shown == cosmeticItemsPanels.end() ? nullptr : *shown;
}

QString GamesCosmeticsPanel::GameBanner() const
{
    return nimbo::PicturePath(game->NameEn, game->NewBannerURL);
}

QVariantList GamesCosmeticsPanel::Tabs() const
{
    QVariantList tabs;
    for (CosmeticTabButton* tab : cosmeticTabButtons) {
        if (tab->active)
            tabs << QVariant::fromValue(tab);
    }
    return tabs;
}
