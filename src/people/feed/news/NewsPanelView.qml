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

        // Where the feed stood when the window asked for its end.
        property real scrollFrom: 0

        // The end moves as rows are made on the way, and is only certain once the feed is there.
        function followEndScroll() {
            if (view.controller.endScroll >= 1) {
                list.positionViewAtEnd();
                return;
            }
            const end = list.originY + Math.max(0, list.contentHeight - list.height);
            list.contentY = list.scrollFrom + (end - list.scrollFrom) * view.controller.endScroll;
        }

        // The first opening makes the view after the window has asked for the end, and it follows from where it is.
        Component.onCompleted: {
            list.scrollFrom = list.contentY;
            Qt.callLater(list.followEndScroll); // qmllint disable type
        }
        Connections {
            target: view.controller
            function onEndScrollStarted() { list.scrollFrom = list.contentY }
            function onEndScrollChanged() { list.followEndScroll() }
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
