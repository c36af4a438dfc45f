import QtQuick
import QtWebEngine

// What all pages share. It leaves memory for the disk only once it has been given its folders.
WebEngineProfile {
    Component.onCompleted: {
        storageName = "pages"
        offTheRecord = false
        httpCacheType = WebEngineProfile.DiskHttpCache
    }
}
