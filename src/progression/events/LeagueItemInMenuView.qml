import QtQuick
import Pimora.Ui
import Pimora.Progression

// A league's card: the league's picture and game, or a cash league's banner with its opening countdown until it runs.
EventCardFrame {
    id: view

    required property LeagueItemInMenu controller
    readonly property bool waitsToOpen: controller.isCashLeague && !controller.isCashLeagueActive

    card: controller
    picture: controller.isCashLeague ? controller.bannerPath : controller.iconPath
    title: controller.isCashLeague ? Texts.Get("League_Cash") : controller.leagueName
    accent: controller.isCashLeague ? Theme.reward : Theme.primary
    waitingText: waitsToOpen ? Texts.Get("League_OpensIn", [Texts.Digits(controller.preTimer.text)]) : ""
    showsRank: !waitsToOpen
}
