import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The split-bill sheet over the order screen: which lines, and how many of each, go to payment now.
// It keeps nothing itself: rows, marks, fields and the amount are the cart's split state.
Popup {
    id: sheet
    objectName: "splitBillSheet"
    // The opener's customer-choice action (a function without arguments).
    property var customerAction: null
    readonly property var cart: Controllers.get("OrdersController")
    readonly property bool wide: Device.landscape
    readonly property real screenWidth: parent ? parent.width : 0
    readonly property real screenHeight: parent ? parent.height : 0

    // The add-on lines of a top-level line, in cart order.
    function addOnsOf(line) {
        const out = []
        const all = cart ? cart.items : []
        for (let i = 0; i < all.length; ++i) {
            const l = all[i]
            if (l.parent_line_number !== undefined && l.parent_line_number !== null
                    && l.parent_line_number === line.line_number)
                out.push(l)
        }
        return out
    }
    function productIdOf(line) {
        return line.product && line.product.id ? line.product.id : ""
    }
    function isChosen(index) {
        const marks = cart ? cart.splitMarks : []
        return index < marks.length && marks[index] !== "" && marks[index] !== undefined && marks[index] !== null
    }
    function fieldAt(index) {
        const fields = cart ? cart.splitQuantityControllers : []
        return index < fields.length ? fields[index] : ""
    }
    function toggle(index, line) {
        sheet.forceActiveFocus()
        cart.setRadioSplitBill(isChosen(index) ? "" : productIdOf(line), index)
    }
    function split() {
        const fields = cart.splitQuantityControllers
        for (let i = 0; i < fields.length; ++i) {
            if (String(fields[i]).trim() === "") {
                Snackbar.warning(Tr.t("please_input_qty"))
                return
            }
        }
        // The kitchen dialog opens over the order screen, not over this sheet.
        if (cart.hasKitchenPrinter()) {
            sheet.close()
            cart.startConfirmPayment("split_bill", "summary")
            return
        }
        cart.startSendSplitBill(sheet.customerAction)
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    x: screenWidth * (wide ? 0.22 : 0.04)
    y: 16
    width: screenWidth * (wide ? 0.56 : 0.92)
    height: Math.max(0, screenHeight - 32)
    padding: 0
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    background: Rectangle { radius: 16; color: "white" }
    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.screenHeight + 16; to: 16; duration: 250; easing.type: Easing.OutCubic }
    }

    contentItem: Item {
        // A tap beside the fields takes the keyboard away.
        MouseArea { anchors.fill: parent; onClicked: sheet.forceActiveFocus() }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                Rectangle {
                    objectName: "splitClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32; height: 32; radius: 16
                    color: Theme.lightGrey
                    Icon { anchors.centerIn: parent; name: "close"; size: 18; color: Theme.darkText }
                    MouseArea { anchors.fill: parent; onClicked: sheet.close() }
                }
            }
            CustomText {
                objectName: "splitTitle"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: Tr.t("split_bill")
                size: 20
                weight: Font.Bold
                color: Theme.darkText
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.margins: 20
                Layout.preferredHeight: 56
                radius: 8
                color: Theme.pillBlue
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    CustomText {
                        Layout.fillWidth: true
                        text: Tr.t("amount_to_split")
                        color: Theme.darkText
                    }
                    CustomText {
                        objectName: "splitAmount"
                        text: PromoPanels.money(sheet.cart ? sheet.cart.splitTotal : 0)
                        weight: Font.Bold
                        color: Theme.accent
                        wrapMode: Text.NoWrap
                    }
                }
            }
            CustomText {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 8
                text: Tr.t("item_to_split")
                weight: Font.DemiBold
                color: Theme.secondaryText
            }
            ListView {
                id: rows
                objectName: "splitRows"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: sheet.cart ? sheet.cart.summaryItems : []
                readonly property var owner: sheet
                delegate: SplitBillRow {
                    width: rows.width
                    sheet: rows.owner
                }
            }
            BottomButton {
                objectName: "splitBottom"
                Layout.fillWidth: true
                showCancel: false
                saveText: Tr.t("split")
                onSave: sheet.split()
            }
        }
    }
}
