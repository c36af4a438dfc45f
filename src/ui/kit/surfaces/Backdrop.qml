import QtQuick

// The ground of a whole screen: the background colour under a glow and a little confetti.
Rectangle {
    color: Theme.background

    Rectangle {
        width: parent.width
        height: width * 2 / 3
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.glow }
            GradientStop { position: 1; color: Theme.background }
        }

        Art {
            anchors.fill: parent
            name: "confetti"
            opacity: Theme.dark ? 0.1 : 0.55
        }
    }
}
