import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// "/payment_method/withdrawal_view": the account's balance to its withdrawal bank account, the
// whole balance or a typed amount, with the provider's charge and what arrives. Without an
// account record nothing is shown and nothing can be sent.
Rectangle {
    id: page
    objectName: "withdrawalView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var ctl: PaymentMethodScreens.controller()
    readonly property var texts: ctl.withdrawalTexts
    readonly property bool hasAccount: texts.hasAccount === true
    // The controller's WithdrawalKind: All 0, Custom 1.
    readonly property int kindAll: 0
    readonly property int kindCustom: 1
    readonly property bool custom: ctl.withdrawalType === page.kindCustom
    readonly property bool busy: ctl.isWithdrawing

    function back() {
        if (!page.busy)
            page.ctl.handleBack()
    }

    Component.onCompleted: page.ctl.openWithdrawal()
    Keys.onBackPressed: (event) => { event.accepted = true; page.back() }

    AppBarModule {
        id: bar
        width: parent.width
        title: Tr.t("make_withdrawal")
        onBackPressed: page.back()
    }

    component Detail: Item {
        property string label
        property string value
        property bool strong: false
        width: parent ? parent.width : 300
        height: Math.max(dl.implicitHeight, dv.implicitHeight)
        CustomText { id: dl; text: parent.label; size: parent.strong ? 16 : 14; weight: parent.strong ? Font.Bold : Font.Normal; color: Theme.darkText }
        CustomText {
            id: dv
            anchors.right: parent.right
            text: parent.value
            size: parent.strong ? 18 : 14
            weight: parent.strong ? Font.Bold : Font.Normal
            color: Theme.darkText
        }
    }
    component Choice: Item {
        id: choice
        property string label
        property bool chosen: false
        signal picked()
        width: parent ? parent.width : 300
        height: 36
        Rectangle {
            id: mark
            anchors.verticalCenter: parent.verticalCenter
            width: 20; height: 20; radius: 10
            border.width: 2
            border.color: choice.chosen ? Theme.accent : Theme.muted
            Rectangle { anchors.centerIn: parent; width: 10; height: 10; radius: 5; color: Theme.accent; visible: choice.chosen }
        }
        CustomText {
            x: mark.width + 12
            anchors.verticalCenter: parent.verticalCenter
            text: choice.label
            color: choice.chosen ? Theme.accent : "black"
        }
        MouseArea { anchors.fill: parent; onClicked: choice.picked() }
    }

    CustomText {
        objectName: "noAccount"
        visible: !page.hasAccount
        anchors.centerIn: parent
        text: Tr.t("no_data")
        color: Theme.secondaryText
    }

    UnfocusWidget {
        visible: page.hasAccount
        anchors.top: bar.bottom
        anchors.bottom: buttons.top
        width: parent.width
        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                // Wide screens keep the form to a readable width, centred.
                width: Math.min(parent.width, 720)
                x: (parent.width - width) / 2
                spacing: 16
                topPadding: 16

                Rectangle {
                    objectName: "accountCard"
                    x: 16
                    width: parent.width - 32
                    height: cardColumn.implicitHeight + 32
                    radius: 10
                    color: "white"
                    border.color: Theme.lightGrey
                    Column {
                        id: cardColumn
                        x: 16
                        y: 16
                        width: parent.width - 32 - changeLink.width - 8
                        spacing: 8
                        CustomText { text: Tr.t("balance"); weight: Font.Bold; color: Theme.darkText }
                        CustomText { objectName: "balanceText"; text: page.texts.balance || ""; size: 22; weight: Font.Bold; color: Theme.darkText }
                        Row {
                            spacing: 12
                            CustomText { text: Tr.t("withdraw_to"); weight: Font.Bold; color: Theme.darkText }
                            Column {
                                CustomText { objectName: "bankLine"; text: page.texts.bankLine || ""; color: Theme.darkText }
                                CustomText { objectName: "holderLine"; text: page.texts.holderLine || ""; color: Theme.secondaryText }
                            }
                        }
                    }
                    TextButton {
                        id: changeLink
                        objectName: "changeAccountLink"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        y: 16
                        text: Tr.t("change_account")
                        onClicked: if (!page.busy) page.ctl.startChangeAccount()
                    }
                }

                CustomText { x: 16; text: Tr.t("how_much_withdraw"); weight: Font.Bold; color: Theme.darkText }
                Column {
                    x: 16
                    width: parent.width - 32
                    Choice {
                        objectName: "choiceAll"
                        label: page.texts.allLabel || ""
                        chosen: !page.custom
                        onPicked: page.ctl.changeWithdrawKind(page.kindAll)
                    }
                    Choice {
                        objectName: "choiceCustom"
                        label: Tr.t("custom_amount")
                        chosen: page.custom
                        onPicked: page.ctl.changeWithdrawKind(page.kindCustom)
                    }
                }

                // The amount area slides in from the right when the choice changes.
                Item {
                    id: amountArea
                    objectName: "customAmountArea"
                    x: 16
                    width: parent.width - 32
                    height: page.custom ? customColumn.implicitHeight : 0
                    clip: true
                    Column {
                        id: customColumn
                        x: 32
                        width: parent.width - 32
                        spacing: 8
                        opacity: page.custom ? 1 : 0
                        CustomText { text: Tr.t("input_amount_withdraw"); size: 13; color: Theme.darkText }
                        InputFieldCustom {
                            id: amountField
                            objectName: "customAmountField"
                            width: parent.width
                            leftPadding: 0; rightPadding: 0
                            hintText: ""
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            onChanged: (text) => {
                                const shaped = page.ctl.shapeWithdrawAmount(page.ctl.withdrawAmountController, text)
                                if (shaped !== text)
                                    amountField.text = shaped
                                page.ctl.setWithdrawAmountText(shaped)
                            }
                            Binding on text { value: page.ctl.withdrawAmountController }
                        }
                    }
                    states: State {
                        name: "custom"; when: page.custom
                        PropertyChanges { target: customColumn; x: 32 }
                    }
                    transitions: Transition {
                        to: "custom"
                        NumberAnimation { target: customColumn; property: "x"; from: amountArea.width; to: 32; duration: 500 }
                    }
                }

                Rectangle { width: parent.width; height: 8; color: Theme.canvas }

                Column {
                    objectName: "withdrawalDetail"
                    x: 16
                    width: parent.width - 32
                    spacing: 12
                    CustomText { text: Tr.t("withdrawal_detail"); weight: Font.Bold; color: Theme.darkText }
                    Detail { objectName: "feeRow"; label: Tr.t("service_fee"); value: page.texts.fee || "" }
                    Detail { objectName: "amountRow"; label: Tr.t("withdrawal_amount"); value: page.texts.amount || "" }
                    Detail { objectName: "receiveRow"; label: Tr.t("total_receive_amount"); value: page.texts.receive || ""; strong: true }
                }
            }
        }
    }

    BottomButton {
        id: buttons
        objectName: "withdrawalButtons"
        anchors.bottom: parent.bottom
        width: parent.width
        isLoading: page.busy
        saveEnabled: page.texts.canWithdraw === true
        saveText: Tr.t("withdraw")
        hasCancelAction: true
        // Cancel keeps the choice and the amount for the next visit.
        onCancel: if (!page.busy) Navigator.close()
        onSave: page.ctl.withdrawPayment()
    }
}
