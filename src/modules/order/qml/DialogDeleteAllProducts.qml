import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The question before the summary empties the cart. Delete runs the opener's action, which
// closes the dialog; Cancel or a tap beside it closes it and leaves the cart. On desktop systems
// Enter and Escape answer the same.
Popup {
    id: dialog
    // The opener's delete action (a function without arguments).
    property var deleteAction: null
    readonly property color red: "#EB3B5A"

    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: (parent ? parent.width : 0) * 0.15
    y: ((parent ? parent.height : 0) - height) / 2
    width: (parent ? parent.width : 400) * 0.7
    padding: 32
    background: Rectangle {
        radius: 20
        color: "white"
        // Desktop systems: Enter deletes, Escape cancels, and the keys go back where they went.
        DialogKeys {
            dialog: dialog
            onAccepted: if (dialog.deleteAction) dialog.deleteAction()
            onRejected: dialog.close()
        }
    }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: ColumnLayout {
        spacing: 12
        CustomText {
            objectName: "deleteAllTitle"
            Layout.fillWidth: true
            text: Tr.t("delete_selected_product")
            size: 20
            weight: Font.ExtraBold
            color: dialog.red
        }
        CustomText {
            Layout.fillWidth: true
            text: Tr.t("delete_all_products_confirmation")
            size: 14
            color: "#5D6D89"
        }
        Item { Layout.preferredHeight: 12 }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ButtonCustom {
                objectName: "deleteAllCancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                minHeight: Device.isTablet ? 60 : 45
                topPadding: 0
                leftPadding: 0
                rightPadding: 0
                bottomPadding: 0
                borderRadius: 4
                outlined: true
                hasBackgroundColor: false
                borderColor: dialog.red
                textColor: dialog.red
                text: Tr.t("cancel")
                onClicked: dialog.close()
            }
            ButtonCustom {
                objectName: "deleteAllConfirm"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                minHeight: Device.isTablet ? 60 : 45
                topPadding: 0
                leftPadding: 0
                rightPadding: 0
                bottomPadding: 0
                borderRadius: 4
                backgroundColor: dialog.red
                textColor: "white"
                text: Tr.t("delete")
                onClicked: if (dialog.deleteAction) dialog.deleteAction()
            }
        }
    }
}
