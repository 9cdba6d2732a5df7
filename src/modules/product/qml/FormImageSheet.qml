import QtQuick
import NeltoPos.Ui

// The picture source sheet of the catalogue forms (camera or gallery), titled "select_image",
// opened as a dialog route:
//   Navigator.goDialog("qrc:/qt/qml/NeltoPos/Product/FormImageSheet.qml", {selectHandler: ...})
// or awaited from C++ with Navigator::showDialog.
// Parameters:
//   selectHandler: function(path) | null. With one, the picked file's local path goes only to it
//       and the handler closes the sheet (Navigator.close()). Without one the sheet closes with
//       the path as its route's result. Nothing picked closes the sheet without a result.
DraggableSheet {
    id: sheet
    objectName: "formImageSheet"
    property var selectHandler: null
    readonly property alias picker: picker

    title: Tr.t("select_image")
    // Tall enough for the handle, the title and the rows, no more.
    initialSize: Math.min(0.9, (picker.implicitHeight + 80) / sheetHeight)
    maxSize: initialSize

    ModalPickImage {
        id: picker
        width: parent ? parent.width : 400
        onPicked: (path) => {
            if (typeof sheet.selectHandler === "function")
                sheet.selectHandler(path)
            else
                Navigator.close(path)
        }
        onCancelled: sheet.close()
    }
}
