import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// "/sales_invoice_detail": one completed sale as a receipt, with reprint and e-mail. The sale shown
// is the controller's selected one, which every opener sets first.
Rectangle {
    id: page
    objectName: "salesInvoiceDetail"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var controller: Controllers.get("SalesInvoiceController")
    // A sale read from the server may name its customer and payment methods by id only.
    readonly property var sale: InvoiceRows.completed(controller ? controller.selectedInvoice : ({}))
    // Drawn again when the company's currency or rounding arrives (it is read after the page opens).
    readonly property var figures: { KitRules.symbol; KitRules.digits; return InvoiceDetailFigures.receipt(sale) }
    readonly property var company: InvoiceDetailFigures.company()
    readonly property alias receiptArea: receipt

    // No cashier printer: the warning's "Setting" opens an empty printer form.
    Connections {
        target: page.controller
        function onConfigurePrinterRequested(title, message, actionLabel, durationMs) {
            Snackbar.warning(title + "\n" + message, durationMs, actionLabel, () => page.controller.openPrinterSetting())
        }
    }

    function share() {
        receipt.grabToImage(function(result) {
            InvoiceDetailFigures.shareReceipt(result.image, page.sale.number || "",
                                              page.sale.customer && page.sale.customer.name ? page.sale.customer.name : "")
        })
    }

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
    KeyBoardShortcuts { anchors.fill: parent; keySet: [Qt.Key_Escape]; onShortcut: Navigator.close() }

    AppBarModule {
        id: bar
        objectName: "detailAppBar"
        z: 1
        width: parent.width
        title: page.controller && page.controller.isDetailTransaction ? Tr.t("Detail") + " " + Tr.t("transaction")
                                                                       : Tr.t("preview")
        onBackPressed: Navigator.close()
    }

    // A label on the left and a value on the right.
    component Pair: RowLayout {
        property string label
        property string value
        property color valueColor: Theme.darkText
        property real textSize: 14
        property color labelColor: Theme.darkText
        width: parent ? parent.width : 300
        spacing: 8
        CustomText { Layout.fillWidth: true; text: parent.label; size: parent.textSize; color: parent.labelColor }
        CustomText { text: parent.value; size: parent.textSize; color: parent.valueColor; textAlign: Text.AlignRight }
    }
    component Divider: Rectangle { width: parent ? parent.width : 300; height: 1; color: "#EDEEF1" }

    Flickable {
        id: scroll
        objectName: "detailScroll"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        // Room below the last button for the floating share button, so that it never covers it.
        contentHeight: body.height + 40 + (shareFab.visible ? shareFab.height + shareFab.anchors.margins : 0)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: Math.max(16, (scroll.width - width) / 2)
            y: 16
            width: Math.min(scroll.width - 32, 600)
            spacing: 16

            // What a share captures: this area and nothing below it.
            Rectangle {
                id: receipt
                objectName: "receiptArea"
                width: parent.width
                height: receiptColumn.height + 24
                color: "white"
                Column {
                    id: receiptColumn
                    width: parent.width
                    spacing: 10
                    Rectangle {
                        width: parent.width
                        height: 44
                        color: "#F5F7F8"
                        border.color: "#EDEEF1"
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            CustomText { Layout.fillWidth: true; text: Tr.t("receipt"); size: 14; color: Theme.darkText }
                            CustomText { text: "#" + (page.sale.number || ""); size: 14; color: Theme.darkText }
                        }
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 80
                        height: 80
                        radius: 40
                        color: page.company.color
                        CustomText {
                            anchors.centerIn: parent
                            text: page.company.initials
                            color: "white"
                            size: 24
                            weight: Font.Bold
                        }
                    }
                    CustomText {
                        objectName: "companyName"
                        width: parent.width
                        textAlign: Text.AlignHCenter
                        text: page.company.name
                        color: "#2D98DA"
                        weight: Font.Bold
                    }
                    CustomText {
                        objectName: "dateRow"
                        width: parent.width
                        textAlign: Text.AlignHCenter
                        text: InvoiceDetailFigures.dateText(page.sale.date || "") + " - " + String(page.sale.time || "").substring(0, 5)
                        color: Theme.hint
                        size: 14
                    }
                    Pair { label: Tr.t("reference_number"); value: page.sale.number || "" }
                    Pair { objectName: "customerRow"; label: Tr.t("customer_name"); value: page.sale.customer && page.sale.customer.name ? page.sale.customer.name : "" }
                    Pair {
                        objectName: "orderTypeRow"
                        visible: page.figures.orderType !== ""
                        label: "Order Type"
                        value: page.figures.orderType
                    }
                    Pair {
                        readonly property string table: page.controller ? page.controller.getStringOrderType() : ""
                        visible: table !== ""
                        label: page.controller ? page.controller.getStringTableName(page.sale) : ""
                        value: table
                    }
                    Pair { visible: !!page.sale.description; label: Tr.t("note"); value: page.sale.description || "" }
                    Divider {}
                    Repeater {
                        model: page.figures.blocks
                        delegate: Column {
                            required property var modelData
                            width: receiptColumn.width
                            spacing: 4
                            Pair { objectName: "lineName"; label: modelData.name; value: modelData.amount; textSize: 16 }
                            Pair { objectName: "lineQuantity"; label: modelData.quantity; value: modelData.perItems; labelColor: Theme.hint }
                            CustomText { visible: modelData.note !== ""; text: modelData.note; size: 14; color: Theme.hint }
                            Repeater {
                                model: modelData.children
                                delegate: Column {
                                    required property var modelData
                                    width: receiptColumn.width
                                    Pair {
                                        label: modelData.name
                                        value: modelData.quantity === "" ? modelData.amount : ""
                                        labelColor: Theme.hint
                                    }
                                    Pair {
                                        visible: modelData.quantity !== ""
                                        label: modelData.quantity
                                        value: modelData.amount
                                        labelColor: Theme.hint
                                    }
                                }
                            }
                            Pair {
                                objectName: "lineDiscount"
                                visible: modelData.discount !== ""
                                label: "Discount "
                                value: modelData.discount
                                valueColor: "#20BF6B"
                            }
                            Item { width: 1; height: 4 }
                            Divider {}
                        }
                    }
                    Pair { objectName: "subtotalRow"; label: "Sub Total"; value: page.figures.subtotal }
                    Repeater {
                        model: page.figures.under
                        delegate: Pair {
                            required property var modelData
                            objectName: "under_" + modelData.key
                            label: modelData.label
                            value: modelData.value
                            textSize: modelData.small ? 12 : 14
                            labelColor: modelData.small ? Theme.hint : Theme.darkText
                            valueColor: modelData.small ? Theme.hint : Theme.darkText
                        }
                    }
                    Pair {
                        visible: page.figures.downPayment !== ""
                        label: Tr.t("down_payment") + " (-)"
                        value: page.figures.downPayment
                    }
                    Divider {}
                    Pair { objectName: "totalRow"; label: Tr.t("total_amount"); value: page.figures.total; textSize: 16 }
                    Repeater {
                        model: page.figures.payments
                        delegate: Pair {
                            required property var modelData
                            objectName: "payment_" + modelData.name
                            label: modelData.name
                            value: modelData.amount
                        }
                    }
                    Pair { objectName: "changeRow"; visible: page.figures.change !== ""; label: "Change"; value: page.figures.change }
                    Divider {}
                }
            }

            RowLayout {
                id: emailRow
                width: parent.width
                spacing: 12
                InputFieldCustom {
                    id: emailField
                    objectName: "emailField"
                    Layout.fillWidth: true
                    leftPadding: 0
                    rightPadding: 0
                    hintText: Tr.t("email")
                    text: page.controller ? page.controller.emailText : ""
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    prefixIcon: Component { Icon { name: "mail"; color: Theme.hint; size: 22 } }
                    onTextChanged: if (page.controller && page.controller.emailText !== text) page.controller.emailText = text
                }
                // A quarter of the row on a phone, 180 wide elsewhere.
                ButtonCustom {
                    objectName: "sendEmailButton"
                    Layout.preferredWidth: Math.min(180, (emailRow.width - emailRow.spacing) / 4)
                    Layout.preferredHeight: 60
                    leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                    text: Tr.t("send")
                    isLoading: page.controller ? page.controller.isSendingEmail : false
                    onClicked: page.controller.sendEmail()
                }
            }
            ButtonCustom {
                objectName: "shareScreenshotButton"
                width: parent.width
                minHeight: 52
                leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                outlined: true
                text: "Share As Screenshot"
                textColor: Theme.accent
                borderColor: Theme.accent
                backgroundColor: "white"
                onClicked: page.share()
            }
            ButtonCustom {
                objectName: "printButton"
                width: parent.width
                minHeight: 52
                leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                text: Tr.t("print")
                icon: Component { Icon { name: "printer"; color: "white"; size: 20 } }
                iconSpacing: 8
                isLoading: page.controller ? page.controller.isPrinting : false
                onClicked: page.controller.reprint(page.sale)
            }
        }
    }

    // Shown only online.
    Rectangle {
        id: shareFab
        objectName: "shareFab"
        visible: Connectivity.isConnected
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        width: 80
        height: 80
        radius: 40
        color: Theme.accent
        z: 2
        Icon { anchors.centerIn: parent; name: "share"; color: "white"; size: 32 }
        TapHandler { onTapped: page.share() }
    }
}
