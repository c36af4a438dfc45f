#pragma once

#include "messages/hub/GameCatalogue.h"
#include "shell/windows/UI_WindowBase.h"

class CosmeticItemsPanel;
class CosmeticTabButton;

// A game's cosmetics: a tab for each of its collections that offers a choice, and the picked collection's grid, in
// which items are bought with coins and put in use. It is made when it first opens, and keeps its tabs, grids and
// cards for the next game.
class GamesCosmeticsPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_MOC_INCLUDE("progression/shop/cosmetics/CosmeticItemsPanel.h")
    Q_PROPERTY(QString gameBanner READ GameBanner NOTIFY gameChanged)
    Q_PROPERTY(QVariantList tabs READ Tabs NOTIFY tabsChanged)
    Q_PROPERTY(bool tabsShown MEMBER m_tabsShown NOTIFY tabsChanged)
    // The grid of the tab that is on.
    Q_PROPERTY(CosmeticItemsPanel* grid READ ShownGrid NOTIFY gridChanged)

public:
    GamesCosmeticsPanel();

    // Takes the game's Record<GameConfigs::GameConfig>. Without one there is nothing to show, and it stays closed.
    void ShowWindow(const WindowArgs& args) override;
    void Init(const Record<nimbo::GameConfigs::GameConfig>& gameConfig);
    void EditTabsAndPanelsCount(const Records<nimbo::CosmeticCollection>& collections);
    // The tabs' toggle group: the tab picked, and no other, is on.
    void SelectTab(CosmeticTabButton* tab);

    // Tab i and grid i are of collection i, those beyond the game's collections unused.
    const QList<CosmeticTabButton*>& TabButtons() const { return cosmeticTabButtons; }
    const QList<CosmeticItemsPanel*>& ItemsPanels() const { return cosmeticItemsPanels; }
    CosmeticItemsPanel* ShownGrid() const;

signals:
    void gameChanged();
    void tabsChanged();
    void gridChanged();

private:
    QString GameBanner() const;
    QVariantList Tabs() const;

    Record<nimbo::GameConfigs::GameConfig> game;
    QList<CosmeticTabButton*> cosmeticTabButtons;
    QList<CosmeticItemsPanel*> cosmeticItemsPanels;
    bool m_tabsShown = false;
};
