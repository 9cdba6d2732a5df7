import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The form of the custom range pages: under "date", the from and to days side by side, read-only,
// each opening the date picker when tapped; an empty one says "field_required" while validating.
Item {
    id: form
    property string fromText: ""
    property string toText: ""
    property bool validating: false
    signal fromTapped()
    signal toTapped()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        CustomText { text: Tr.t("date"); size: 16; weight: Font.DemiBold; color: Theme.darkText }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Repeater {
                model: [
                    { "key": "from", "label": "from_date", "hint": "hint_from_date" },
                    { "key": "to", "label": "to_date", "hint": "hint_to_date" }
                ]
                delegate: ColumnLayout {
                    required property var modelData
                    readonly property string value: modelData.key === "from" ? form.fromText : form.toText
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 6
                    CustomText { text: Tr.t(modelData.label); size: 14; color: Theme.darkText }
                    InputFieldCustom {
                        objectName: modelData.key + "DateField"
                        Layout.fillWidth: true
                        readOnly: true
                        leftPadding: 0
                        rightPadding: 0
                        text: parent.value
                        hintText: Tr.t(modelData.hint)
                        errorText: form.validating && parent.value === "" ? Tr.t("field_required") : ""
                        suffixIcon: Component { Icon { name: "calendar"; color: Theme.darkText } }
                        onTapped: modelData.key === "from" ? form.fromTapped() : form.toTapped()
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
