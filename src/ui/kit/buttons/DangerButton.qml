// Resign, remove, block.
ChunkyButton {
    color: Theme.danger
    textColor: Theme.accentText
}
