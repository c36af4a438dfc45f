pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby
import Pimora.Progression

// The leaderboard window: a game's daily and weekly boards with a tab for each room type, or a league's board with its
// hint, its prizes and its start button, or a marathon's hint above the marathon's board.
Page {
    id: view

    required property LeaderboardPanel controller
    readonly property bool plain: controller.mode === LeaderboardPanel.Plain
    readonly property bool league: controller.mode === LeaderboardPanel.League
    readonly property bool marathon: controller.mode === LeaderboardPanel.Marathon
    readonly property LeaderboardItemsPanel period: controller.weeklyShown ? controller.weeklyPanel
                                                                           : controller.dailyPanel
    readonly property LeagueLeaderboardItemsPanel leagueBoard: controller.leaguePanel
    readonly property MarathonLeaderboardItemsPanel marathonBoard: controller.marathonPanel

    title: controller.gameTitle
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    CaptionLabel {
        objectName: "roomTypeTitle"
        visible: (view.plain || view.league) && text !== ""
        text: view.controller.roomTypeTitle
        color: Theme.mutedText
    }
    RemotePicture {
        objectName: "gameImage"
        visible: view.plain
        path: view.controller.gameImage
        implicitHeight: Theme.picture
        radius: Theme.cardRadius
        placeholderGlyph: "leaderboard"
        Layout.fillWidth: true
    }
    // The parts of a league's or a marathon's board are made only while the window shows one.
    OnDemand {
        wanted: !view.plain

        Card {
            objectName: "commentPanel"
            spacing: Theme.tinyGap

            RemotePicture {
                objectName: "leagueTopBanner"
                visible: view.league && view.controller.isCashLeague
                path: view.controller.leagueTopBanner
                implicitHeight: Theme.picture
                radius: Theme.cardRadius
                placeholderGlyph: "redeem"
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.gap

                Glyph {
                    visible: !view.controller.isCashLeague
                    name: view.league ? "emoji_events" : "directions_run"
                    color: Theme.reward
                }
                Label {
                    objectName: "commentText"
                    text: view.controller.commentText
                }
            }
        }
    }

    OnDemand {
        wanted: view.plain && view.controller.singleRoomName !== ""

        Tabs {
            Tab {
                objectName: "room1TabImage"
                text: view.controller.singleRoomName
                selected: true
            }
        }
    }
    OnDemand {
        wanted: view.plain && view.controller.roomTabs.length > 0

        Tabs {
            objectName: "roomTabs"

            Repeater {
                model: view.controller.roomTabs

                Tab {
                    required property int index
                    required property string modelData

                    objectName: index === 0 ? "room2Btn" : "room3Btn"
                    text: modelData
                    selected: view.controller.selectedRoomTab === index + 1
                    onClicked: view.controller.RoomTabClicked(index + 1)
                }
            }
        }
    }
    Tabs {
        objectName: "dailyWeeklyTab"
        visible: view.plain

        Tab {
            objectName: "dailyButton"
            textKey: "Board_Daily"
            selected: !view.controller.weeklyShown
            onClicked: {
                view.controller.WeeklyToggleChanged(false)
                view.controller.DailyToggleChanged(true)
            }
        }
        Tab {
            objectName: "weeklyButton"
            textKey: "Board_Weekly"
            selected: view.controller.weeklyShown
            onClicked: {
                view.controller.DailyToggleChanged(false)
                view.controller.WeeklyToggleChanged(true)
            }
        }
    }

    Card {
        objectName: "yourRankPanel"
        visible: view.plain || view.league || view.marathon
        padding: Theme.gap

        RowLayout {
            visible: !(view.plain && view.controller.registerShown)
            spacing: Theme.gap

            Glyph { name: "person"; color: Theme.primary }
            CaptionLabel { textKey: "Board_YourRank"; color: Theme.mutedText; Layout.fillWidth: false }
            HeadingLabel {
                objectName: "yourRankNumber"
                text: view.controller.yourRankNumber
                lines: 2
            }
            CaptionLabel { textKey: "Board_YourScore"; color: Theme.mutedText; Layout.fillWidth: false }
            Badge {
                objectName: "yourScoreNumber"
                text: view.controller.yourScoreNumber
                color: Theme.primary
            }
        }
        // Only a guest has these.
        OnDemand {
            wanted: view.plain && view.controller.registerShown

            RowLayout {
                spacing: Theme.gap

                Label { textKey: "Board_SignUpToRank" }
                PrimaryButton {
                    objectName: "registerButton"
                    textKey: "Register"
                    compact: true
                    Layout.fillWidth: false
                    onClicked: view.controller.RegisterClicked()
                }
            }
        }
    }

    OnDemand {
        wanted: view.plain && view.controller.justFriendly

        EmptyState {
            objectName: "justfriendlyPanel"
            art: "empty"
            textKey: "Board_JustFriendly"
            Layout.fillHeight: true
        }
    }
    LeaderboardList {
        id: periodBoard

        objectName: "periodBoard"
        visible: view.plain && !view.controller.justFriendly
        board: view.period.board
        loading: view.period.isInRequest
        Layout.fillHeight: true

        Connections {
            target: view.period
            function onShown() { Qt.callLater(periodBoard.positionViewAtBeginning) } // qmllint disable type
        }
    }

    // A league's and a marathon's rewards and board take turns: each is made when first shown, and kept.
    OnDemand {
        wanted: view.league && view.leagueBoard.rewardsShown
        kept: true

        Card {
            objectName: "leagueRewardsPanel"
            spacing: Theme.gap

            HeadingLabel { textKey: "League_Rewards"; centered: true }
            RowLayout {
                spacing: Theme.wideGap
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    model: view.leagueBoard.prizeImages.length

                    ColumnLayout {
                        id: place

                        required property int index

                        spacing: Theme.tinyGap
                        Layout.preferredWidth: Theme.smallPicture

                        RankMedal { rank: place.index + 1; Layout.alignment: Qt.AlignHCenter }
                        RemotePicture {
                            objectName: "prizeImage"
                            visible: view.leagueBoard.isCashLeague
                            path: view.leagueBoard.prizeImages[place.index] ?? ""
                            size: Theme.smallPicture
                            placeholderGlyph: "redeem"
                            Layout.alignment: Qt.AlignHCenter
                        }
                        PriceChip {
                            objectName: "leagueRewardsText"
                            visible: !view.leagueBoard.isCashLeague && text !== ""
                            text: view.leagueBoard.leagueRewardsText[place.index] ?? ""
                            Layout.alignment: Qt.AlignHCenter
                        }
                    }
                }
            }
        }
    }
    OnDemand {
        wanted: view.league && !view.leagueBoard.rewardsShown
        kept: true

        LeaderboardList {
            objectName: "leagueBoard"
            board: view.leagueBoard.board
            loading: view.leagueBoard.isInRequest
            Layout.fillHeight: true
        }
    }
    OnDemand {
        wanted: view.league

        Spacer { visible: view.leagueBoard.rewardsShown }
    }
    OnDemand {
        wanted: view.league

        PrimaryButton {
            objectName: "startLeagueBtn"
            visible: view.leagueBoard.filled && !view.leagueBoard.leagueFinished
            enabled: view.leagueBoard.canStart
            glyph: "play_arrow"
            textKey: "League_Start"
            onClicked: view.leagueBoard.StartLeague()
        }
    }
    OnDemand {
        wanted: view.league

        Badge {
            objectName: "finishedLeagueImage"
            visible: view.leagueBoard.leagueFinished
            text: Texts.Get("Event_Finished")
            color: Theme.mutedText
            Layout.alignment: Qt.AlignHCenter
        }
    }

    OnDemand {
        wanted: view.marathon && view.marathonBoard.rewardsShown
        kept: true

        Card {
            objectName: "rewardsPanel"
            spacing: Theme.tinyGap

            HeadingLabel { textKey: "Marathon_Prizes"; centered: true }
            Repeater {
                model: view.marathonBoard.rewardsText

                RowLayout {
                    id: prize

                    required property int index
                    required property string modelData

                    visible: modelData !== ""
                    spacing: Theme.gap

                    RankMedal { rank: prize.index + 1 }
                    Label { textKey: "Event_Rank"; values: [prize.index + 1] }
                    PriceChip { objectName: "rewardsText"; text: prize.modelData; Layout.fillWidth: false }
                }
            }
        }
    }
    OnDemand {
        wanted: view.marathon && !view.marathonBoard.rewardsShown
        kept: true

        LeaderboardList {
            objectName: "marathonBoard"
            board: view.marathonBoard.board
            loading: view.marathonBoard.loading
            Layout.fillHeight: true
        }
    }
    OnDemand {
        wanted: view.marathon

        Spacer { visible: view.marathonBoard.rewardsShown }
    }
}
