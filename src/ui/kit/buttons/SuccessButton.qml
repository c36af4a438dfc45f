// Play, accept, confirm.
ChunkyButton {
    color: Theme.success
    textColor: Theme.accentText
}
