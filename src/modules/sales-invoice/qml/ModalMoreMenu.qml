import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// The sheet of one line of the chosen order: moves its kitchen state one step on, or cancels it
// while it is still open or in process. A finished or canceled line opens no sheet.
Popup {
    id: sheet
    objectName: "modalMoreMenu"

    property var orders: null
    property var record: ({})
    property var rows: ({})

    // Opens for the line's record, its cart line and its add-on lines.
    function show(lineRecord, parentLine, addOns) {
        if (!TransactionScreen.opensLineSheet(lineRecord.status || ""))
            return
        record = lineRecord
        rows = TransactionScreen.lineSheet(lineRecord, parentLine, addOns || [])
        open()
    }
    function change(state) {
        const detail = orders ? orders.detail : ({})
        orders.startChangeStatusProductItem(record, detail.id || "", state)
        close()
    }

    parent: Overlay.overlay
    modal: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? parent.width : 0
    height: sheetColumn.implicitHeight
    x: 0
    y: parent ? parent.height - height : 0
    padding: 0
    Overlay.modal: Rectangle { color: "#33000000" }

    background: Rectangle {
        color: "white"
        radius: 40
        // Only the top corners are round.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 40; color: "white" }
    }

    contentItem: ColumnLayout {
        id: sheetColumn
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            width: 40
            height: 4
            radius: 2
            color: "#EBF0F4"
        }
        CustomText {
            objectName: "moreMenuTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: sheet.rows.title || ""
            color: Theme.darkText
            weight: Font.Bold
            wrapMode: Text.Wrap
        }
        CustomText {
            objectName: "moreMenuAddOns"
            visible: text !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: sheet.rows.addOns || ""
            color: Theme.secondaryText
            wrapMode: Text.Wrap
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.divider }
        ItemDelegate {
            objectName: "moreMenuAdvance"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            focusPolicy: Qt.NoFocus
            contentItem: CustomText {
                text: sheet.rows.advanceText || ""
                color: sheet.rows.advanceColor || Theme.darkText
                weight: Font.DemiBold
            }
            onClicked: {
                if (sheet.rows.nextState)
                    sheet.change(sheet.rows.nextState)
                else
                    sheet.close()
            }
        }
        ItemDelegate {
            objectName: "moreMenuCancel"
            visible: (sheet.rows.cancelText || "") !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 16
            focusPolicy: Qt.NoFocus
            contentItem: CustomText {
                text: sheet.rows.cancelText || ""
                color: Theme.danger
                weight: Font.DemiBold
            }
            onClicked: sheet.change("canceled")
        }
        Item { Layout.preferredHeight: 8; visible: !(sheet.rows.cancelText || "") }
    }
}
