import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Payment

// "/qris_payment": what the customer pays for the sale waiting in the checkout's qrisSale, the
// QR code or the virtual-account number, the countdown to its expiry and the status check.
Rectangle {
    id: page
    objectName: "qrisPayment"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var controller: Controllers.get("PaymentController")
    readonly property var sale: controller ? controller.qrisSale : ({})
    readonly property var line: sale && sale.payments && sale.payments.length > 0 ? sale.payments[0] : null
    readonly property var method: line && line.payment_method ? line.payment_method : ({})
    readonly property bool isTransfer: method.type === "virtual_account" || method.type === "retail_outlet"
    readonly property var terms: {
        const d = method.digital_payment
        return d && d.provider && d.provider.transaction_term ? d.provider.transaction_term : ({})
    }
    readonly property string feeText: {
        const entry = terms[isTransfer ? method.type : "qris"] || {}
        return isTransfer ? money(entry.charge_amount || 0) : String(entry.charge_rate || 0) + "%"
    }
    property string countdown: controller ? controller.countdownText() : ""

    function money(amount) {
        return KitRules.money(Number(amount || 0), KitRules.symbol, KitRules.digits)
    }

    Connections {
        target: page.controller
        function onCountdownTick() { page.countdown = page.controller.countdownText() }
        function onPaymentSectionChanged() { page.countdown = page.controller.countdownText() }
    }
    Component.onCompleted: if (controller) controller.startCountdown()

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    AppBarModule {
        id: bar
        z: 1
        width: parent.width
        title: Tr.t("payment")
        onBackPressed: Navigator.close()
    }

    Flickable {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: bottom.top
        width: parent.width
        contentHeight: column.implicitHeight + 40
        clip: true
        Column {
            id: column
            x: 20; y: 20
            width: body.width - 40
            spacing: 16

            Column {
                visible: page.isTransfer
                width: parent.width
                spacing: 6
                CustomText {
                    width: parent.width; textAlign: Text.AlignHCenter
                    text: Tr.t("transaction_success"); size: 20; weight: Font.Bold; color: Theme.darkText
                }
                CustomText {
                    width: parent.width; textAlign: Text.AlignHCenter
                    text: Tr.t("finish_payment_before"); size: 14; color: Theme.secondaryText
                }
                CustomText {
                    objectName: "transferCountdown"
                    width: parent.width; textAlign: Text.AlignHCenter
                    text: page.countdown; size: 16; weight: Font.Bold; color: Theme.accent
                }
            }

            Rectangle {
                width: parent.width
                height: card.implicitHeight + 32
                radius: 10
                border.color: Theme.lightGrey
                border.width: 1
                Column {
                    id: card
                    x: 16; y: 16
                    width: parent.width - 32
                    spacing: 10

                    Column {
                        visible: page.isTransfer
                        width: parent.width
                        spacing: 4
                        CustomText { text: Tr.t("id_payment"); size: 13; color: Theme.secondaryText }
                        CustomText {
                            objectName: "paymentNumber"
                            text: page.sale.number || ""; size: 15; weight: Font.DemiBold; color: Theme.darkText
                        }
                        Item { width: 1; height: 6 }
                        CustomText { text: Tr.t("virtual_account_code"); size: 13; color: Theme.secondaryText }
                        Item {
                            width: parent.width
                            height: accountText.implicitHeight
                            CustomText {
                                id: accountText
                                objectName: "accountNumber"
                                width: parent.width - 40
                                text: page.method.account_number || ""
                                size: 22; weight: Font.Bold; color: Theme.accent
                            }
                            Rectangle {
                                objectName: "copyButton"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 32; height: 32; radius: 6
                                color: Theme.pillBlue
                                Canvas {
                                    anchors.centerIn: parent
                                    width: 20; height: 20
                                    onPaint: {
                                        const ctx = getContext("2d")
                                        ctx.reset()
                                        ctx.scale(width / 24, height / 24)
                                        ctx.lineWidth = 2
                                        ctx.lineJoin = "round"
                                        ctx.strokeStyle = Theme.accent
                                        ctx.path = "M 9 9 L 20 9 L 20 21 L 9 21 Z M 5 16 L 4 16 L 4 3 L 15 3 L 15 5"
                                        ctx.stroke()
                                    }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: page.controller.copyAccountNumber()
                                }
                            }
                        }
                    }

                    Column {
                        visible: !page.isTransfer
                        width: parent.width
                        spacing: 10
                        CustomText {
                            width: parent.width; textAlign: Text.AlignHCenter
                            text: Tr.t("scan_qr"); size: 14; color: Theme.darkText
                        }
                        QrCode {
                            objectName: "qrCode"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(240, parent.width); height: width
                            text: page.method.account_number || ""
                        }
                        CustomText {
                            width: parent.width; textAlign: Text.AlignHCenter
                            text: Tr.t("finish_payment_before"); size: 14; color: Theme.secondaryText
                        }
                        CustomText {
                            objectName: "qrisCountdown"
                            width: parent.width; textAlign: Text.AlignHCenter
                            text: page.countdown; size: 16; weight: Font.Bold; color: Theme.accent
                        }
                    }

                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    CustomText { text: "Total"; size: 13; color: Theme.secondaryText }
                    Item {
                        id: totalRow
                        objectName: "totalRow"
                        property bool open: false
                        width: parent.width
                        height: totalText.implicitHeight
                        CustomText {
                            id: totalText
                            objectName: "totalWithFee"
                            text: page.money(page.controller ? page.controller.calculateTotalWithFee(page.sale) : 0)
                            size: 22; weight: Font.Bold; color: Theme.accent
                        }
                        Icon {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow_down"; color: Theme.accent
                            rotation: totalRow.open ? 180 : 0
                        }
                        MouseArea { anchors.fill: parent; onClicked: totalRow.open = !totalRow.open }
                    }
                    Column {
                        objectName: "feeRows"
                        visible: totalRow.open
                        width: parent.width
                        spacing: 6
                        Item {
                            width: parent.width; height: subtotalValue.implicitHeight
                            CustomText { text: Tr.t("Subtotal"); size: 14; color: Theme.secondaryText }
                            CustomText {
                                id: subtotalValue
                                objectName: "subtotalValue"
                                anchors.right: parent.right
                                text: page.money(page.sale.total_amount); size: 14; color: Theme.darkText
                            }
                        }
                        Item {
                            width: parent.width; height: feeValue.implicitHeight
                            CustomText { text: Tr.t("service_fee"); size: 14; color: Theme.secondaryText }
                            CustomText {
                                id: feeValue
                                objectName: "feeValue"
                                anchors.right: parent.right
                                text: page.feeText; size: 14; color: Theme.darkText
                            }
                        }
                    }
                }
            }

            CustomText { text: Tr.t("payment_instruction"); size: 16; weight: Font.Bold; color: Theme.darkText }
            Repeater {
                model: page.isTransfer
                       ? ["virtual_account_first_instruction", "virtual_account_second_instruction"]
                       : ["qris_first_instruction", "qris_second_instruction"]
                Row {
                    width: column.width
                    spacing: 8
                    CustomText { text: (index + 1) + "."; size: 14; color: Theme.darkText }
                    CustomText { width: parent.width - 24; text: Tr.t(modelData); size: 14; color: Theme.darkText }
                }
            }
        }
    }

    SingleBottomButton {
        id: bottom
        objectName: "checkPaymentButton"
        anchors.bottom: parent.bottom
        width: parent.width
        text: Tr.t("check_payment_status")
        isLoading: page.controller ? page.controller.isCheckingPayment : false
        onPressed: if (page.controller && !page.controller.isCheckingPayment) page.controller.startCheckPaymentStatus()
    }
}
