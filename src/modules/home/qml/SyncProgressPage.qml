import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Home

// The progress dialog as the home screen opens it, following the download: a popup over the
// whole window that only "Background sync" or the download's end closes.
Popup {
    id: popup
    readonly property var home: Controllers.get("HomeController")
    readonly property alias progressLine: dialog.progressLine
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: null

    SyncProgressDialog {
        id: dialog
        anchors.fill: parent
        // Closing after the home it followed, it keeps its last line.
        progressLine: popup.home ? popup.home.progressLine : progressLine
        onBackgroundSync: popup.home.backgroundSync()
    }
}
