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

    // The free period or the packs: only the one that shows is made.
    OnDemand {
        wanted: view.controller.claimTrialButton

        SuccessButton {
            objectName: "claimTrialButton"
            glyph: "workspace_premium"
            text: Texts.Digits(view.controller.claimButtonText)
            onClicked: view.controller.ClaimTrialClicked()
        }
    }

    OnDemand {
        wanted: view.controller.vipPacksHolder

        GridLayout {
            objectName: "vipPacksHolder"
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            Layout.fillWidth: true

            Repeater {
                model: view.controller.vipPopupPacksPanel.packs

                delegate: ShopPackCard {}
            }
        }
    }

    QuietButton {
        objectName: "closeButton2"
        textKey: "Close"
        onClicked: view.controller.Back()
    }
}
