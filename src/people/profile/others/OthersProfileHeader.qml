pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// What another player's profile shows above its games: the player, the friendship, the records and the achievements.
ColumnLayout {
    id: view

    required property OthersProfilePanel controller

    spacing: Theme.gap

    Card {
        RowLayout {
            spacing: Theme.wideGap

            TapArea {
                objectName: "photoViewBtn"
                textKey: "OthersProfile_Photo"
                implicitWidth: Theme.largePicture
                implicitHeight: Theme.largePicture
                onClicked: view.controller.PhotoViewClicked()

                PlayerAvatar {
                    anchors.fill: parent
                    size: Theme.largePicture
                    avatarId: view.controller.avatarId
                    photoUrl: view.controller.photoUrl
                    vip: view.controller.isVip
                }
            }
            ColumnLayout {
                spacing: Theme.tinyGap

                RowLayout {
                    spacing: Theme.gap

                    TitleLabel { objectName: "username"; text: view.controller.username; lines: 1 }
                    Badge {
                        objectName: "vipBadge"
                        textKey: "OthersProfile_Vip"
                        color: Theme.reward
                        visible: view.controller.isVip
                    }
                }
                Label {
                    objectName: "headlineText"
                    text: view.controller.headlineText
                    color: view.controller.hasHeadline ? Theme.headline : Theme.noHeadline
                    lines: 1
                    visible: text !== ""
                }
                RowLayout {
                    spacing: Theme.gap

                    CaptionLabel {
                        objectName: "lvlTxt"
                        text: Texts.Get("GameItem_Level", [view.controller.level])
                        font.bold: true
                        color: Theme.primary
                        Layout.fillWidth: false
                    }
                    ProgressBar {
                        objectName: "xpFill"
                        value: view.controller.xpFill
                        fillColor: Theme.experience
                        text: Texts.Progress(view.controller.claimedXp, view.controller.maxXp)
                    }
                }
            }
        }

        FriendshipControls { controller: view.controller }
    }

    HeadingLabel { textKey: "OthersProfile_Stats" }
    GridLayout {
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap
        Layout.fillWidth: true

        Repeater {
            model: view.controller.stats

            Card {
                id: stat

                required property var modelData
                required property int index

                objectName: "stat" + index
                padding: Theme.gap
                spacing: Theme.tinyGap
                Layout.preferredWidth: 1
                Layout.fillHeight: true

                Glyph { name: stat.modelData.glyph; color: Theme.primary; Layout.alignment: Qt.AlignHCenter }
                HeadingLabel { text: view.controller.statValues[stat.index] ?? ""; centered: true; lines: 1 }
                CaptionLabel { textKey: stat.modelData.key; centered: true; lines: 2; color: Theme.mutedText }
            }
        }
    }

    HeadingLabel { textKey: "OthersProfile_Achievements"; visible: strip.count > 0 }
    // A strip that makes only the achievements in sight.
    ListView {
        id: strip

        objectName: "achsParent"
        orientation: ListView.Horizontal
        spacing: Theme.gap
        clip: true
        reuseItems: true
        // None made past the ends of the strip, where they would only wait.
        cacheBuffer: 0
        implicitHeight: Theme.picture + 2 * Theme.captionSize + 2 * Theme.tinyGap
        visible: count > 0
        // The cells are kept across players, so that a strip of the same length only rebinds them.
        model: view.controller.achievements
        Layout.fillWidth: true

        Connections {
            target: view.controller

            // Each player's strip starts at its reading start.
            function onAchievementsRefreshed() { strip.positionViewAtBeginning() }
        }

        delegate: AchItemInProfileView {
            required property AchItemInProfile modelData

            height: ListView.view.height
            achievement: modelData
        }
    }

    HeadingLabel { textKey: "OthersProfile_Games"; visible: view.controller.gameCount > 0 }
    Item { implicitHeight: Theme.tinyGap }
}
