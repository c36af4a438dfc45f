/*
 * Declares the tab bar with one mark per tab. The invokables answer the view's clicks, the public
 * Open methods serve other code, and the private Open does the work for both. The marks share one
 * signal because they are set together.
 */
#pragma once

#include "shell/footer/ShopTabs.h"
#include "shell/windows/WindowArgs.h"
#include "shell/windows/WindowType.h"
#include "ui/stage/ViewObject.h"

// The bar with the three tabs of the main screen. It opens their windows, and marks the chosen one.
class Footer : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by UI_Manager")
    Q_PROPERTY(bool gamesMarked MEMBER m_games NOTIFY marksChanged)
    Q_PROPERTY(bool friendsMarked MEMBER m_friends NOTIFY marksChanged)
    Q_PROPERTY(bool shopMarked MEMBER m_shop NOTIFY marksChanged)
    Q_PROPERTY(bool showsShop MEMBER m_showsShop CONSTANT)

public:
    Footer();

    void ToggleTabBtns(bool games, bool friends, bool shop);

    Q_INVOKABLE void GamesTabClicked();
    Q_INVOKABLE void FriendsTabClicked();
    Q_INVOKABLE void ShopTabClicked();

    void OpenFriendsTab();
    void OpenGroupsTab();
    void OpenShopTab(ShopTabs tab);

signals:
    void marksChanged();

private:
    void Open(WindowType tab, const WindowArgs& args = {});

    // The games tab is marked from the start, before Open has run.
    bool m_games = true;
    bool m_friends = false;
    bool m_shop = false;
    // Set once by the constructor, as the CONSTANT property requires.
    bool m_showsShop;
};
