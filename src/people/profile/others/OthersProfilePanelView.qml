pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// Another player's profile, with what can be done about the friendship. A tap on the picture enlarges it.
Page {
    id: view

    required property OthersProfilePanel controller
    readonly property bool shown: controller.status === OthersProfilePanel.Shown

    titleKey: "Chat_Profile"
    backName: "backButton"
    onBackClicked: view.controller.Back()

    EmptyState {
        objectName: "profileFailed"
        art: "roadworks"
        textKey: "OthersProfile_Failed"
        visible: view.controller.status === OthersProfilePanel.Failed
        Layout.fillHeight: true

        PrimaryButton {
            objectName: "retryBtn"
            textKey: "OthersProfile_Retry"
            glyph: "refresh"
            Layout.alignment: Qt.AlignHCenter
            onClicked: view.controller.Retry()
        }
    }

    ScrollColumn {
        visible: view.shown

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
                            text: Texts.Number(view.controller.claimedXp) + "/" + Texts.Number(view.controller.maxXp)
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
                    HeadingLabel { text: stat.modelData.value; centered: true; lines: 1 }
                    CaptionLabel { textKey: stat.modelData.key; centered: true; lines: 2; color: Theme.mutedText }
                }
            }
        }

        HeadingLabel { textKey: "OthersProfile_Achievements"; visible: view.controller.achievements.length > 0 }
        Flow {
            objectName: "achsParent"
            spacing: Theme.gap
            Layout.fillWidth: true

            Repeater {
                model: view.controller.achievements

                ColumnLayout {
                    id: achievement

                    required property var modelData

                    objectName: "achItem"
                    width: Theme.largePicture
                    spacing: Theme.tinyGap
                    opacity: modelData.unlocked ? 1 : Theme.disabledOpacity
                    Accessible.role: Accessible.ListItem
                    Accessible.name: modelData.title

                    RemotePicture {
                        path: achievement.modelData.icon
                        size: Theme.picture
                        placeholderGlyph: "emoji_events"
                        Layout.alignment: Qt.AlignHCenter
                    }
                    CaptionLabel { text: achievement.modelData.title; centered: true; lines: 2 }
                }
            }
        }

        HeadingLabel { textKey: "OthersProfile_Games"; visible: view.controller.games.length > 0 }
        ColumnLayout {
            objectName: "gamesParent"
            spacing: Theme.gap
            Layout.fillWidth: true

            Repeater {
                model: view.controller.games

                GameItemInProfileView {}
            }
        }
    }

    overlay: PhotoView { controller: view.controller }
}
