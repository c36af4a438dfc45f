// The main action of a screen.
ChunkyButton {
    color: Theme.primary
    textColor: Theme.accentText
}
