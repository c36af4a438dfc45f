// The lesser choice beside another button.
ChunkyButton {
    color: Theme.surface
    lipColor: Theme.primaryOutline
    textColor: Theme.primary
    outlined: true
}
