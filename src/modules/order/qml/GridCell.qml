import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// One cell of the desktop grid cart: its value, the cursor's frame, and its editor while edited.
// The discount cell carries the row's mode button, the unit cell its chooser's arrow.
Rectangle {
    id: cell
    required property int row
    required property int column
    required property string field
    required property var value
    required property bool isBlank
    required property string symbol
    property var builder: null

    readonly property var rows: builder ? builder.rows : null
    // Whether the cursor's and the editor's row are this cell's row (the grid's row hands them
    // once for its cells). Only then does a cell read which cell is meant, so a cursor move or an
    // edit ending re-reads the cells of the rows concerned, not every shown cell.
    property bool cursorRow: rows !== null && rows.currentRow === row
    property bool editRow: builder !== null && builder.editingRow === row
    readonly property bool current: cursorRow && rows.currentCell === field
    readonly property bool editing: editRow && builder.editingField === field
    readonly property bool money: field === "price" || field === "total"
    readonly property bool priceHidden: field === "price" && builder !== null && builder.priceState === "hidden"

    objectName: "gridCell_" + row + "_" + field
    implicitHeight: 44
    color: row % 2 === 0 ? "white" : "#FAFBFC"
    border.width: current ? 2 : 0
    border.color: Theme.primary

    function shownText() {
        if (value === undefined || value === null || value === "")
            return ""
        if (priceHidden)
            return ""
        if (money)
            return KitRules.money(Number(value), KitRules.symbol, KitRules.digits)
        if (field === "qty" || field === "discount")
            return String(Number(value))
        return String(value)
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            cell.rows.setCurrent(cell.row, cell.field)
            cell.builder.focusGrid()
            if (cell.field === "unit")
                cell.builder.openUnitChooser(cell.row)
        }
        onDoubleClicked: {
            cell.rows.setCurrent(cell.row, cell.field)
            cell.builder.startEdit()
        }
    }

    // The discount's mode button stays beside the editor: the cashier sees the kind being typed.
    Row {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 6
        // The row's discount mode; the entry row has none to switch.
        Rectangle {
            id: symbolButton
            objectName: cell.field === "discount" ? "gridSymbol_" + cell.row : ""
            visible: cell.field === "discount"
            width: visible ? 30 : 0
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            radius: 4
            color: Theme.pillBlue
            CustomText {
                objectName: symbolButton.objectName !== "" ? symbolButton.objectName + "_text" : ""
                anchors.centerIn: parent
                text: cell.symbol
                size: 13
                weight: Font.Bold
                color: Theme.primary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: cell.builder.actions.symbolTapped(cell.row)
            }
        }
        CustomText {
            objectName: "gridText_" + cell.row + "_" + cell.field
            visible: !cell.editing
            width: parent.width - symbolButton.width - arrow.width - 12
            anchors.verticalCenter: parent.verticalCenter
            text: cell.shownText()
            size: 14
            maxLines: 1
            // A long name keeps both ends on its one line: a variant's name ends with the variant.
            wrapMode: cell.field === "product_name" ? Text.NoWrap : Text.Wrap
            elide: cell.field === "product_name" ? Text.ElideMiddle : Text.ElideNone
            color: cell.field === "total" ? Theme.darkText : Theme.secondaryText
            weight: cell.field === "total" ? Font.Bold : Font.Normal
            textAlign: cell.field === "qty" ? Text.AlignHCenter
                     : (cell.money || cell.field === "discount") ? Text.AlignRight : Text.AlignLeft
        }
        CustomText {
            id: arrow
            visible: cell.field === "unit" && !cell.editing
            width: visible ? 12 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25BE"
            size: 14
            color: Theme.hint
        }
    }

    Loader {
        active: cell.editing
        anchors.fill: parent
        anchors.margins: 3
        anchors.leftMargin: cell.field === "discount" ? 10 + symbolButton.width + 6 : 3
        sourceComponent: TextField {
            objectName: "gridEditor"
            text: cell.builder.actions.editText(cell.field, cell.row)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            horizontalAlignment: cell.field === "plu" ? Text.AlignLeft : Text.AlignRight
            selectByMouse: true
            Component.onCompleted: {
                forceActiveFocus()
                const typed = cell.builder.typedStart
                cell.builder.typedStart = ""
                if (typed !== "") {
                    text = typed
                    cursorPosition = text.length
                } else {
                    selectAll()
                }
            }
            Keys.onReturnPressed: cell.builder.commitEdit(text)
            Keys.onEnterPressed: cell.builder.commitEdit(text)
            Keys.onEscapePressed: cell.builder.cancelEdit()
            Keys.onTabPressed: { cell.builder.commitEdit(text); cell.builder.moveCursor(0, 1) }
        }
    }
}
