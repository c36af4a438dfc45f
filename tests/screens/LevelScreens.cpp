/*
 * Draws what a player at level 4 sees a second after entering the main scene with ClaimedXp equal
 * to the level's MaxXp.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "standin/families/Levels.h"

namespace {

struct LevelScreens : AppTest {};

TEST_F(LevelScreens, LevelUp)
{
    Player().CurrentXpLevel = standin::XpLevelAt(4);
    Player().CurrentXpLevel.Edit().ClaimedXp = Player().CurrentXpLevel->MaxXp;
    EnterMainScene();
    engine.Advance(1s);
    DrawScreens(app, "level-up");
}

} // namespace
