import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The summary of the shift just closed: who and when, sales by cash and by the other methods, the
// cash drawer with its difference, the counts and totals; prints the report and leads home.
Rectangle {
    id: page
    // The CloseCashierController of the route (any object with its properties and calls).
    property var controller: Controllers.get("CloseCashierController")
    readonly property bool loading: controller ? controller.loading : false
    color: Theme.canvas
    focus: true

    Keys.onReturnPressed: (event) => { event.accepted = controller ? controller.handleEnter() : false }
    Keys.onEnterPressed: (event) => { event.accepted = controller ? controller.handleEnter() : false }

    component Divider: Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        implicitHeight: 1
        color: Theme.divider
    }

    // One row of the summary: the label on the left, the value right-aligned in at most a little
    // over half the row; both wrap within their parts.
    component SummaryRow: Item {
        id: row
        property string label
        property string value
        property color labelColor: Theme.darkText
        property color valueColor: Theme.darkText
        property real labelSize: 14
        property real valueSize: 14
        property int labelWeight: Font.Normal
        property int valueWeight: Font.DemiBold
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)
        Text {
            id: labelText
            anchors.left: parent.left
            width: Math.max(0, row.width - valueText.width - 16)
            text: row.label
            color: row.labelColor
            font.family: Theme.fontFamily
            font.pixelSize: row.labelSize
            font.weight: row.labelWeight
            wrapMode: Text.Wrap
        }
        Text {
            id: valueText
            anchors.right: parent.right
            width: Math.min(implicitWidth, row.width * 0.55)
            text: row.value
            color: row.valueColor
            font.family: Theme.fontFamily
            font.pixelSize: row.valueSize
            font.weight: row.valueWeight
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
        }
    }

    AppBarModule {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Tr.t("close_cashier")
        centerTitle: false
        onBackPressed: if (page.controller) page.controller.done()
    }

    Spinner {
        anchors.centerIn: parent
        visible: page.loading
        color: Theme.primary
        width: 40
        height: 40
    }

    Flickable {
        id: scroller
        visible: !page.loading && page.controller !== null
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: card.height + 48
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Rectangle {
            id: card
            readonly property real side: Math.max(16, (scroller.width - 720) / 2)
            x: side
            y: 24
            width: scroller.width - 2 * side
            height: body.implicitHeight + 48
            radius: 8
            color: Theme.card

            ColumnLayout {
                id: body
                readonly property var c: page.controller
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 12
                    spacing: 12
                    Rectangle {
                        width: 48; height: 48; radius: 24
                        color: Theme.lightGrey
                        Text {
                            anchors.centerIn: parent
                            text: "\u263A"
                            color: Theme.subtle
                            font.pixelSize: 28
                        }
                    }
                    ColumnLayout {
                        spacing: 2
                        Text {
                            text: body.c ? body.c.cashierName : ""
                            color: Theme.darkText
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            font.weight: Font.Bold
                        }
                        Text {
                            text: Tr.t("cashier")
                            color: Theme.secondaryText
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                    }
                }

                SummaryRow { label: Tr.t("cashier_open_time"); value: body.c ? body.c.openTime : "" }
                SummaryRow { label: Tr.t("cashier_closing_time"); value: body.c ? body.c.closeTime : "" }
                Divider {}

                SummaryRow {
                    label: Tr.t("cash_sale"); value: body.c ? body.c.cashSale : ""
                    valueSize: 16; valueWeight: Font.Bold
                }
                SummaryRow {
                    label: Tr.t("non_cash_sale") + " "; value: ""
                    labelSize: 16; labelWeight: Font.Bold
                }
                Repeater {
                    model: body.c ? body.c.nonCashRows : []
                    delegate: SummaryRow {
                        required property var modelData
                        Layout.leftMargin: 12
                        label: modelData.label
                        value: modelData.value
                        labelColor: Theme.secondaryText
                    }
                }
                SummaryRow {
                    label: Tr.t("total_non_cash_sale"); value: body.c ? body.c.totalNonCashSale : ""
                    valueSize: 16; valueWeight: Font.Bold
                }
                SummaryRow {
                    label: Tr.t("total_sales"); value: body.c ? body.c.totalSales : ""
                    valueSize: 16; valueWeight: Font.Bold
                }
                Divider {}

                SummaryRow { label: Tr.t("cash_beginning_balance"); value: body.c ? body.c.beginningBalance : "" }
                SummaryRow {
                    label: Tr.t("mutation_in"); value: body.c ? body.c.mutationIn : ""
                    valueColor: Theme.success
                }
                SummaryRow {
                    label: Tr.t("mutation_out"); value: body.c ? body.c.mutationOut : ""
                    valueColor: Theme.danger
                }
                Divider {}

                SummaryRow { label: Tr.t("final_cash_balance_system"); value: body.c ? body.c.systemBalance : "" }
                SummaryRow { label: Tr.t("final_cash_balance_cashier"); value: body.c ? body.c.endingBalance : "" }
                SummaryRow {
                    label: Tr.t("different_final_balance"); value: body.c ? body.c.balanceDifference : ""
                    valueColor: body.c && body.c.differenceNegative ? Theme.danger : Theme.success
                }
                Divider {}

                SummaryRow { label: Tr.t("total_transactions_completed"); value: body.c ? body.c.completedCount : "" }
                SummaryRow { label: Tr.t("total_transactions_cancel"); value: body.c ? body.c.canceledCount : "" }
                SummaryRow {
                    visible: body.c ? body.c.unsyncedInvoices.length > 0 : false
                    label: Tr.t("transaction_has_not_been_posted"); value: body.c ? body.c.unsyncedCount : ""
                }
                Repeater {
                    model: body.c ? body.c.unsyncedInvoices : []
                    delegate: SummaryRow {
                        required property var modelData
                        Layout.leftMargin: 12
                        label: modelData
                        value: ""
                        labelColor: Theme.muted
                    }
                }
                SummaryRow { label: "Total " + Tr.t("discount"); value: body.c ? body.c.totalDiscount : "" }
                SummaryRow { label: Tr.t("total_tax"); value: body.c ? body.c.totalTax : "" }
                SummaryRow { label: Tr.t("service_fee"); value: body.c ? body.c.serviceFee : "" }

                ButtonCustom {
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    minHeight: 44
                    topPadding: 0
                    bottomPadding: 0
                    leftPadding: 0
                    rightPadding: 0
                    text: Tr.t("print")
                    backgroundColor: Theme.accent
                    isLoading: body.c ? body.c.printing : false
                    onClicked: if (body.c) body.c.startPrint()
                }
                ButtonCustom {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    minHeight: 44
                    topPadding: 0
                    bottomPadding: 0
                    leftPadding: 0
                    rightPadding: 0
                    text: Tr.t("done")
                    outlined: true
                    hasBackgroundColor: false
                    textColor: Theme.primary
                    onClicked: if (body.c) body.c.done()
                }
            }
        }
    }
}
