import QtQuick
import Pimora.Ui
import Pimora.People

// What every page of the own profile has: a back button over the page's own column.
Page {
    id: view

    required property ProfilePage controller

    onBackClicked: view.controller.Back()
}
