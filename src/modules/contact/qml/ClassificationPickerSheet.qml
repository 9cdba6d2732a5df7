import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// The customer-group picker of a multi-price row, titled "select classification", over the first
// groups by name; opened as a dialog route:
//   Navigator.goDialog("qrc:/qt/qml/NeltoPos/Contact/ClassificationPickerSheet.qml", {selectHandler: ...})
// or awaited from C++ with Navigator::showDialog.
// Parameters:
//   selectHandler: function(group) | null. With one, the tapped group (a map: id, name, ...) goes
//       only to it and the handler closes the sheet (Navigator.close()). Without one the sheet
//       closes with the group as its route's result.
DraggableSheet {
    id: sheet
    objectName: "classificationPickerSheet"
    property var selectHandler: null

    title: Tr.t("select") + " " + Tr.t("classification")
    initialSize: 0.7

    function choose(group) {
        if (typeof sheet.selectHandler === "function")
            sheet.selectHandler(group)
        else
            Navigator.close(group)
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        contentHeight: picker.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ClassificationListBuilder {
            id: picker
            width: scroll.width
            onChoose: (key, group) => sheet.choose(group)
        }
    }
}
