import QtQuick
import NeltoPos.Ui

// The embedded payment-line editor of the checkout panel (cash): every typed amount and every
// quick-cash choice is written into the checkout at once; clearing the field writes nothing.
Item {
    id: editor
    objectName: "modalMethodsNew"
    property string type: "cash"
    readonly property var controller: Controllers.get("PaymentController")

    property var chosenMethod: null
    property string amountText: ""
    property string edcReferenceText: ""
    property string edcAmountText: ""
    property string edcReference: ""
    property real edcValue: 0
    property real otherValue: 0
    property real cashValue: 0
    property bool isOtherForm: false
    property real deficient: controller ? controller.sumDeficient() : 0
    readonly property Item form: formLoader.item

    // Only cash is written here; the other types are shown but never written by this editor.
    function handleAdd() {
        if (type === "cash")
            controller.handleAddCashMethod(cashValue)
    }

    Connections {
        target: editor.controller
        function onPaymentSectionChanged() { editor.deficient = editor.controller.sumDeficient() }
    }

    implicitWidth: 360
    implicitHeight: box.height + (cancel.visible ? cancel.height + 12 : 0)

    Rectangle {
        id: box
        width: parent.width
        height: formLoader.height + 32
        radius: 12
        color: "white"
        border.color: Theme.divider
        Loader {
            id: formLoader
            x: 16
            y: 16
            width: parent.width - 32
            sourceComponent: editor.type === "cash" ? cashForm
                           : editor.type === "edc" ? edcForm
                           : editor.type === "other" ? otherForm : null
        }
    }
    ButtonCustom {
        id: cancel
        objectName: "modalMethodsNewCancel"
        visible: Device.desktopSystem
        anchors.right: parent.right
        anchors.top: box.bottom
        anchors.topMargin: 12
        minWidth: 120
        minHeight: 44
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        outlined: true
        textColor: Theme.primary
        text: Tr.t("cancel")
        onClicked: Navigator.close()
    }

    Component {
        id: cashForm
        CashOrCreditMethodNew {
            controller: editor.controller
            amountText: editor.amountText
            selectedAmount: editor.cashValue
            onChangeAmount: (text) => {
                editor.amountText = text
                editor.cashValue = text === "" ? 0 : editor.controller.amountOf(text)
                editor.handleAdd()
            }
            onSelectAmount: (amount) => {
                editor.cashValue = amount
                editor.handleAdd()
            }
            onClear: {
                if (editor.amountText !== "")
                    editor.cashValue = 0
                editor.amountText = ""
            }
        }
    }
    Component {
        id: edcForm
        EdcMethod {
            controller: editor.controller
            referenceText: editor.edcReferenceText
            amountText: editor.edcAmountText
            chosenMethod: editor.chosenMethod
            deficient: editor.deficient
            onSelectMethod: (method) => { editor.chosenMethod = method }
            onChangeField: (key, text) => {
                if (key === "amount")
                    editor.edcValue = editor.controller.amountOf(text)
                else
                    editor.edcReference = text
            }
        }
    }
    Component {
        id: otherForm
        OtherMethod {
            controller: editor.controller
            isForm: editor.isOtherForm
            deficient: editor.deficient
            amountText: editor.amountText
            chosenMethod: editor.chosenMethod
            onSelectMethod: (method) => { editor.chosenMethod = method }
            onChangeAmount: (text) => {
                editor.amountText = text
                editor.otherValue = editor.controller.amountOf(text)
            }
        }
    }
}
