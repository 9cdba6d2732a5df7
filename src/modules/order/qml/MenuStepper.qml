import QtQuick
import NeltoPos.Ui

// The product menu's quantity stepper: minus, the typed quantity, plus. A locked line ignores the
// buttons (plus drawn grey) and its field is disabled.
Row {
    id: stepper
    property string text: ""
    property bool locked: false
    property real buttonSize: 40
    property real fieldWidth: 64
    property real fieldHeight: 40
    signal minus()
    signal plus()
    signal edited(string text)
    signal tapped()
    spacing: 6

    // Sets the field's text without reporting it as typed.
    function show(value) {
        if (field.text !== value)
            field.text = value
    }

    MenuStepButton {
        objectName: "menuMinus"
        size: stepper.buttonSize
        minusSign: true
        active: !stepper.locked
        onClicked: if (!stepper.locked) stepper.minus()
    }
    InputFieldCustom {
        id: field
        objectName: "menuQuantity"
        width: stepper.fieldWidth
        height: stepper.fieldHeight
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 0
        rightPadding: 0
        maxHeight: stepper.fieldHeight
        contentPadding: Math.max(4, (stepper.fieldHeight - fontSize * 1.4) / 2)
        textAlign: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        enabled: !stepper.locked
        readOnly: stepper.locked
        text: stepper.text
        onChanged: (t) => stepper.edited(t)
        onTapped: stepper.tapped()
    }
    MenuStepButton {
        objectName: "menuPlus"
        size: stepper.buttonSize
        active: !stepper.locked
        onClicked: if (!stepper.locked) stepper.plus()
    }
}
