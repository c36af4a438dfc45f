import QtQuick
import Pimora.Ui
import Pimora.Shell

Item {
    id: view

    required property ResourceFigure controller

    FigureChip { figure: view.controller; color: Theme.success; glyph: "add"; restDuration: 1.5 * Theme.spinDuration }
}
