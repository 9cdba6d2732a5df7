import QtQuick
import NeltoPos.Ui

// The other-method form: first the methods to choose from, then the chosen method's picture
// (such as a static QR code) and the amount (capped at what is still due).
Column {
    id: form
    objectName: "otherForm"
    property var controller
    property bool isForm: false
    property real deficient: 0
    property string amountText
    property var chosenMethod: null
    signal selectMethod(var method)
    signal changeAmount(string text)

    readonly property var methods: controller ? controller.typeMethods : []
    readonly property alias amountField: amountField
    spacing: 12

    function validate() { return !isForm || amountField.validate() }

    CustomText { visible: !form.isForm; text: Tr.t("select"); weight: Font.Bold }
    Grid {
        objectName: "otherTiles"
        visible: !form.isForm
        width: parent.width
        columns: 2
        spacing: 16
        Repeater {
            model: form.methods
            delegate: Rectangle {
                required property var modelData
                readonly property bool marked: form.chosenMethod !== null && form.chosenMethod !== undefined
                                               && form.chosenMethod.id === modelData.id
                objectName: "otherTile " + (modelData.id || "")
                width: (form.width - 16) / 2
                height: width / 6
                radius: 6
                color: marked ? "#EBF5FB" : "white"
                border.color: marked ? "#EBF5FB" : "#C9CED7"
                CustomText {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    textAlign: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: parent.modelData.name || ""
                    weight: Font.DemiBold
                }
                MouseArea { anchors.fill: parent; onClicked: form.selectMethod(parent.modelData) }
            }
        }
    }
    Rectangle {
        objectName: "otherPicture"
        visible: form.isForm && form.chosenMethod !== null && form.chosenMethod !== undefined
        anchors.horizontalCenter: parent.horizontalCenter
        width: 328
        height: 303
        radius: 12
        color: "#EBF5FB"
        Image {
            anchors.fill: parent
            anchors.margins: 12
            fillMode: Image.PreserveAspectFit
            source: form.chosenMethod ? (form.chosenMethod.image_url || "") : ""
        }
    }
    CustomText {
        visible: form.isForm
        width: parent.width
        textAlign: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: Tr.t("qr_code_instruction")
    }
    CustomText { visible: form.isForm; text: Tr.t("input_amount"); weight: Font.DemiBold }
    InputFieldCustom {
        id: amountField
        objectName: "otherAmountField"
        visible: form.isForm
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        fontSize: 24
        textAlign: TextInput.AlignHCenter
        text: form.amountText
        inputMethodHints: Qt.ImhDigitsOnly
        validator: (text) => text === "" ? Tr.t("field_required") : ""
        inputFormatter: (oldText, newText) => form.controller.capAmount(oldText, newText, form.deficient)
        onChanged: (t) => form.changeAmount(t)
    }
}
