pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// The gift event: its picture and hint, the gifts held and received, the four milestones, and one list that shows
// the board or the friends to send gifts to.
Page {
    id: view

    required property UI_GiftEventMainPanel controller

    titleKey: "Gift_Event"
    bottomInset: Theme.footerHeight
    spacing: Theme.tinyGap
    onBackClicked: view.controller.Back()

    RemotePicture {
        objectName: "headerImage"
        path: view.controller.headerImage
        size: Theme.posterHeight * 0.4
        radius: Theme.cardRadius
        fillMode: PictureItem.Crop
        placeholderGlyph: "redeem"
        Layout.fillWidth: true
    }

    Item {
        implicitHeight: panelColumn.implicitHeight + 2 * Theme.gap
        Layout.fillWidth: true

        RemotePicture {
            objectName: "panelImage"
            anchors.fill: parent
            path: view.controller.panelImage
            fillMode: PictureItem.Stretch
            rim: 60
            placeholderGlyph: ""
        }
        ColumnLayout {
            id: panelColumn

            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.tinyGap

            CaptionLabel {
                objectName: "hintText"
                text: view.controller.hintText
                color: Theme.ink
                lines: 3
                centered: true
            }
            RowLayout {
                spacing: Theme.gap

                GiftCount {
                    objectName: "remained"
                    icon: view.controller.remainedIcon
                    title: view.controller.remainedTitleText
                    value: view.controller.remainedValueText
                    valueName: "remainedValueText"
                }
                GiftCount {
                    objectName: "received"
                    icon: view.controller.receivedIcon
                    title: view.controller.receivedText
                    value: view.controller.receivedValueText
                    valueName: "receivedValueText"
                }
            }
        }
    }

    GiftMilestones {
        controller: view.controller
        Layout.fillWidth: true
    }

    Tabs {
        Tab {
            objectName: "boardTab"
            text: Texts.Get("Gift_Board")
            selected: view.controller.tab === 1
            onClicked: view.controller.TabClicked(1)
        }
        Tab {
            objectName: "friendsTab"
            text: Texts.Get("Gift_Friends")
            selected: view.controller.tab === 2
            onClicked: view.controller.TabClicked(2)
        }
    }

    // Both tabs share the list's place; the one of the other tab holds nothing. A list goes by its tab rather than by
    // whether it shows, which the window's hiding changes too: a reopening would make every row again only to see
    // them replaced by those that it asks for.
    ItemList {
        objectName: "listParent"
        visible: view.controller.tab !== 2
        model: view.controller.tab !== 2 ? view.controller.rows : []
        loading: view.controller.listLoading
        // A board without rows has no notice.
        empty: false

        delegate: GiftBoardRow {
            required property QtObject modelData

            item: modelData as LeaderboardItemForEvent
        }
    }
    ItemList {
        objectName: "listParent"
        visible: view.controller.tab === 2
        model: view.controller.tab === 2 ? view.controller.rows : []
        loading: view.controller.listLoading
        // Only a friend list without any friendship says so.
        empty: count === 0 && view.controller.noFriendsToAdd
        emptyKey: "Gift_NoFriends"
        emptyArt: "empty"

        delegate: GiftFriendRow {
            required property QtObject modelData

            item: modelData as FriendsListItemForEvent
        }
    }
}
