import QtQuick
import NeltoPos.Home

// The progress dialog as the home screen opens it, following the download.
SyncProgressDialog {
    progressLine: HomeControllers.home.progressLine
    onBackgroundSync: HomeControllers.home.backgroundSync()
}
