import QtQuick
import NeltoPos.Ui

// A question that closes itself and opens a page in its own confirm handler.
ModalAlertGlobal {
    objectName: "navigatingQuestion"
    title: "Close the shift?"
    cancelText: "Cancel"
    confirmText: "Close"
    onConfirm: {
        Navigator.close()
        Navigator.go("/products")
    }
}
