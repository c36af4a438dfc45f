/*
 * Draws the digging event from its card to its map, a dig, the help and the collectibles. The
 * constructor starts the event and writes the player's progress into standIn before the main scene
 * is entered, and Open then goes in by the menu item.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "standin/families/DigMap.h"

namespace {

// The player halfway through the first map, with a complete dragon and a milestone to claim.
struct DigScreens : AppTest {
    DigScreens()
    {
        standin::RunDigMapEvent(standIn);
        auto& digMaps = standin::DigMaps::Of(standIn);
        auto& digger = digMaps.Of(Player().ID);
        const auto& spots = digMaps.maps.At(0)->Spots;
        // These are places in the map's list, not IDs: the ID found at each place is what gets
        // stored.
        for (const int place : {0, 1, 2, 3, 9})
            digger.DugSpots.Edit().push_back(spots.At(place)->ID);
        digger.Pieces.Edit().assign({1, 1, 1, 1, 1, 2});
        digger.ClaimedMilestones.Edit().push_back(1);
    }

    void Open()
    {
        EnterMainScene();
        engine.Advance(1s);
        app.Tap("zurEventItemInMenu");
        engine.Advance(2s);
    }
};

TEST_F(DigScreens, CardAndMap)
{
    EnterMainScene();
    engine.Advance(2s);
    DrawScreens(app, "dig-map-card");
    Open();
    DrawScreens(app, "dig-map");
}

TEST_F(DigScreens, Digging)
{
    Open();
    app.Tap("Window_ZurEvent/spot4");
    // Half a second, not the usual two, so the picture falls soon after the tap.
    engine.Advance(0.5s);
    DrawScreens(app, "dig-map-digging");
}

TEST_F(DigScreens, Help)
{
    Open();
    app.Tap("helpBtn");
    engine.Advance(2s);
    DrawScreens(app, "dig-map-help");
}

TEST_F(DigScreens, Collectibles)
{
    Open();
    app.Tap("collectiblesBtn");
    engine.Advance(2s);
    DrawScreens(app, "dig-map-collectibles");
}

} // namespace
