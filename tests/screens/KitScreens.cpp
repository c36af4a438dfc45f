/*
 * Shows three QML sheets in turn through one driver, drawing Buttons as "kit-buttons".
 */
#include "Screens.h"
#include "appdriver/KitDriver.h"

TEST(Kit, Sheets)
{
    TestEngine engine;
    KitDriver kit(engine);
    for (const QString sheet : {"Buttons", "Lists", "Popup"}) {
        kit.Show(QUrl("qrc:/screens/kit/" + sheet + "Sheet.qml"));
        DrawScreens(kit, "kit-" + sheet.toLower());
    }
}
