import QtQuick

// The ring of copies behind a text that draws its thick outline: Text.Outline is one pixel wide at most. A thin
// outline closes with eight copies; a thick one needs twelve to keep its edge round (ThickOutlineRing.qml). The
// copies are declared rather than repeated, which makes them some fifth quicker.
Item {
    id: ring

    required property LocalizeText label

    // One attached object for the ring, rather than one in each copy.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    OutlineCopy { label: ring.label; count: 8; index: 0 }
    OutlineCopy { label: ring.label; count: 8; index: 1 }
    OutlineCopy { label: ring.label; count: 8; index: 2 }
    OutlineCopy { label: ring.label; count: 8; index: 3 }
    OutlineCopy { label: ring.label; count: 8; index: 4 }
    OutlineCopy { label: ring.label; count: 8; index: 5 }
    OutlineCopy { label: ring.label; count: 8; index: 6 }
    OutlineCopy { label: ring.label; count: 8; index: 7 }
}
