import QtQuick
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// The phone and tablet picture picker, opened as a dialog route: camera or gallery in a
// draggable sheet. A picked file goes to the form's controller, which closes the sheet; nothing
// picked closes it empty.
DraggableSheet {
    id: sheet
    objectName: "pickImageSheet"
    readonly property var ctl: PaymentMethodScreens.controller()
    readonly property alias picker: picker

    // Tall enough for the handle, the title and the rows, no more.
    initialSize: Math.min(0.9, (picker.implicitHeight + 80) / sheetHeight)
    maxSize: initialSize

    ModalPickImage {
        id: picker
        width: parent ? parent.width : 400
        onPicked: (path) => sheet.ctl.setProductImage(path)
        onCancelled: sheet.close()
    }
}
