import QtQuick
import NeltoPos.Ui
import NeltoPos.Home

// The progress dialog as the home screen opens it, following the download.
SyncProgressDialog {
    readonly property var home: Controllers.get("HomeController")
    progressLine: home.progressLine
    onBackgroundSync: home.backgroundSync()
}
