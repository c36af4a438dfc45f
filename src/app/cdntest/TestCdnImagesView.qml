import QtQuick
import Pimora.Ui
import Pimora.App

Page {
    id: view

    required property TestCdnImages controller
    readonly property real scrollLength: Math.max(1, list.contentHeight - list.height)

    titleKey: "Cdn_Test_Title"
    canGoBack: false
    topInset: 0

    ItemList {
        id: list

        objectName: "cards"
        model: view.controller.urls
        loading: view.controller.loading

        delegate: ListRow {
            id: row

            required property string modelData

            objectName: "card"
            text: modelData.split("/").slice(-2).join("/")
            onClicked: picture.LogUrl()

            leading: TestCdnImageItem {
                id: picture

                objectName: "picture"
                url: row.modelData
                implicitWidth: Theme.largePicture
                implicitHeight: Theme.picture

                Glyph { anchors.centerIn: parent; name: "broken_image"; color: Theme.danger; visible: !picture.ready }
            }
        }
    }

    PrimaryButton {
        objectName: "scrollBtn"
        textKey: "Cdn_Test_Scroll"
        glyph: "arrow_downward"
        onClicked: view.controller.ScrollToEnd((list.contentY - list.originY) / view.scrollLength)
    }

    Connections {
        target: view.controller

        function onScrolled() {
            list.contentY = list.originY + view.controller.scrollPosition * view.scrollLength
        }
    }
}
