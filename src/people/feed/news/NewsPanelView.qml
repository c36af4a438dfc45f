pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The news: one sender's feed, oldest first, with the newest item at the bottom.
Page {
    id: view

    required property NewsPanel controller

    title: controller.senderName
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    ItemList {
        id: list

        objectName: "newsScroll"
        model: view.controller.news
        spacing: Theme.gap
        emptyKey: "News_Empty"
        emptyArt: "empty"

        // The first opening makes the view after the window has asked for the end, so the view goes there itself.
        Component.onCompleted: Qt.callLater(list.positionViewAtEnd) // qmllint disable type
        Connections {
            target: view.controller
            function onScrollToEndChanged() { Qt.callLater(list.positionViewAtEnd) } // qmllint disable type
        }

        delegate: RowLayout {
            id: row

            required property int index
            required property string title
            required property string content
            required property string time
            required property bool hasLink

            width: ListView.view.width
            spacing: Theme.gap

            PlayerAvatar {
                objectName: "avatar"
                path: view.controller.avatarPath
                size: Theme.smallPicture * 0.75
                Layout.alignment: Qt.AlignBottom
            }
            TapArea {
                objectName: "linkButton"
                padding: 0
                pressScale: row.hasLink ? 0.97 : 1
                Accessible.name: row.title
                Layout.fillWidth: true
                onClicked: view.controller.news.LinkClicked(row.index)

                contentItem: ChatBubble {
                    maximumWidth: row.width

                    HeadingLabel { objectName: "titleText"; text: row.title }
                    Label { objectName: "contentText"; text: row.content }
                    RowLayout {
                        spacing: Theme.tinyGap

                        CaptionLabel {
                            objectName: "timeText"
                            text: row.time
                            color: Theme.mutedText
                        }
                        Glyph {
                            name: "open_in_new"
                            color: Theme.primary
                            visible: row.hasLink
                        }
                    }
                }
            }
        }
    }
}
