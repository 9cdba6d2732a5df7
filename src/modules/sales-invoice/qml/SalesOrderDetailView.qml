import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// The order detail: number, reservation, status, the lines with their kitchen step and cancel,
// the total without canceled lines, and the print and pay buttons.
Item {
    id: root
    objectName: "salesOrderDetail"
    readonly property var ctl: Controllers.get("SalesOrderController")
    readonly property var order: ctl ? ctl.orderDetail : ({})
    readonly property var lines: order.line_items || []
    readonly property var table: (order.dine_in_tables || []).length > 0 ? order.dine_in_tables[0] : null
    readonly property bool busy: !!order.number && ctl.isLoadingActionId === order.number

    function handleBack() {
        const route = SalesOrderRows.leaveRoute(Navigator.previousName)
        if (route !== "")
            Navigator.goReplace(route)
        else
            Navigator.close()
        return true
    }
    function hhmm(text) {
        const d = new Date(text)
        return isNaN(d.getTime()) ? "" : Qt.formatTime(d, "hh.mm")
    }
    function statusText(status) {
        return (status || "").split("_").map(w => w.charAt(0).toUpperCase() + w.slice(1)).join(" ")
    }

    Rectangle { anchors.fill: parent; color: "#F5F7F8" }

    component InfoRow: Rectangle {
        property string label
        property string value
        property bool bold: false
        Layout.fillWidth: true
        implicitHeight: 52
        color: "white"
        CustomText { anchors.verticalCenter: parent.verticalCenter; x: 16; text: parent.label; color: Theme.secondaryText }
        CustomText {
            objectName: "value"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 16
            text: parent.value
            weight: parent.bold ? Font.Bold : Font.Normal
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            title: "Detail Reservations"
            onBackPressed: root.handleBack()
        }
        Flickable {
            objectName: "detailBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: body.implicitHeight
            clip: true
            // A pull reads the shown order again.
            onDragEnded: if (contentY < -80) root.ctl.startGetOrderById()
            ColumnLayout {
                id: body
                width: parent.width
                spacing: 1
                InfoRow { label: "Reference No"; value: "INV#" + (root.order.number || ""); bold: true }
                ColumnLayout {
                    objectName: "reservation"
                    Layout.fillWidth: true
                    spacing: 1
                    visible: !!(root.order.dine_in_time && root.order.dine_in_time.start)
                    InfoRow {
                        label: "Date of Reservation"
                        value: root.order.dine_in_time ? SalesOrderRows.dayText(root.order.dine_in_time.start || "") : ""
                    }
                    InfoRow {
                        label: "Time of Reservation"
                        value: root.order.dine_in_time ? root.hhmm(root.order.dine_in_time.start) + " - "
                                                         + root.hhmm(root.order.dine_in_time.end) + " WIB" : ""
                    }
                    InfoRow {
                        objectName: "people"
                        label: "Number of Recipients"
                        value: (root.table ? (root.table.seat_count || 0) : 0) + " People"
                    }
                    InfoRow { objectName: "table"; label: "Table"; value: root.table && root.table.name ? root.table.name : "-" }
                }
                InfoRow { objectName: "status"; label: "Status"; value: root.statusText(root.order.status) }
                Repeater {
                    model: root.lines
                    delegate: SliderItem {
                        id: lineRow
                        required property var modelData
                        required property int index
                        readonly property string next: SalesOrderRows.nextLineStatus(modelData.status || "")
                        readonly property var banner: root.ctl.customWidgetEditByStatus(modelData.status || "")
                        readonly property var state: root.ctl.getProductStatus(modelData.status || "")
                        objectName: "line" + index
                        Layout.fillWidth: true
                        slidable: root.ctl.showSilder(root.order.status || "", modelData.status || "")
                        hasEdit: next !== ""
                        hasDelete: SalesOrderRows.lineCancelable(modelData.status || "")
                        customColorEdit: banner.color || Theme.success
                        customColorDelete: "white"
                        isEditLoading: root.ctl.processingLineId === modelData.id || root.ctl.finishingLineId === modelData.id
                        isDeleteLoading: root.ctl.cancelingLineId === modelData.id
                        editWidget: Component { CustomText { text: lineRow.banner.text || ""; color: "white"; weight: Font.Bold } }
                        deleteWidget: Component { CustomText { text: "Cancel Order"; color: "#2D98DA"; weight: Font.Bold } }
                        onEditTapped: root.ctl.startChangeStatusProductItem(modelData, root.order.id, next)
                        onDeleteTapped: root.ctl.startChangeStatusProductItem(modelData, root.order.id, "canceled")
                        content: Component {
                            Rectangle {
                                implicitHeight: lineBody.implicitHeight + 24
                                color: "white"
                                RowLayout {
                                    id: lineBody
                                    anchors.fill: parent
                                    anchors.leftMargin: 16
                                    anchors.rightMargin: 8
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        CustomText {
                                            Layout.fillWidth: true
                                            text: lineRow.modelData.product ? lineRow.modelData.product.name : ""
                                            weight: Font.Bold
                                        }
                                        CustomText {
                                            Layout.fillWidth: true
                                            visible: !!lineRow.modelData.is_take_away
                                            text: "Take Away"
                                            color: "#0F7AAE"
                                        }
                                    }
                                    // The name's texts take the spare width (a text left to its own width
                                    // caps its column there), so this one stays at the right end.
                                    ColumnLayout {
                                        Layout.fillWidth: false
                                        CustomText {
                                            objectName: "linePrice"
                                            Layout.alignment: Qt.AlignRight
                                            text: (lineRow.modelData.quantity || 0) + " @"
                                                  + SalesOrderRows.money(lineRow.modelData.product ? lineRow.modelData.product.unit_price : 0)
                                        }
                                        CustomText {
                                            objectName: "lineStatus"
                                            Layout.alignment: Qt.AlignRight
                                            text: lineRow.state.text || ""
                                            color: lineRow.state.color || Theme.success
                                        }
                                    }
                                    Rectangle {
                                        visible: lineRow.slidable
                                        Layout.preferredWidth: 32
                                        Layout.preferredHeight: 32
                                        radius: 16
                                        color: Theme.muted
                                        Icon { anchors.centerIn: parent; name: "arrow_left"; color: "white"; size: 18 }
                                        TapHandler { onTapped: lineRow.isOpen ? lineRow.swipe.close() : lineRow.swipe.open() }
                                    }
                                }
                            }
                        }
                    }
                }
                InfoRow { objectName: "total"; label: "Total"; value: SalesOrderRows.orderTotal(root.order); bold: true }
            }
        }
        BottomButton {
            objectName: "printAndConfirm"
            Layout.fillWidth: true
            visible: root.order.status === "on_process" || root.order.status === "open"
            cancelText: Tr.t("print_order")
            saveText: root.ctl.setLabelConfirmation(root.order.status || "")
            saveEnabled: !root.busy
            isLoading: root.busy
            onCancel: root.ctl.printOrder(root.order)
            onSave: root.ctl.startChooseButtonAction(root.order, "")
        }
        SingleBottomButton {
            objectName: "pay"
            Layout.fillWidth: true
            visible: root.order.status !== "on_process" && root.order.status !== "open"
                     && SalesOrderRows.showPayButton(root.order.status || "")
            text: Tr.t("pay")
            isLoading: root.busy
            onPressed: root.ctl.startChooseButtonAction(root.order, "")
        }
    }
}
