/*
 * Checks that the started app keeps the screen awake and that a second finger is ignored until
 * multi-touch is enabled. Two buttons are put into the stage's real window and touched through a
 * simulated touch device.
 */
#include "appdriver/AppTest.h"
#include "ui/stage/Stage.h"

#include <QQmlComponent>
#include <QTest>

using DeviceSettings = AppTest;

TEST_F(DeviceSettings, TheScreenStaysAwakeAndASecondFingerPressesNothing)
{
    StartApp();
    EXPECT_TRUE(dynamic_cast<FakeDisplay&>(*platform::Display::Instance).staysAwake);

    QQuickWindow& window = Stage::Instance->Window();
    QQmlEngine qml;
    QQmlComponent buttons(&qml);
    buttons.setData(R"(
        import QtQuick
        import QtQuick.Templates
        Item {
            id: row
            property string clicks
            AbstractButton { width: 100; height: 100; onClicked: row.clicks += "first" }
            AbstractButton { x: 100; width: 100; height: 100; onClicked: row.clicks += "second" }
        })",
                    {});
    const std::unique_ptr<QQuickItem> row(qobject_cast<QQuickItem*>(buttons.create()));
    // This gives the row a place in the window's scene but no owner: the unique_ptr still deletes
    // it.
    row->setParentItem(window.contentItem());

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto tapBoth = [&] {
        const QPoint first(50, 50);
        const QPoint second(150, 50);
        row->setProperty("clicks", "");
        // Without automatic commits, each commit() below sends one event. The second finger lifts
        // while the first is still down, so when both count the clicks read "secondfirst".
        auto touch = QTest::touchEvent(&window, screen.get(), false);
        touch.press(0, first).commit();
        touch.stationary(0).press(1, second).commit();
        touch.stationary(0).release(1, second).commit();
        touch.release(0, first).commit();
        return row->property("clicks").toString();
    };

    EXPECT_EQ(tapBoth(), "first");
    Stage::Instance->SetMultiTouchEnabled(true);
    EXPECT_EQ(tapBoth(), "secondfirst");
}
