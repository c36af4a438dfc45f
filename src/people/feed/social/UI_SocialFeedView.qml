pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.People

// The feed, oldest line first. Each line is its coloured words, with its links lying over them to take the taps.
Page {
    id: view

    required property UI_SocialFeed controller

    titleKey: "Social_Feed"
    backName: "backButton"
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    ItemList {
        id: list

        objectName: "scrollRect"
        model: view.controller.feedsList
        emptyKey: "Social_Feed_Empty"
        reuseItems: false

        delegate: Rectangle {
            id: row

            // A line starts on the side of the player's language, whatever script its first word is in.
            readonly property string direction: Theme.rtl ? "\u200F" : "\u200E"

            required property int index
            required property string colorText
            required property string linkText

            objectName: "socialFeedItem"
            width: ListView.view.width
            implicitHeight: colorLabel.implicitHeight + 2 * Theme.gap
            radius: Theme.cardRadius
            color: Theme.surface
            border.color: Theme.outline
            border.width: Theme.stroke

            Label {
                id: colorLabel

                // SocialFeedItem escapes the words, so that only its own tags are read.
                readonly property bool escapesMarkup: true

                objectName: "colorText"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors.margins: Theme.gap
                text: row.direction + row.colorText
                textFormat: Text.StyledText
            }
            // The same words with their links, unseen, over the coloured ones: a tap finds the link under it.
            Label {
                readonly property bool decorative: true
                readonly property bool escapesMarkup: true

                objectName: "linkText"
                anchors.fill: colorLabel
                text: row.direction + row.linkText
                textFormat: Text.StyledText
                color: "transparent"
                linkColor: "transparent"
                onLinkActivated: link => view.controller.LinkClicked(link)
            }
        }
    }

    Connections {
        target: view.controller

        function onScrollToEnd() {
            Qt.callLater(list.positionViewAtEnd) // qmllint disable type
        }
    }
}
