pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// The wheel of one spin: its start button below it, then, once it has stopped, the claim of the prize it shows.
Item {
    id: view

    required property WheelOfFortunePanel controller

    objectName: "wheelOfFortunePanel"
    anchors.fill: parent
    opacity: 1 - controller.outro

    PopupCard {
        titleKey: "Wheel_Title"
        accent: Theme.reward
        // Only before the spin: from its start the wheel goes only by its claim.
        closable: view.controller.startShown
        dim: view.controller.popup.dim
        popScale: view.controller.popup.scale * (1 - 0.4 * view.controller.outro)
        onCloseClicked: view.controller.Back()
        onDimClicked: if (view.controller.startShown) view.controller.Back()

        FortuneWheel {
            controller: view.controller
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(view.width - 4 * Theme.pageMargin, implicitWidth)
            Layout.preferredHeight: Layout.preferredWidth
            Layout.topMargin: Theme.wideGap
        }

        // Both buttons keep their place, so the wheel stays still when one gives way to the other.
        Item {
            implicitHeight: Theme.touchTarget
            Layout.fillWidth: true

            RewardButton {
                objectName: "startWheelButton"
                anchors.fill: parent
                visible: view.controller.startShown
                textKey: "Wheel_RollNow"
                glyph: "casino"
                onClicked: view.controller.StartClicked()
            }
            // Made only once the wheel stops on a prize.
            OnDemand {
                wanted: view.controller.claimShown
                kept: true

                SuccessButton {
                    objectName: "claimButton"
                    anchors.fill: parent
                    textKey: "Claim_Reward"
                    glyph: "redeem"
                    onClicked: view.controller.ClaimClicked()
                }
            }
        }
    }
}
