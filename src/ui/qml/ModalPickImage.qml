import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtMultimedia
import NeltoPos.Ui

// The picture picker: camera, gallery and (with showDelete) delete rows. A picture reaches
// `picked(path)` only when it is at most 2,000,000 bytes; the caller closes the sheet.
Column {
    id: root
    property bool showDelete: false
    signal picked(string path)
    signal deleteRequested()
    // Nothing was taken or chosen: the sheet should close.
    signal cancelled()

    width: parent ? parent.width : 400

    PicturePicker {
        id: picker
        onPicked: (path) => root.picked(path)
        onRefused: (title, message) => Snackbar.warning(title + " " + message)
        onFailed: (error) => console.warn("picture picker:", error)
        onShotTaken: { shot.taken = true; cameraPopup.close() }
        // The sheet does not catch a camera failure: it goes on to the application's error report.
        onCameraFailed: (error) => {
            shot.taken = true
            cameraPopup.close()
            throw new Error("camera: " + error)
        }
    }

    Component {
        id: row
        Rectangle {
            id: r
            property color circle
            property string icon
            property string title
            property string info
            signal activated()
            width: root.width
            height: content.implicitHeight + 28
            color: area.pressed ? "#818DA3" : "white"
            Row {
                id: content
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Rectangle {
                    width: 32; height: 32; radius: 16
                    color: r.circle
                    anchors.verticalCenter: parent.verticalCenter
                    Icon { anchors.centerIn: parent; size: 16; color: "white"; name: r.icon }
                }
                Column {
                    spacing: 8
                    CustomText { text: r.title; color: Theme.darkText; weight: Font.DemiBold }
                    CustomText { text: r.info; color: Theme.darkText; size: 12 }
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
            MouseArea { id: area; anchors.fill: parent; onClicked: r.activated() }
        }
    }

    Loader {
        objectName: "pickCamera"
        sourceComponent: row
        onLoaded: {
            item.circle = Theme.accent; item.icon = "camera"
            item.title = Qt.binding(() => Tr.t("camera")); item.info = Qt.binding(() => Tr.t("select_from_camera"))
            item.activated.connect(root.openCamera)
        }
    }
    Loader {
        objectName: "pickGallery"
        sourceComponent: row
        onLoaded: {
            item.circle = Theme.success; item.icon = "image"
            item.title = Qt.binding(() => Tr.t("gallery")); item.info = Qt.binding(() => Tr.t("select_from_gallery"))
            item.activated.connect(root.openGallery)
        }
    }
    Loader {
        objectName: "pickDelete"
        active: root.showDelete
        visible: active
        sourceComponent: row
        onLoaded: {
            item.circle = Theme.danger; item.icon = "delete"
            item.title = Qt.binding(() => Tr.t("delete_image")); item.info = Qt.binding(() => Tr.t("delete_image_info"))
            item.activated.connect(root.deleteRequested)
        }
    }

    function openCamera() {
        if (!picker.hasCamera()) {
            Snackbar.warning(Tr.t("camera_not_found"))
            return
        }
        cameraPopup.open()
    }
    function openGallery() { gallery.open() }

    FileDialog {
        id: gallery
        nameFilters: ["Images (*.png *.jpg *.jpeg *.webp *.bmp)"]
        onAccepted: picker.review(selectedFile, PicturePicker.Gallery)
        onRejected: root.cancelled()
    }

    // The camera's picture with its shutter, while the camera runs.
    Popup {
        id: cameraPopup
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(640, parent ? parent.width - 40 : 640)
        height: width * 0.75 + 72
        modal: true
        onOpened: { shot.taken = false; picker.startCamera(output) }
        onClosed: {
            picker.stopCamera()
            if (!shot.taken) root.cancelled()
        }
        contentItem: Item {
            VideoOutput { id: output; width: parent.width; height: parent.height - 72 }
            ButtonCustom {
                objectName: "cameraShutter"
                anchors.bottom: parent.bottom
                width: parent.width
                minHeight: 48
                topPadding: 12; bottomPadding: 0
                text: Tr.t("camera")
                onClicked: picker.takePicture()
            }
        }
        QtObject { id: shot; property bool taken: false }
    }
}
