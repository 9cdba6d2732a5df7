import QtQuick
import NeltoPos.Ui

// The card-terminal form: the terminal's tiles, then the reference and the amount (capped at
// what is still due). The editor holds the values; the form reports each change.
Column {
    id: form
    objectName: "edcForm"
    property var controller
    property string referenceText
    property string amountText
    property var chosenMethod: null
    // What is still due when the editor last drew (negative while short).
    property real deficient: 0
    signal selectMethod(var method)
    signal changeField(string key, string text)

    readonly property var methods: controller ? controller.typeMethods : []
    readonly property alias referenceField: referenceField
    readonly property alias amountField: amountField
    spacing: 12

    // Both fields are required; each failing one shows its message.
    function validate() {
        const a = referenceField.validate()
        const b = amountField.validate()
        return a && b
    }
    function pickAt(index) {
        if (index >= 0 && index < methods.length)
            selectMethod(methods[index])
    }
    function tileText(method) {
        const account = method.bank_account
        return account && account.bank ? (account.bank.code || "") : ""
    }
    function trackFocus(field, handle) {
        if (!controller)
            return
        if (field.field.activeFocus)
            controller.focusedField = handle
        else if (controller.focusedField === handle)
            controller.focusedField = ""
    }
    readonly property var required: (text) => text === "" ? Tr.t("field_required") : ""

    Timer {
        interval: 800
        running: Device.desktopSystem
        onTriggered: if (form.visible) referenceField.forceActiveFocus()
    }
    Component.onDestruction: {
        if (controller && (controller.focusedField === "edcReference" || controller.focusedField === "edcAmount"))
            controller.focusedField = ""
    }

    CustomText { text: Tr.t("select"); weight: Font.Bold }
    Flow {
        objectName: "edcTiles"
        width: parent.width
        spacing: 16
        Repeater {
            model: form.methods
            delegate: Rectangle {
                required property var modelData
                readonly property bool marked: form.chosenMethod !== null && form.chosenMethod !== undefined
                                               && form.chosenMethod.id === modelData.id
                objectName: "edcTile " + (modelData.id || "")
                width: tileRow.implicitWidth + 32
                height: 48
                radius: 6
                color: marked ? "#EBF5FB" : "white"
                border.color: marked ? "#EBF5FB" : "#C9CED7"
                Row {
                    id: tileRow
                    anchors.centerIn: parent
                    spacing: 8
                    Image {
                        visible: (parent.parent.modelData.image_url || "") !== ""
                        width: 48
                        height: 16
                        fillMode: Image.PreserveAspectFit
                        source: parent.parent.modelData.image_url || ""
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    CustomText {
                        objectName: "edcTileCode"
                        visible: (parent.parent.modelData.image_url || "") === ""
                        text: form.tileText(parent.parent.modelData)
                        weight: Font.Bold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    CustomText {
                        objectName: "edcTileAccount"
                        visible: !!parent.parent.modelData.bank_account
                        text: parent.parent.modelData.bank_account ? (parent.parent.modelData.bank_account.name || "") : ""
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: form.selectMethod(parent.modelData) }
            }
        }
    }
    CustomText { text: Tr.t("input_edc"); weight: Font.DemiBold }
    InputFieldCustom {
        id: referenceField
        objectName: "edcReferenceField"
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        text: form.referenceText
        inputMethodHints: Qt.ImhDigitsOnly
        validator: form.required
        onChanged: (t) => form.changeField("number", t)
        onSubmitted: amountField.forceActiveFocus()
        Connections {
            target: referenceField.field
            function onActiveFocusChanged() { form.trackFocus(referenceField, "edcReference") }
        }
    }
    CustomText { text: Tr.t("input_amount"); weight: Font.DemiBold }
    InputFieldCustom {
        id: amountField
        objectName: "edcAmountField"
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        text: form.amountText
        inputMethodHints: Qt.ImhDigitsOnly
        validator: form.required
        inputFormatter: (oldText, newText) => form.controller.capAmount(oldText, newText, form.deficient)
        onChanged: (t) => form.changeField("amount", t)
        onSubmitted: if (form.controller) form.controller.focusedField = "editorNext"
        Connections {
            target: amountField.field
            function onActiveFocusChanged() { form.trackFocus(amountField, "edcAmount") }
        }
    }
    Connections {
        target: form.controller
        function onFocusChanged() {
            const f = form.controller.focusedField
            if (f !== "edcReference" && referenceField.field.activeFocus)
                referenceField.field.focus = false
            if (f !== "edcAmount" && amountField.field.activeFocus)
                amountField.field.focus = false
        }
    }
    // The arrows choose the next or previous terminal while the form is wholly shown, whatever
    // field has the caret.
    KeyBoardShortcuts {
        objectName: "edcRight"
        width: parent.width
        height: 1
        keySet: [Qt.Key_Right]
        onShortcut: {
            if (form.methods.length === 0)
                return
            form.controller.highlightNextItemEdc(form.methods.length)
            form.pickAt(form.controller.highlightedEdc)
        }
    }
    KeyBoardShortcuts {
        objectName: "edcLeft"
        width: parent.width
        height: 1
        keySet: [Qt.Key_Left]
        onShortcut: {
            if (form.methods.length === 0)
                return
            form.controller.highlightPreviousItemEdc()
            form.pickAt(form.controller.highlightedEdc)
        }
    }
}
