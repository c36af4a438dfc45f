pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The support thread: support's messages with their avatar on one side, the player's answers on the other, and the
// line to answer in, or the way to the support form when there is nothing to answer.
Page {
    id: view

    required property SupportMessagesPanel controller

    titleKey: "Support_Thread"
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    ItemList {
        id: list

        objectName: "messagesScroll"
        model: view.controller.messages
        spacing: Theme.gap
        emptyKey: "Support_Empty"
        emptyArt: "chat"

        // The first opening makes the view after the window has asked for the end, so the view goes there itself,
        // before it lays out any row: laid out from the top first, a long thread made a screen of its oldest bubbles
        // only to leave them. The page then gives the view its room, which it takes from the end.
        Component.onCompleted: {
            list.positionViewAtEnd();
            Qt.callLater(list.positionViewAtEnd); // qmllint disable type
        }
        onHeightChanged: if (atYEnd) list.positionViewAtEnd()
        Connections {
            target: view.controller
            function onScrollToEndChanged() { Qt.callLater(list.positionViewAtEnd) } // qmllint disable type
        }
        // What support writes while the newest bubble is in view comes into view too.
        onCountChanged: if (atYEnd) Qt.callLater(positionViewAtEnd) // qmllint disable type

        delegate: RowLayout {
            id: row

            required property int index
            required property bool mine
            required property string message
            required property string time
            required property bool hasLink

            width: ListView.view.width
            layoutDirection: row.mine ? Qt.RightToLeft : Qt.LeftToRight
            spacing: Theme.gap

            PlayerAvatar {
                objectName: "avatar"
                path: view.controller.avatarPath
                size: Theme.smallPicture * 0.75
                visible: !row.mine
                Layout.alignment: Qt.AlignBottom
            }
            TapArea {
                objectName: row.mine ? "sentMessage" : "linkButton"
                padding: 0
                pressScale: row.hasLink ? 0.97 : 1
                Accessible.name: row.message
                Layout.maximumWidth: row.width * 0.8
                onClicked: view.controller.messages.LinkClicked(row.index)

                contentItem: ChatBubble {
                    mine: row.mine
                    maximumWidth: row.width * 0.8

                    CaptionLabel {
                        objectName: "nameText"
                        text: view.controller.supportName
                        color: Theme.primary
                        visible: !row.mine
                    }
                    Label {
                        objectName: "messageText"
                        text: row.message
                        color: row.mine ? Theme.accentText : Theme.text
                    }
                    RowLayout {
                        spacing: Theme.tinyGap

                        CaptionLabel {
                            objectName: "timeText"
                            text: row.time
                            color: row.mine ? Theme.accentText : Theme.mutedText
                        }
                        Glyph {
                            name: "open_in_new"
                            color: Theme.primary
                            visible: row.hasLink
                        }
                    }
                }
            }
            Item { Layout.fillWidth: true }
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: false

        MessageInput {
            objectName: "inputField"
            // Made at no width, so that its placeholder is fitted once, to the width that the row gives it, and not
            // first to the field's own, on which every size down to the smallest was tried and made as a font.
            width: 0
            text: view.controller.inputText
            placeholderText: view.controller.placeholder
            enabled: view.controller.replyOpen
            onTextEdited: view.controller.inputText = text
            onAccepted: view.controller.SendNewMessage(text)
        }
        IconButton {
            objectName: "sendButton"
            glyph: "send"
            textKey: "Support_Send"
            round: true
            visible: view.controller.replyOpen
            onClicked: view.controller.SendNewMessage(view.controller.inputText)
        }
    }
    QuietButton {
        objectName: "openSupportPanelButton"
        glyph: "support_agent"
        textKey: "Send_Message_Support"
        visible: !view.controller.replyOpen
        onClicked: view.controller.OpenSupportPanelClicked()
    }
}
