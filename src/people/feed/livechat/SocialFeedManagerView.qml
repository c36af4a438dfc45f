pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// The live-chat bar on the footer: the two latest texts, and the panel that slides up from it into the live chat.
// The panel grows upwards from the bar, over the games, to the header's foot, and the games dim behind it.
Item {
    id: view

    required property SocialFeedManager controller

    readonly property real barHeight: 2 * Theme.touchTarget
    // The bar's foot on the canvas, which is scaled to the window.
    function footOnCanvas(): real {
        let canvas = view
        while (canvas.parent && canvas.parent.parent)
            canvas = canvas.parent
        return mapToItem(canvas, 0, height).y
    }
    // How far the panel may grow: from the bar's foot up to under the header.
    function openHeight(): real {
        return Math.max(barHeight, footOnCanvas() - Theme.headerHeight - Theme.tinyGap)
    }

    implicitHeight: barHeight
    visible: view.controller.panelRectShown

    function ageText(count: int, key: string): string {
        if (key === "")
            return ""
        return key === "Right Now" ? Texts.Get(key) : Texts.Number(count) + " " + Texts.Get(key)
    }

    // The games behind the open panel.
    Rectangle {
        objectName: "blockBg"
        anchors.bottom: parent.bottom
        width: parent.width
        height: view.controller.blockBgShown ? view.footOnCanvas() : 0
        color: Theme.scrim
        opacity: view.controller.blockBgOpacity
        visible: view.controller.blockBgShown

        TapBlocker {}
    }

    Slab {
        id: panelRect

        objectName: "panelRect"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: view.barHeight + (view.openHeight() - view.barHeight) * view.controller.panelRectSlide
        radius: Theme.popupRadius
        clip: true

        // The panel's shadow, which rises with it.
        Rectangle {
            objectName: "footerShadow"
            anchors { left: parent.left; right: parent.right; bottom: parent.top }
            height: Theme.tinyGap
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.scrim }
            }
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            // The handle of the open panel.
            RowLayout {
                visible: !view.controller.liveChatContentsShown
                spacing: Theme.tinyGap
                Layout.fillWidth: true
                Layout.margins: Theme.tinyGap

                IconButton {
                    objectName: "maximizeBtn"
                    textKey: "Live_Chat"
                    glyph: "expand_more"
                    flat: true
                    onClicked: view.controller.OpenLiveChat()
                }
                TitleLabel { textKey: "Live_Chat"; lines: 1 }
                IconButton {
                    objectName: "liveChatWindowBtn"
                    textKey: "Live_Chat"
                    glyph: "open_in_full"
                    flat: true
                    onClicked: view.controller.OpenLiveChatWindow()
                }
            }
            ViewHost {
                objectName: "liveChatPanel"
                content: view.controller.liveChatPanel
                visible: content !== null
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Item {
                visible: view.controller.liveChatPanel === null
                Layout.fillHeight: true
            }

            // The bar's own contents, while the panel is closed. A tap anywhere on it opens the panel.
            Item {
                visible: view.controller.liveChatContentsShown
                Layout.fillWidth: true
                Layout.preferredHeight: view.barHeight

                TapArea {
                    objectName: "btnBar"
                    anchors.fill: parent
                    textKey: "Live_Chat"
                    onClicked: view.controller.OpenLiveChat()
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.tinyGap
                    spacing: Theme.tinyGap

                    IconButton {
                        objectName: "btn"
                        textKey: "Live_Chat"
                        glyph: "expand_less"
                        flat: true
                        rotation: view.controller.btnArrowRotation
                        onClicked: view.controller.OpenLiveChat()
                    }
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true

                        Repeater {
                            model: [
                                { name: view.controller.nickname1, text: view.controller.chatTxt1,
                                  age: view.ageText(view.controller.timeCount1, view.controller.timeKey1) },
                                { name: view.controller.nickname2, text: view.controller.chatTxt2,
                                  age: view.ageText(view.controller.timeCount2, view.controller.timeKey2) }
                            ]

                            RowLayout {
                                id: line

                                required property var modelData
                                required property int index

                                objectName: "liveChatLine"
                                visible: line.modelData.text !== ""
                                spacing: Theme.tinyGap
                                Layout.fillWidth: true

                                CaptionLabel {
                                    objectName: "nickname" + (line.index + 1)
                                    text: line.modelData.name
                                    color: Theme.primary
                                    font.bold: true
                                    lines: 1
                                    Layout.fillWidth: false
                                    Layout.maximumWidth: view.width / 4
                                }
                                Label {
                                    objectName: "chatTxt" + (line.index + 1)
                                    text: line.modelData.text
                                    lines: 1
                                }
                                CaptionLabel {
                                    objectName: "timeTxt" + (line.index + 1)
                                    text: line.modelData.age
                                    color: Theme.mutedText
                                    lines: 1
                                    Layout.fillWidth: false
                                }
                            }
                        }
                        Label {
                            visible: view.controller.chatTxt2 === ""
                            textKey: "Live_Chat_Empty"
                            color: Theme.mutedText
                            lines: 1
                        }
                    }
                    IconButton {
                        objectName: "socialFeedBtn"
                        textKey: "Social_Feed"
                        glyph: "dynamic_feed"
                        flat: true
                        onClicked: view.controller.OpenSocialFeed()
                    }
                }
            }
        }
    }
}
