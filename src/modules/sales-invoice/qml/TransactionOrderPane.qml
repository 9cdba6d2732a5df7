import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// The order chosen into the transaction screen: half the window wide, sliding in from the right
// in 200 ms and out again when the choice is cleared; its lines with their kitchen states, the
// figures, and the order's actions at the bottom.
Item {
    id: pane
    objectName: "orderPane"

    property var orders: null
    property real windowWidth: 0
    // A line's "more": the sheet's record, cart line and add-on lines.
    signal moreRequested(var record, var parentLine, var addOns)

    readonly property var detail: orders ? orders.detail : ({})
    // What is drawn: kept while the pane slides out after the choice was cleared.
    property var shownDetail: ({})
    readonly property var rows: TransactionScreen.pane(shownDetail)
    readonly property bool hasOrder: shownDetail.number !== undefined
    // 1: one pane width to the right (hidden), 0: in place.
    property real offset: 1
    readonly property real paneWidth: hasOrder ? windowWidth / 2 : 0
    readonly property bool busy: orders !== null && hasOrder && orders.isLoadingActionId !== ""
                                 && orders.isLoadingActionId === shownDetail.number
    property bool awaitingPrinterKind: false

    width: paneWidth
    implicitWidth: paneWidth
    Layout.preferredWidth: paneWidth
    visible: hasOrder && !(orders && orders.isLoading)
    clip: true

    onDetailChanged: {
        const chosen = detail && detail.number !== undefined
        if (chosen) {
            const wasHidden = !hasOrder || slide.to === 1
            shownDetail = detail
            if (wasHidden) {
                slide.stop()
                slide.from = offset
                slide.to = 0
                slide.start()
            }
        } else if (hasOrder && slide.to !== 1) {
            slide.stop()
            slide.from = offset
            slide.to = 1
            slide.start()
        }
    }

    NumberAnimation {
        id: slide
        objectName: "paneSlide"
        target: pane
        property: "offset"
        duration: 200
        easing.type: Easing.Linear
        onFinished: if (to === 1) pane.shownDetail = ({})
    }

    // A label and its value side by side, or the value under the label when the two do not fit on
    // one line (a phone's half-width pane), so that neither text is broken or cut.
    component PaneRow: GridLayout {
        id: paneRow
        property string label
        property string value
        property bool strong: false
        property color textColor: Theme.darkText
        readonly property bool fits: labelText.implicitWidth + valueText.implicitWidth + columnSpacing <= width
        width: parent ? parent.width : 0
        columns: fits ? 2 : 1
        columnSpacing: 8
        rowSpacing: 2
        CustomText {
            id: labelText
            Layout.fillWidth: true
            Layout.maximumWidth: paneRow.width
            text: paneRow.label
            color: paneRow.textColor
            weight: paneRow.strong ? Font.Bold : Font.Normal
        }
        CustomText {
            id: valueText
            objectName: "value"
            Layout.alignment: Qt.AlignRight
            Layout.maximumWidth: paneRow.width
            text: paneRow.value
            color: paneRow.textColor
            weight: paneRow.strong ? Font.Bold : Font.DemiBold
            textAlign: Text.AlignRight
        }
    }

    Rectangle {
        id: sheet
        x: pane.offset * pane.width
        width: pane.width
        height: pane.height
        color: "white"

        Rectangle {
            id: strip
            width: 20
            height: parent.height
            color: "#EDEEF1"
        }

        Flickable {
            id: scroller
            anchors.left: strip.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: actions.top
            contentHeight: content.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: content
                // A phone's half-width pane keeps more of its width for the texts.
                readonly property real margin: scroller.width < 300 ? 10 : 16
                x: margin
                y: 16
                width: scroller.width - 2 * margin
                spacing: 12

                PaneRow { objectName: "paneReference"; label: "Reference No"; value: pane.rows.reference; strong: true }
                PaneRow {
                    objectName: "paneOrderType"
                    visible: pane.rows.showOrderType
                    label: "Order Type"
                    value: pane.rows.orderType
                }
                PaneRow {
                    objectName: "paneDate"
                    label: pane.rows.date
                    value: pane.rows.customer
                }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                PaneRow {
                    objectName: "paneItemCount"
                    visible: pane.rows.itemCount > 0
                    label: "Order List"
                    value: pane.rows.itemCountText
                    strong: true
                }

                Repeater {
                    objectName: "paneLines"
                    model: pane.rows.lines
                    delegate: Column {
                        id: lineBlock
                        required property var modelData
                        required property int index
                        objectName: "paneLine" + index
                        width: content.width
                        spacing: 4

                        PaneRow { label: lineBlock.modelData.name; value: lineBlock.modelData.total; strong: true }
                        // The quantity, unit and price, with the line's own total beside them or under them.
                        GridLayout {
                            id: priceRow
                            objectName: "linePrice"
                            readonly property bool fits: priceText.implicitWidth + ownTotal.implicitWidth + columnSpacing <= width
                            width: parent.width
                            columns: fits ? 2 : 1
                            columnSpacing: 8
                            rowSpacing: 2
                            Row {
                                id: priceText
                                Layout.fillWidth: true
                                CustomText { text: lineBlock.modelData.quantity + " "; color: Theme.secondaryText; wrapMode: Text.NoWrap }
                                CustomText { text: lineBlock.modelData.unit; color: Theme.primary; wrapMode: Text.NoWrap }
                                CustomText { text: lineBlock.modelData.price; color: Theme.secondaryText; wrapMode: Text.NoWrap }
                            }
                            CustomText {
                                id: ownTotal
                                objectName: "lineOwnTotal"
                                Layout.alignment: Qt.AlignRight
                                text: lineBlock.modelData.ownTotal
                                color: Theme.secondaryText
                                wrapMode: Text.NoWrap
                            }
                        }
                        CustomText {
                            objectName: "lineNote"
                            visible: lineBlock.modelData.note !== ""
                            width: parent.width
                            text: Tr.t("note") + ": " + lineBlock.modelData.note
                            color: Theme.subtle
                            italic: true
                            wrapMode: Text.Wrap
                        }
                        Repeater {
                            model: lineBlock.modelData.addOns
                            delegate: Column {
                                required property var modelData
                                width: lineBlock.width
                                leftPadding: 12
                                CustomText { width: parent.width - 12; text: modelData.name; color: Theme.darkText }
                                PaneRow {
                                    width: parent.width - 12
                                    label: modelData.quantity
                                    value: modelData.total
                                    textColor: Theme.secondaryText
                                }
                            }
                        }
                        RowLayout {
                            width: parent.width
                            spacing: 8
                            Item { Layout.fillWidth: true }
                            Rectangle {
                                objectName: "lineState"
                                property string text: lineBlock.modelData.stateText
                                implicitWidth: stateLabel.implicitWidth + 16
                                implicitHeight: stateLabel.implicitHeight + 6
                                radius: 4
                                color: Qt.rgba(0, 0, 0, 0)
                                border.color: lineBlock.modelData.stateColor
                                CustomText {
                                    id: stateLabel
                                    anchors.centerIn: parent
                                    text: lineBlock.modelData.stateText
                                    color: lineBlock.modelData.stateColor
                                    size: 12
                                    weight: Font.DemiBold
                                }
                            }
                            ToolButton {
                                objectName: "lineMore"
                                focusPolicy: Qt.NoFocus
                                implicitWidth: 36
                                implicitHeight: 36
                                contentItem: Icon { name: "more_vert"; size: 20; color: Theme.darkText }
                                onClicked: if (lineBlock.modelData.opensSheet)
                                               pane.moreRequested(lineBlock.modelData.record, lineBlock.modelData.parent,
                                                                  lineBlock.modelData.addOnLines)
                            }
                        }
                        Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    }
                }

                PaneRow { objectName: "paneSubtotal"; label: "Sub Total"; value: pane.rows.subtotal }
                PaneRow { objectName: "paneTax"; visible: pane.rows.showTax; label: Tr.t("tax"); value: pane.rows.tax }
                PaneRow {
                    objectName: "paneService"
                    visible: pane.rows.showService
                    label: Tr.t("service_fee")
                    value: pane.rows.service
                }
                PaneRow {
                    objectName: "paneDownPayment"
                    visible: pane.rows.showDownPayment
                    label: Tr.t("down_payment") + " (-)"
                    value: pane.rows.downPayment
                }
                PaneRow { objectName: "paneDue"; label: "Total"; value: pane.rows.due; strong: true }
            }
        }

        ColumnLayout {
            id: actions
            anchors.left: strip.right
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                visible: pane.rows.booked
                spacing: 10
                // No operation edits a reservation here yet.
                ButtonCustom {
                    objectName: "editReservationButton"
                    text: Tr.t("edit_reservation")
                    enabled: false
                    outlined: true
                    textColor: Theme.primary
                    leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                }
                ButtonCustom {
                    objectName: "addOrdersButton"
                    text: Tr.t("add_orders")
                    leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                    onClicked: pane.orders.startToOrderView(pane.shownDetail.temp_data)
                }
            }
            // Side by side, or one above the other in a narrow pane.
            GridLayout {
                Layout.fillWidth: true
                visible: pane.rows.printBill || pane.rows.mainButton
                columns: actions.width < 360 ? 1 : 2
                columnSpacing: 10
                rowSpacing: 10
                ButtonCustom {
                    objectName: "printBillButton"
                    visible: pane.rows.printBill
                    text: Tr.t("print_bill")
                    outlined: true
                    textColor: Theme.primary
                    minHeight: 60
                    iconSpacing: 8
                    icon: Component { Icon { name: "printer"; size: 20; color: Theme.primary } }
                    leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                    onClicked: {
                        pane.awaitingPrinterKind = true
                        pane.orders.printOrder(pane.shownDetail.temp_data)
                    }
                }
                ButtonCustom {
                    id: mainButton
                    objectName: "mainActionButton"
                    visible: pane.rows.mainButton
                    text: pane.busy ? "" : pane.rows.mainLabel
                    minHeight: 60
                    leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                    onClicked: if (!pane.busy) pane.orders.startChooseButtonAction(pane.shownDetail.temp_data, "")
                    Spinner {
                        objectName: "mainActionBusy"
                        anchors.centerIn: parent
                        width: 25
                        height: 25
                        lineWidth: 2
                        color: "white"
                        visible: pane.busy
                    }
                }
            }
        }
    }

    // The restaurant edition asks which printers print the bill.
    Connections {
        target: pane.orders
        function onPrinterKindRequested(order, choices) {
            if (!pane.awaitingPrinterKind)
                return
            pane.awaitingPrinterKind = false
            printerKind.order = order
            printerKind.choices = choices
            printerKind.open()
        }
    }
    Popup {
        id: printerKind
        objectName: "printerKindSheet"
        property var order: ({})
        property var choices: []
        parent: Overlay.overlay
        modal: true
        width: Math.min(360, parent ? parent.width - 32 : 360)
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        padding: 16
        background: Rectangle { color: "white"; radius: 12 }
        contentItem: Column {
            spacing: 8
            Repeater {
                model: printerKind.choices
                delegate: ButtonCustom {
                    required property var modelData
                    width: printerKind.availableWidth
                    text: modelData.label
                    outlined: true
                    textColor: Theme.primary
                    leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                    minHeight: 48
                    onClicked: {
                        printerKind.close()
                        pane.orders.convertDataToInvoice(printerKind.order, modelData.role)
                    }
                }
            }
        }
    }
}
