import QtQuick
import Pimora.Ui
import Pimora.Shell

Item {
    id: view

    required property ResourceFigure controller

    FigureChip { figure: view.controller; color: Theme.danger; glyph: "remove"; restDuration: Theme.spinDuration }
}
