pragma ComponentBehavior: Bound
import QtQuick

// The twelve copies behind a text of a thick outline: see OutlineRing.qml.
Item {
    id: ring

    required property LocalizeText label

    // One attached object for the ring, rather than one in each copy.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    OutlineCopy { label: ring.label; count: 12; index: 0 }
    OutlineCopy { label: ring.label; count: 12; index: 1 }
    OutlineCopy { label: ring.label; count: 12; index: 2 }
    OutlineCopy { label: ring.label; count: 12; index: 3 }
    OutlineCopy { label: ring.label; count: 12; index: 4 }
    OutlineCopy { label: ring.label; count: 12; index: 5 }
    OutlineCopy { label: ring.label; count: 12; index: 6 }
    OutlineCopy { label: ring.label; count: 12; index: 7 }
    OutlineCopy { label: ring.label; count: 12; index: 8 }
    OutlineCopy { label: ring.label; count: 12; index: 9 }
    OutlineCopy { label: ring.label; count: 12; index: 10 }
    OutlineCopy { label: ring.label; count: 12; index: 11 }
}
