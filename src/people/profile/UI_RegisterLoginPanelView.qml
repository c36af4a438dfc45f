import QtQuick
import Pimora.Ui
import Pimora.People

// The own profile's main page: the card, VIP time, achievements, statistics and the level in each game. Hidden while
// a flow shows one of the other pages alone. The games are a list under the rest, so that only those in sight are
// made; Qt 6.4 cannot make a header of a bound component, so this file stays without that pragma.
Page {
    id: view

    required property UI_RegisterLoginPanel controller

    visible: view.controller.mainPageShown
    titleKey: "Chat_Profile"
    backName: "backFromProfielPanelBtn"
    onBackClicked: view.controller.Back()
    actions: IconButton {
        objectName: "settingBtn"
        glyph: "settings"
        textKey: "Profile_Settings"
        onClicked: view.controller.SettingClicked()
    }

    ItemList {
        id: list

        // Whether the page shows its top, as the list last stood. A reply that fills the header grows it upward from
        // the first game, and a page that showed its top goes on showing it.
        property bool showsTop: true

        objectName: "profileScroll"
        model: view.controller.games
        spacing: Theme.gap
        empty: false
        // Only the games in sight are made, with none ready below them.
        cacheBuffer: 0
        // A change of reading direction lays a list out again from its top, and a vertical one has nothing to mirror:
        // its header and lines still follow the page.
        LayoutMirroring.enabled: false
        delegate: GameItemInProfileView {}

        onContentYChanged: showsTop = atYBeginning

        header: ProfileMainHeader {
            width: ListView.view.width
            controller: view.controller // qmllint disable unqualified
            // The list's origin has already moved up with the header, and going there at once makes only the games
            // in sight: positioning the view at its beginning first laid the games out from where the list stood.
            onHeightChanged: {
                const list = ListView.view;
                if (list.showsTop) {
                    list.cancelFlick();
                    list.contentY = list.originY;
                }
            }
        }
    }
}
