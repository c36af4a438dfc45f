#include "appdriver/KitDriver.h"
#include "ui/theme/Appearance.h"

#include <gmock/gmock.h>

namespace {

struct LayoutHelpers : testing::Test {
    TestEngine engine;
    KitDriver stage{engine};
};

TEST_F(LayoutHelpers, SizeCellsCapsShadowsAndInsets)
{
    stage.Show(QByteArray(R"(Item {
        Item {
            width: 400; height: 300
            UI_GridSizeController {
                id: grid
                horizontalCount: 3; verticalCount: 2; spacing: 10; rowSpacing: 30; padding: 20
                Item { objectName: "cell"; width: grid.cellWidth; height: grid.cellHeight }
            }
            Item {
                objectName: "inset"; anchors.fill: parent
                Component.onCompleted: RectLayoutExtensions.bottom(RectLayoutExtensions.top(this, 30), 50)
            }
        }
        CustomLayoutElement {
            id: capped
            maxWidth: 200; maxHeight: 200
            Item { objectName: "capped"; implicitWidth: 500; implicitHeight: 80 }
        }
        UI_Register_DropSahdowSizeFitter { objectName: "shadow"; targetOBJSize: capped; xOffset: 20; yOffset: 40 }
    })"));

    const std::pair<QString, QSizeF> sizes[]
        = {{"cell", {340.0 / 3, 115}}, {"inset", {400, 220}}, {"capped", {200, 80}}, {"shadow", {220, 120}}};
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(stage.Property(name, "width").toReal(), size.width()) << qPrintable(name);
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(stage.Property(name, "height").toReal(), size.height()) << qPrintable(name);
}

TEST_F(LayoutHelpers, AThemeChangerFollowsTheTheme)
{
    stage.Show(QByteArray(R"(Item {
        ThemeChanger { id: look; lightGo: sun; darkGo: moon; lightSprite: "coin"; darkSprite: "ticket" }
        Art { id: sun; objectName: "sun"; name: look.sprite }
        Art { id: moon; objectName: "moon"; name: look.sprite }
    })"));

    for (const bool dark : {true, false}) {
        Appearance::Instance->SetDark(dark);
        EXPECT_FALSE(stage.Shows(dark ? "sun" : "moon"));
        EXPECT_EQ(stage.Property(dark ? "moon" : "sun", "name"), dark ? "ticket" : "coin");
    }
}

TEST_F(LayoutHelpers, ALongClickComesOnceForAPressThatIsHeld)
{
    stage.Show(QByteArray(R"(Item {
        Item { objectName: "bubble"; width: 400; height: 400; LongClick { onLongClick: log.addText("held") } }
        DebugText { id: log; objectName: "log"; y: 500 }
    })"));

    stage.Hold("bubble", 0.4s);
    engine.Advance(1s);
    stage.Hold("bubble", 2s);
    stage.Hold("bubble", 0.55s);

    EXPECT_EQ(stage.Property("log", "text"), "held\nheld\n");
}

} // namespace
