#pragma once

#include "appdriver/AppTest.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Shop.h"
#include "progression/events/digmap/MapPanel.h"
#include "progression/events/digmap/Window_ZurCollectibles.h"
#include "progression/events/digmap/Window_ZurEvent.h"
#include "progression/events/digmap/ZurSpotItem.h"
#include "shell/UI_Manager.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "standin/families/DigMap.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

// The stand-in's dig-map event, whose first map is, by place:
//   0 coins (40), 1 nothing, 2 a dragon's piece, 3 a shovel, 4 coins, 5 a unicorn's piece, 6 coins, 7 a dragon's
//   piece, 8 nothing, 9 shovels (2), 10 coins, 11 nothing.
struct DigTest : AppTest {
    static constexpr int Coins40 = 0;
    static constexpr int Nothing = 1;
    static constexpr int DragonPiece = 2;
    static constexpr int OneShovel = 3;
    static constexpr int UnicornPiece = 5;
    static constexpr int LastDragonPiece = 7;
    static constexpr int TwoShovels = 9;

    DigTest() { standin::RunDigMapEvent(standIn); }

    standin::DigMaps& DigMaps() { return standin::DigMaps::Of(standIn); }
    standin::DigMaps::Digger& Digger() { return DigMaps().Of(Player().ID); }
    int SpotId(int place) { return DigMaps().maps.At(Digger().MapIndex)->Spots.At(place)->ID; }

    // As if the player had dug these places of the first map before.
    void Dug(std::initializer_list<int> places)
    {
        for (const int place : places) {
            const auto spot = DigMaps().maps.At(0)->Spots.At(place);
            Digger().DugSpots.Edit().push_back(spot->ID);
            if (const auto prize = DigMaps().event.ZurMapRewards.At(spot->RewardIndex); prize->Collectable)
                Digger().Pieces.Edit().push_back(prize->Collectable->ID);
        }
    }
    void FoundPieces(int dragons, int unicorns)
    {
        for (int piece = 0; piece < dragons; ++piece)
            Digger().Pieces.Edit().push_back(1);
        for (int piece = 0; piece < unicorns; ++piece)
            Digger().Pieces.Edit().push_back(2);
    }

    void Settle(Seconds span = 1s) { engine.Advance(span); }

    void OpenEvent()
    {
        if (!IsInMainScene())
            EnterMainScene();
        app.Tap("zurEventItemInMenu");
        Settle();
    }
    void Dig(int place) { app.Tap(QString("Window_ZurEvent/spot%1").arg(place)); }
    // A dig with its reply and its reveal.
    void DigAndReveal(int place)
    {
        Dig(place);
        engine.Settle();
        Settle(ZurSpotItem::DigTime);
    }
    void BackToHome()
    {
        BackManager::instance->BackToHome();
        Settle();
    }
    void OpenCollectibles()
    {
        OpenEvent();
        app.Tap("collectiblesBtn");
        Settle();
    }

    static Window_ZurEvent& Window() { return *UI_Manager::Instance->FindAll<Window_ZurEvent>().at(0); }
    static Window_ZurCollectibles& Collectibles()
    {
        return *UI_Manager::Instance->FindAll<Window_ZurCollectibles>().at(0);
    }
    static ZurSpotItem& Spot(int place) { return *Window().Map().SpotItems().at(place); }
    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }

    QString Toast() { return app.Shows("SnackbarItem") ? app.TextOf("SnackbarItem") : QString(); }
    QString Dialog() { return app.Shows("contentText") ? app.TextOf("contentText") : QString(); }
    // A counter as the event shows it: the count found first in English, and the total first in Persian, whose line
    // reads from the right.
    static QString Counts(int total, int found)
    {
        if (LocalizationManager::CurrentLanguageIndex() == LocalizationManager::English)
            return Texts::Number(found) + " / " + Texts::Number(total);
        return Texts::Number(total) + " / " + Texts::Number(found);
    }

    int ClientShovels() const { return NetworkManager::ActiveUser->Resource->Shovel; }
    int ClientCoins() const { return NetworkManager::ActiveUser->Resource->Coin; }
    void ExpectWalletsAgree()
    {
        EXPECT_EQ(ClientShovels(), Player().Resource->Shovel);
        EXPECT_EQ(ClientCoins(), Player().Resource->Coin);
    }
};
