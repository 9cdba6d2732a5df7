import QtQuick
import NeltoPos.Ui

// A field of the promotion form: shows `value` (the controller's text) and hands each edit on
// through changed(); its message is the controller's check result under `errorKey`, or, once
// `validateOnEdit` is set and the field was edited, "field_required" while it is empty.
InputFieldCustom {
    id: input
    property string value: ""
    property var form: null
    property string errorKey: ""
    property bool validateOnEdit: false
    property bool touched: false
    readonly property string checkError: form && errorKey !== "" && form.fieldErrors ? (form.fieldErrors[errorKey] || "") : ""

    leftPadding: 0
    rightPadding: 0
    hintFontSize: 14
    // Room for a message of two lines under a narrow field.
    maxHeight: 130
    errorText: checkError !== "" ? checkError : (validateOnEdit && touched && text === "" ? Tr.t("field_required") : "")
    onChanged: touched = true

    Binding on text { value: input.value }
}
