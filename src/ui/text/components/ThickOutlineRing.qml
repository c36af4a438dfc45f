pragma ComponentBehavior: Bound
import QtQuick

// The twelve copies behind a text of a thick outline: see OutlineRing.qml.
Item {
    id: ring

    required property LocalizeText label

    OutlineRing.Copy { label: ring.label; count: 12; index: 0 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 1 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 2 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 3 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 4 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 5 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 6 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 7 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 8 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 9 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 10 }
    OutlineRing.Copy { label: ring.label; count: 12; index: 11 }
}
