import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The period sheet every report opens from its bottom bar: the draggable sheet "select_filter_time"
// holding the six period kinds. `onOpening` runs as it opens (the sales and best-selling reports go
// back to today there); `choose` carries the tapped row.
DraggableSheet {
    id: sheet
    objectName: "periodSheet"
    property var onOpening: null
    signal choose(string type, string name)

    title: Tr.t("select_filter_time")
    initialSize: 0.6
    onAboutToShow: if (sheet.onOpening) sheet.onOpening()

    SubTimePicker {
        width: sheet.width
        onChoose: (type, name) => sheet.choose(type, name)
    }
}
