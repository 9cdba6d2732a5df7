import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/variant_create": the variant type form, creating or editing (the controller holds the mode,
// the name and the option rows). Back, the back arrow and cancel all leave through the
// controller's onBack, which empties the form; nothing is asked first.
Item {
    id: page
    objectName: "variantFormPage"
    readonly property var ctl: Controllers.get("VariantController")
    // The controller is gone a moment before the page when its route closes.
    readonly property bool saving: !!ctl && ctl.isSaving
    readonly property int rowCount: ctl ? ctl.optionNames.length : 0
    readonly property alias nameField: nameField
    readonly property alias rows: rows

    implicitWidth: 1280
    implicitHeight: 800

    function required(text) { return text.trim() === "" ? Tr.t("field_required") : "" }

    // Shows the errors of every field; true when none is empty.
    function validateAll() {
        let valid = nameField.validate()
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row)
                valid = row.field.validate() && valid
        }
        return valid
    }
    function add() {
        validateAll()
        ctl.onAdd()
    }
    function save() {
        if (saving)
            return
        validateAll()
        ctl.startSave()
    }
    // Leaves once: a save under way closes the form itself when it ends.
    function leave() {
        if (!saving)
            ctl.onBack()
    }

    Keys.onBackPressed: (event) => { event.accepted = true; page.leave() }

    // The name takes the focus once the page has slid in.
    Timer { interval: 500; running: true; onTriggered: nameField.forceActiveFocus() }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            AppBarModule {
                Layout.fillWidth: true
                z: 1
                title: (page.ctl && page.ctl.isEdit ? Tr.t("edit") : Tr.t("add")) + " " + Tr.t("variant")
                onBackPressed: page.leave()
            }
            Flickable {
                id: flick
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentHeight: form.implicitHeight + 40
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: form
                    objectName: "variantForm"
                    width: Math.min(768, flick.width - 40)
                    x: (flick.width - width) / 2
                    y: 20
                    spacing: 0
                    CustomText {
                        text: Tr.t("variant") + " " + Tr.t("name")
                        size: 14
                        color: Theme.secondaryText
                        weight: Font.DemiBold
                    }
                    Item { width: 1; height: 8 }
                    InputFieldCustom {
                        id: nameField
                        objectName: "variantNameField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: Tr.t("hint_variant_name")
                        capitalizeWords: true
                        maxLength: 500
                        validator: page.required
                        text: page.ctl ? page.ctl.typeName : ""
                        onChanged: (t) => {
                            page.ctl.typeName = t
                            if (page.ctl.autovalidate)
                                validate()
                        }
                    }
                    Item { width: 1; height: 24 }
                    CustomText {
                        text: Tr.t("variant_option")
                        size: 16
                        weight: Font.Bold
                        color: Theme.darkText
                    }
                    Item { width: 1; height: 10 }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    Repeater {
                        id: rows
                        model: page.rowCount
                        delegate: Rectangle {
                            id: row
                            required property int index
                            readonly property alias field: optionField
                            // The controller's text of this row; a removed row above moves it here.
                            readonly property string held: page.ctl ? page.ctl.optionNames[index] || "" : ""
                            onHeldChanged: if (optionField.text !== held) optionField.text = held
                            objectName: "optionRow" + index
                            width: form.width
                            height: optionField.implicitHeight + 20
                            color: index % 2 === 0 ? "white" : Theme.canvas
                            InputFieldCustom {
                                id: optionField
                                objectName: "optionField"
                                anchors.left: parent.left
                                anchors.leftMargin: 12
                                anchors.right: remove.visible ? remove.left : parent.right
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                leftPadding: 0
                                rightPadding: 0
                                hintText: Tr.t("hint_variant_type")
                                capitalizeWords: true
                                maxLength: 500
                                validator: page.required
                                text: row.held
                                onChanged: (t) => {
                                    page.ctl.changeNameVariant(t, row.index)
                                    if (page.ctl.autovalidate)
                                        validate()
                                }
                            }
                            Item {
                                id: remove
                                objectName: "optionRemove"
                                visible: row.index > 0
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 48
                                height: 48
                                Icon { anchors.centerIn: parent; name: "close"; color: Theme.danger; size: 20 }
                                MouseArea { anchors.fill: parent; onClicked: page.ctl.deleteField(row.index) }
                            }
                        }
                    }
                    Item { width: 1; height: 12 }
                    TextButton {
                        objectName: "addOptionButton"
                        text: Tr.t("add") + " " + Tr.t("variant_type")
                        onClicked: page.add()
                    }
                }
            }
            BottomButton {
                objectName: "variantFormButtons"
                Layout.fillWidth: true
                isLoading: page.saving
                hasCancelAction: true
                onSave: page.save()
                onCancel: page.leave()
            }
        }
    }
}
