pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// What VIP gives, then the free period or the packs.
WindowCard {
    id: view

    required property VipPopupPanel controller

    window: controller
    titleKey: "Header_Vip"
    accent: Theme.reward
    onDimClicked: controller.Back()

    Art { objectName: "vipShot"; name: "shop/vip-1"; size: Theme.largePicture; Layout.alignment: Qt.AlignHCenter }

    ColumnLayout {
        objectName: "VipFeaturesParent"
        spacing: Theme.tinyGap

        Repeater {
            model: view.controller.vipPopupPacksPanel.features

            delegate: RowLayout {
                id: feature

                required property string modelData

                objectName: "vipFeatureItem"
                spacing: Theme.gap

                Glyph { name: "check_circle"; color: Theme.success }
                Label { objectName: "text"; text: Texts.Digits(feature.modelData) }
            }
        }
    }

    SuccessButton {
        objectName: "claimTrialButton"
        visible: view.controller.claimTrialButton
        glyph: "workspace_premium"
        text: Texts.Digits(view.controller.claimButtonText)
        onClicked: view.controller.ClaimTrialClicked()
    }

    GridLayout {
        objectName: "vipPacksHolder"
        visible: view.controller.vipPacksHolder
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillWidth: true

        Repeater {
            model: view.controller.vipPopupPacksPanel.packs

            delegate: ShopPackCard {}
        }
    }

    QuietButton {
        objectName: "closeButton2"
        textKey: "Close"
        onClicked: view.controller.Back()
    }
}
