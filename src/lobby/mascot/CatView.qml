import QtQuick
import Pimora.Ui
import Pimora.Lobby

Item {
    id: view

    required property Cat controller
    readonly property real screenHeight: height + Theme.footerHeight

    function mirrored(share: real): real {
        return Theme.rtl ? 1 - share : share
    }

    onScreenHeightChanged: controller.ball.FitWalls(screenHeight)

    TapArea {
        objectName: "ball"
        x: view.width * view.mirrored(0.5 + view.controller.ball.place.x / view.width) - width / 2
        y: view.height - view.controller.ball.place.y - height / 2
        textKey: "Lobby_Ball"
        onPressed: view.controller.ball.Kick()

        Art {
            objectName: "ballArt"
            anchors.centerIn: parent
            name: "ball"
            size: view.controller.ball.diameter
            rotation: view.controller.ball.angle * (Theme.rtl ? 1 : -1)
        }
    }

    // The lowest it goes is standing on the view's floor, where the lobby keeps its lane free of texts.
    Item {
        x: view.width * view.mirrored(view.controller.position.x)
        y: Math.min(view.height * view.controller.position.y, view.height - figure.height * figure.scale / 2)

        // It looks towards the middle of the page.
        CatFigure {
            id: figure

            anchors.centerIn: parent
            cat: view.controller
            scale: view.controller.size
            facesLeft: view.mirrored(view.controller.position.x) > 0.5
        }
        MouseArea {
            objectName: "mascot"
            anchors.centerIn: parent
            width: Theme.touchTarget
            height: Theme.touchTarget + Theme.wideGap
            preventStealing: true
            Accessible.role: Accessible.Graphic
            Accessible.name: Texts.Get("Lobby_Mascot")
            onPressed: view.controller.Press()
            onReleased: view.controller.Release()
            onCanceled: view.controller.Release()
            onPositionChanged: mouse => {
                const point = mapToItem(view, mouse.x, mouse.y)
                view.controller.Drag(Qt.point(view.mirrored(point.x / view.width), point.y / view.height))
            }
        }
    }
}
