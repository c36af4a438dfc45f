import QtQuick
import Pimora.Ui
import Pimora.Progression

// A marathon's card: its banner, its name and the base's lines.
EventCardFrame {
    id: view

    required property MarathonItemInMenu controller

    objectName: "marathonButton"
    card: controller
    picture: controller.bannerPath
    title: controller.marathonName
    accent: Theme.success
}
