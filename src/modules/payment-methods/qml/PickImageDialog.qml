import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import NeltoPos.Ui

// The desktop picture picker, opened as a dialog route: a file dialog over pictures. The route
// closes with the picked file's URL, or with nothing when the dialog is cancelled.
Popup {
    id: dialog
    objectName: "pickImageDialog"
    readonly property alias files: files

    // The popup only carries the route; the file dialog is what shows.
    parent: Overlay.overlay
    width: 0
    height: 0
    padding: 0
    modal: false
    background: Item {}
    closePolicy: Popup.NoAutoClose

    onOpened: files.open()

    FileDialog {
        id: files
        title: Tr.t("select_image")
        fileMode: FileDialog.OpenFile
        nameFilters: ["Images (*.png *.jpg *.jpeg *.webp *.bmp)"]
        onAccepted: Navigator.close(files.selectedFile.toString())
        onRejected: Navigator.close()
    }
}
