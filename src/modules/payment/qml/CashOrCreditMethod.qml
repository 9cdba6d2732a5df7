import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The cash form: the amount handed over (typed, no cap) or a quick-cash amount. The editor holds
// the values; the form reports each change. The dialog's form has a heading and taller buttons.
Column {
    id: form
    objectName: "cashForm"
    property var controller
    property string amountText
    property real selectedAmount: 0
    // The embedded editor's form: no heading, a taller field, a gap before the quick-cash row.
    property bool embedded: false
    signal changeAmount(string text)
    signal selectAmount(real amount)
    signal clear()

    readonly property var amounts: controller ? controller.quickCashAmounts : []
    readonly property alias field: amountField
    spacing: 8

    function money(amount) { return KitRules.money(amount, KitRules.symbol, KitRules.digits) }
    function pickAt(index) {
        if (index >= 0 && index < amounts.length)
            selectAmount(Number(amounts[index]))
    }

    // The amount field takes the focus a moment after the form shows, on desktop systems only.
    Timer {
        interval: 800
        running: Device.desktopSystem
        onTriggered: if (form.visible) amountField.forceActiveFocus()
    }
    Component.onDestruction: if (controller && controller.focusedField === "cashAmount") controller.focusedField = ""

    CustomText {
        objectName: "cashHeading"
        visible: !form.embedded
        text: Tr.t("total_pay")
        weight: Font.Bold
    }
    InputFieldCustom {
        id: amountField
        objectName: "cashAmountField"
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        fontSize: form.embedded ? 20 : 16
        contentPadding: form.embedded ? 18 : 16
        text: form.amountText
        hintText: Tr.t("amount_paid")
        inputMethodHints: Qt.ImhDigitsOnly
        inputFormatter: (oldText, newText) => form.controller.formatAmount(oldText, newText)
        onChanged: (t) => form.changeAmount(t)
        onSubmitted: if (form.controller) form.controller.focusedField = "editorNext"
        suffixIcon: Component {
            Icon {
                objectName: "cashClear"
                name: "close"
                size: 20
                color: Theme.subtle
                MouseArea {
                    anchors.fill: parent
                    onClicked: { amountField.text = ""; form.clear() }
                }
            }
        }
        Connections {
            target: amountField.field
            function onActiveFocusChanged() {
                if (!form.controller)
                    return
                if (amountField.field.activeFocus)
                    form.controller.focusedField = "cashAmount"
                else if (form.controller.focusedField === "cashAmount")
                    form.controller.focusedField = ""
            }
        }
        Connections {
            target: form.controller
            function onFocusChanged() {
                if (form.controller.focusedField !== "cashAmount" && amountField.field.activeFocus)
                    amountField.field.focus = false
            }
        }
    }
    Item { width: 1; height: form.embedded ? 2 : 0 }
    Item {
        id: quickRow
        objectName: "quickCashRow"
        visible: form.amountText === "" && form.amounts.length > 0
        width: parent.width
        height: visible ? buttons.height : 0
        Flickable {
            anchors.fill: parent
            contentWidth: buttons.width
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            Row {
                id: buttons
                spacing: 8
                Repeater {
                    model: form.amounts
                    delegate: Rectangle {
                        required property var modelData
                        readonly property bool marked: Number(modelData) === form.selectedAmount
                        objectName: "quickCash " + Number(modelData)
                        width: Math.max(form.embedded ? 0 : 120, label.implicitWidth + 32)
                        height: form.embedded ? label.implicitHeight + 20 : Math.max(55, label.implicitHeight + 20)
                        radius: 6
                        color: marked ? "#EBF5FB" : "white"
                        border.color: marked ? "#EBF5FB" : "#D1D8E0"
                        CustomText {
                            id: label
                            anchors.centerIn: parent
                            text: form.money(Number(parent.modelData))
                            color: parent.marked ? Theme.primary : Theme.darkText
                            weight: Font.DemiBold
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                Qt.inputMethod.hide()
                                form.selectAmount(Number(parent.modelData))
                            }
                        }
                    }
                }
            }
        }
        // The arrows walk the quick-cash amounts while the row is wholly shown.
        KeyBoardShortcuts {
            objectName: "quickCashRight"
            anchors.fill: parent
            keySet: [Qt.Key_Right]
            onShortcut: {
                if (form.amounts.length === 0)
                    return
                form.controller.highlightNextItemCash(form.amounts.length)
                form.pickAt(form.controller.highlightedQuickCash)
            }
        }
        KeyBoardShortcuts {
            objectName: "quickCashLeft"
            anchors.fill: parent
            keySet: [Qt.Key_Left]
            onShortcut: {
                if (form.amounts.length === 0)
                    return
                form.controller.highlightPreviousItemCash()
                form.pickAt(form.controller.highlightedQuickCash)
            }
        }
    }
}
