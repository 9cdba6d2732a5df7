import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The payment-line dialog: adds a line of a type, or changes the line it is given, and writes it
// into the checkout only on Add (then closes). Closing it otherwise changes nothing.
Popup {
    id: dialog
    objectName: "modalMethods"
    property string type: ""
    // The line to change, a prefilled new line, or null.
    property var line: null
    readonly property var controller: Controllers.get("PaymentController")

    // The editor's state; it ends with the dialog.
    property var chosenMethod: null
    property string amountText: ""
    property string edcReferenceText: ""
    property string edcAmountText: ""
    property string edcReference: ""
    property real edcValue: 0
    property real otherValue: 0
    property real cashValue: 0
    property bool isOtherForm: false
    // What is still due as the editor last drew it (negative while short).
    property real deficient: controller ? controller.sumDeficient() : 0
    readonly property alias addButton: addButton
    readonly property Item form: formLoader.item

    function lineMap() { return line ? line : ({}) }
    function prefill() {
        const p = controller.prefill(type, lineMap())
        chosenMethod = p.chosenMethod ? p.chosenMethod : null
        edcReference = p.edcReference
        edcValue = p.edcValue
        otherValue = p.otherValue
        amountText = p.amountText
        edcAmountText = p.edcAmountText
        edcReferenceText = p.edcReferenceText
    }
    function handleAdd() {
        if (type === "cash") {
            controller.handleAddCashMethod(cashValue)
            dialog.close()
        } else if (type === "edc") {
            if (!form.validate() || !chosenMethod)
                return
            controller.handleAddEdcMethod(chosenMethod, edcReference, edcValue, lineMap())
            dialog.close()
        } else if (type === "other") {
            if (!isOtherForm) {
                isOtherForm = true
                return
            }
            if (!form.validate() || !chosenMethod)
                return
            controller.handleAddOtherMethod(chosenMethod, otherValue, lineMap())
            dialog.close()
        }
    }

    Component.onCompleted: prefill()
    Connections {
        target: dialog.controller
        function onPaymentSectionChanged() { dialog.deficient = dialog.controller.sumDeficient() }
        function onFocusChanged() {
            if (dialog.controller.focusedField === "editorNext")
                addButton.forceActiveFocus()
        }
    }
    onOpened: addButton.forceActiveFocus()
    onClosed: if (controller && controller.focusedField === "editorNext") controller.focusedField = ""

    parent: Overlay.overlay
    modal: true
    x: 0
    y: 0
    width: parent ? parent.width : 800
    height: parent ? parent.height : 600
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: Item {
        // A tap outside a field puts the on-screen keyboard away.
        MouseArea { anchors.fill: parent; onClicked: Qt.inputMethod.hide() }
        Rectangle {
            id: box
            objectName: "modalMethodsBox"
            anchors.centerIn: parent
            width: Math.min(800, parent.width - 60)
            height: Math.min(640, parent.height - 100, content.implicitHeight + 48)
            radius: 12
            color: "white"
            MouseArea { anchors.fill: parent; onClicked: Qt.inputMethod.hide() }
            Flickable {
                anchors.fill: parent
                anchors.margins: 24
                contentHeight: content.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: content
                    width: parent.width
                    spacing: 20
                    Item {
                        width: parent.width
                        height: Math.max(title.implicitHeight, 32)
                        CustomText {
                            id: title
                            objectName: "modalMethodsTitle"
                            anchors.verticalCenter: parent.verticalCenter
                            text: dialog.controller ? dialog.controller.handleTitle(dialog.type) : ""
                            size: 20
                            weight: Font.Bold
                        }
                        Icon {
                            objectName: "modalMethodsClose"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            name: "close"
                            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: dialog.close() }
                        }
                    }
                    Loader {
                        id: formLoader
                        width: parent.width
                        sourceComponent: dialog.type === "cash" ? cashForm
                                       : dialog.type === "edc" ? edcForm
                                       : dialog.type === "other" ? otherForm : null
                    }
                    Row {
                        anchors.right: parent.right
                        spacing: 12
                        ButtonCustom {
                            objectName: "modalMethodsCancel"
                            visible: Device.desktopSystem
                            minWidth: 120
                            outlined: true
                            textColor: Theme.primary
                            leftPadding: 0
                            rightPadding: 0
                            topPadding: 0
                            bottomPadding: 0
                            minHeight: 48
                            text: Tr.t("cancel")
                            onClicked: dialog.close()
                        }
                        ButtonCustom {
                            id: addButton
                            objectName: "modalMethodsAdd"
                            minWidth: 120
                            leftPadding: 0
                            rightPadding: 0
                            topPadding: 0
                            bottomPadding: 0
                            minHeight: 48
                            text: Tr.t("add")
                            onClicked: dialog.handleAdd()
                            onActiveFocusChanged: {
                                if (activeFocus && dialog.controller)
                                    dialog.controller.focusedField = "editorNext"
                            }
                            // Enter adds while the button is wholly shown, whatever holds the focus.
                            KeyBoardShortcuts {
                                objectName: "modalMethodsEnter"
                                anchors.fill: parent
                                keySet: [Qt.Key_Return]
                                onShortcut: dialog.handleAdd()
                            }
                            KeyBoardShortcuts {
                                anchors.fill: parent
                                keySet: [Qt.Key_Enter]
                                onShortcut: dialog.handleAdd()
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: cashForm
        CashOrCreditMethod {
            controller: dialog.controller
            amountText: dialog.amountText
            selectedAmount: dialog.cashValue
            onChangeAmount: (text) => {
                dialog.amountText = text
                dialog.cashValue = text === "" ? 0 : dialog.controller.amountOf(text)
            }
            onSelectAmount: (amount) => { dialog.cashValue = amount }
            onClear: {
                if (dialog.amountText !== "")
                    dialog.cashValue = 0
                dialog.amountText = ""
            }
        }
    }
    Component {
        id: edcForm
        EdcMethod {
            controller: dialog.controller
            referenceText: dialog.edcReferenceText
            amountText: dialog.edcAmountText
            chosenMethod: dialog.chosenMethod
            deficient: dialog.deficient
            onSelectMethod: (method) => { dialog.chosenMethod = method }
            onChangeField: (key, text) => {
                if (key === "amount")
                    dialog.edcValue = dialog.controller.amountOf(text)
                else
                    dialog.edcReference = text
            }
        }
    }
    Component {
        id: otherForm
        OtherMethod {
            controller: dialog.controller
            isForm: dialog.isOtherForm
            deficient: dialog.deficient
            amountText: dialog.amountText
            chosenMethod: dialog.chosenMethod
            onSelectMethod: (method) => { dialog.chosenMethod = method }
            onChangeAmount: (text) => {
                dialog.amountText = text
                dialog.otherValue = dialog.controller.amountOf(text)
            }
        }
    }
}
