pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

Page {
    id: view

    required property UI_CreateRoomConfigs controller

    title: controller.titleText
    backName: "backButton"
    onBackClicked: controller.Back()

    ScrollColumn {
        Card {
            spacing: Theme.tinyGap

            RowLayout {
                Label { textKey: "CreateRoom_Seats"; font.bold: true }
                Tabs {
                    objectName: "capacityTogglesParent"
                    Layout.fillWidth: false
                    Layout.preferredWidth: Math.max(Theme.picture + 2 * Theme.touchTarget, seats.count * Theme.touchTarget)

                    Repeater {
                        id: seats

                        model: view.controller.capacities

                        Tab {
                            required property int modelData

                            objectName: "capacityToggle"
                            text: Texts.Number(modelData)
                            selected: modelData === view.controller.selectedCapacity
                            onClicked: view.controller.SelectCapacity(modelData)
                        }
                    }
                }
            }
            RowLayout {
                Label { textKey: "CreateRoom_Level"; font.bold: true }
                Stepper {
                    lowerName: "DecLevelBtn"
                    raiseName: "IncLevelBtn"
                    canLower: view.controller.canLowerLevel
                    canRaise: view.controller.canRaiseLevel
                    onStepped: up => view.controller.StepLevel(up)

                    HeadingLabel { objectName: "levelText"; text: Texts.Number(view.controller.selectedLevel); lines: 1 }
                }
            }
            RowLayout {
                Label { textKey: "CreateRoom_Entrance"; font.bold: true }
                Stepper {
                    lowerName: "DecEnteranceBtn"
                    raiseName: "IncEnteranceBtn"
                    canLower: view.controller.canLowerCost
                    canRaise: view.controller.canRaiseCost
                    onStepped: up => view.controller.StepCost(up)

                    Art { name: "coin"; size: Theme.smallIcon }
                    HeadingLabel { objectName: "enteranceText"; text: Texts.Number(view.controller.selectedCost); lines: 1 }
                }
            }
        }
        Card {
            color: Theme.rewardSoft
            lipColor: Theme.rewardLip
            padding: Theme.gap

            RowLayout {
                spacing: Theme.gap

                Art { name: "crown"; size: Theme.largeIcon }
                Label { textKey: "CreateRoom_Prize"; font.bold: true }
                Art { name: "coin" }
                TitleLabel { objectName: "rewardText"; text: view.controller.rewardText; lines: 1; Layout.fillWidth: false }
            }
        }
        Card {
            visible: skins.count > 0

            Label { textKey: "CreateRoom_Skin"; font.bold: true }
            Grid {
                id: grid

                objectName: "skinsParent"
                columns: 3
                spacing: Theme.gap
                Layout.fillWidth: true

                Repeater {
                    id: skins

                    model: view.controller.skins

                    SkinItem {
                        required property var modelData

                        objectName: "skinItem"
                        width: (view.width - 2 * (Theme.pageMargin + Theme.wideGap + grid.spacing)) / grid.columns
                        text: modelData.name
                        picture: modelData.picture
                        selected: modelData.id === view.controller.selectedSkinId
                        onClicked: view.controller.SelectSkin(modelData.id)
                    }
                }
            }
        }
    }
    RowLayout {
        spacing: Theme.gap
        visible: view.controller.createCost > 0
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        CaptionLabel { textKey: "CreateRoom_Fee"; lines: 1 }
        PriceChip { objectName: "createCostText"; amount: view.controller.createCost }
    }
    PrimaryButton { objectName: "createBtn"; textKey: "CreateRoom_Create"; onClicked: view.controller.CreateCustomRoom() }
}
