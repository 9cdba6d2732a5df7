import QtQuick
import NeltoPos.Ui

// The price-method picker of the multi-price sheet, "Select Price Method", one line per method
// with the current one highlighted; opened as a dialog route:
//   Navigator.goDialog("qrc:/qt/qml/NeltoPos/Product/PriceMethodSheet.qml", {selectHandler: ..., ...})
// or awaited from C++ with Navigator::showDialog.
// Parameters:
//   selectHandler: function(method) | null. With one, the tapped method ({name, type}) goes only to
//       it and the handler closes the sheet (Navigator.close()). Without one the sheet closes
//       with the method as its route's result.
//   methods: list of {name, type}. The methods offered, in order (the three of the forms unless
//       given).
//   currentType: string. The type of the method in use, highlighted.
DraggableSheet {
    id: sheet
    objectName: "priceMethodSheet"
    property var selectHandler: null
    property var methods: [{ name: "Fixed Price", type: "fixed_price" },
                           { name: "Markdown from Standard Price", type: "markdown_from_standar_price" },
                           { name: "Standard Price with Discount", type: "discount" }]
    property string currentType: ""

    title: "Select Price Method"
    initialSize: Math.min(0.9, (lines.implicitHeight + 90) / sheetHeight)
    maxSize: initialSize

    function choose(method) {
        if (typeof sheet.selectHandler === "function")
            sheet.selectHandler(method)
        else
            Navigator.close(method)
    }

    Column {
        id: lines
        width: parent ? parent.width : 400
        topPadding: 8
        Repeater {
            model: sheet.methods
            delegate: Rectangle {
                required property var modelData
                readonly property bool current: modelData.type === sheet.currentType
                objectName: "priceMethod " + modelData.type
                width: lines.width
                height: 56
                color: current ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
                               : (tap.pressed ? Theme.canvas : "white")
                CustomText {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 20
                    width: parent.width - 40
                    text: parent.modelData.name
                    color: parent.current ? Theme.primary : Theme.darkText
                    size: 16
                    weight: parent.current ? Font.Bold : Font.DemiBold
                    maxLines: 1
                    elide: Text.ElideRight
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                MouseArea { id: tap; anchors.fill: parent; onClicked: sheet.choose(parent.modelData) }
            }
        }
    }
}
