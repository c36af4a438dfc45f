pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// What the own profile's main page shows above the games: the card, VIP time, achievements and statistics.
ColumnLayout {
    id: view

    required property UI_RegisterLoginPanel controller

    spacing: Theme.gap

    // The card
    Card {
        RowLayout {
            spacing: Theme.gap

            TapArea {
                objectName: "AvatarBtn"
                textKey: "Profile_ChangePicture"
                onClicked: view.controller.EditProfileClicked(true)
                contentItem: PlayerAvatar {
                    objectName: "profileImage"
                    size: Theme.picture
                    avatarId: view.controller.avatarId
                    photoUrl: view.controller.photoUrl
                    vip: view.controller.vipActive
                    level: view.controller.level
                }
            }
            ColumnLayout {
                spacing: Theme.tinyGap

                RowLayout {
                    spacing: Theme.tinyGap

                    TitleLabel { objectName: "nicknameText"; text: view.controller.nickname; lines: 1 }
                    IconButton {
                        objectName: "editProfileBtn"
                        glyph: "edit"
                        flat: true
                        textKey: "Profile_EditNickname"
                        onClicked: view.controller.EditProfileClicked(false)
                    }
                }
                CaptionLabel {
                    objectName: "headlineText"
                    text: view.controller.headline
                    color: view.controller.headlineIsEarned ? Theme.headline : Theme.noHeadline
                    font.bold: true
                    lines: 1
                    visible: text !== ""
                }
                RowLayout {
                    spacing: Theme.tinyGap

                    PriceChip { objectName: "levelText"; amount: view.controller.level; art: "xp" }
                    ProgressBar {
                        objectName: "xpFill"
                        value: view.controller.xpFill
                        text: Texts.Progress(view.controller.claimedXp, view.controller.maxXp)
                        fillColor: Theme.experience

                        Behavior on value { NumberAnimation { duration: 300 } }
                    }
                }
            }
        }
    }

    // VIP
    Card {
        objectName: "vipBlock"

        RowLayout {
            spacing: Theme.gap
            visible: view.controller.vipActive

            Glyph { objectName: "vipBadge"; name: "workspace_premium"; color: Theme.reward; size: Theme.largeIcon }
            ColumnLayout {
                spacing: Theme.tinyGap

                HeadingLabel { textKey: "Profile_VipActive"; lines: 1 }
                ProgressBar {
                    objectName: "vipTimerBar"
                    value: view.controller.vipFill
                    text: view.controller.vipTimeText
                }
            }
        }
        TapArea {
            objectName: "vipIsNotActiveButton"
            textKey: "Profile_VipInactive"
            Layout.fillWidth: true
            visible: !view.controller.vipActive
            onClicked: view.controller.VipIsNotActiveClicked()
            contentItem: RowLayout {
                spacing: Theme.gap

                Glyph { name: "workspace_premium"; color: Theme.mutedText; size: Theme.largeIcon }
                Label { objectName: "vipInactiveText"; textKey: "Profile_VipInactive"; color: Theme.mutedText }
                Glyph { name: "chevron_right"; color: Theme.mutedText }
            }
        }
    }

    // Achievements, unlocked first
    HeadingLabel { textKey: "Profile_Achievements" }
    ListView {
        id: strip

        objectName: "achsParent"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.picture + Theme.wideGap * 2
        orientation: ListView.Horizontal
        spacing: Theme.gap
        // None made past the ends of the strip, where they would only wait.
        cacheBuffer: 0
        // The rows are kept across replies, so that the strip is made again only when their number changes.
        model: view.controller.achievements
        visible: count > 0

        Connections {
            target: view.controller

            // Each refill starts the strip again at its reading start.
            function onAchievementsRefreshed() { strip.positionViewAtBeginning() }
        }

        delegate: AchItemInProfileView {
            required property AchItemInProfile modelData

            height: ListView.view.height
            achievement: modelData
        }
    }
    Label {
        textKey: "Profile_NoAchievements"
        color: Theme.mutedText
        visible: strip.count === 0
    }

    // Statistics
    HeadingLabel { textKey: "Profile_Statistics" }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Repeater {
            model: view.controller.statistics

            Card {
                id: stat

                required property var modelData

                padding: Theme.gap
                Layout.preferredWidth: 1

                RowLayout {
                    spacing: Theme.gap

                    Glyph { name: stat.modelData.glyph; color: Theme.primary }
                    ColumnLayout {
                        spacing: 0

                        HeadingLabel { objectName: stat.modelData.name; text: stat.modelData.value; lines: 1 }
                        CaptionLabel { textKey: stat.modelData.textKey; color: Theme.mutedText; lines: 1 }
                    }
                }
            }
        }
    }

    HeadingLabel { textKey: "Profile_Games"; visible: view.controller.gameCount > 0 }
    // The gap above the first game.
    Item {}
}
