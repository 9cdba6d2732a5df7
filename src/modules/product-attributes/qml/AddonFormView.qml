import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/addon_create": a new add-on group, or the group the options sheet put into the form, with one
// line per option. The registered AddonController holds what is typed and closes the form once
// the server took the save; a failed save leaves everything as typed.
Item {
    id: page
    objectName: "addonFormPage"
    focus: true
    implicitWidth: 390
    implicitHeight: 844
    readonly property var controller: Controllers.get("AddonController")
    // After a refused save every change is checked again.
    property bool checkOnChange: false
    readonly property bool checking: checkOnChange || (!!controller && controller.validateOnChange)
    readonly property alias nameField: groupName

    function required(text) { return text.trim() === "" ? Tr.t("field_required") : "" }

    // The group name and every option name; each shows its own error.
    function validateAll() {
        let valid = groupName.validate()
        for (let i = 0; i < rows.count; ++i) {
            const line = rows.itemAt(i)
            if (line && !line.nameInput.validate())
                valid = false
        }
        return valid
    }
    function addRow() {
        validateAll()
        if (!controller.addAddonType())
            checkOnChange = true
    }
    function handleSubmit() {
        if (controller.isSaving)
            return
        if (!validateAll()) {
            checkOnChange = true
            return
        }
        controller.groupName = groupName.text
        controller.startSave()
    }

    Keys.onBackPressed: (event) => { event.accepted = true; page.controller.handleBack() }
    Keys.onEscapePressed: if (Device.desktopSystem) page.controller.handleBack()

    Timer {
        objectName: "focusLater"
        interval: 800
        running: true
        onTriggered: groupName.forceActiveFocus()
    }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                objectName: "addonFormAppBar"
                Layout.fillWidth: true
                z: 1
                title: Tr.t(page.controller && page.controller.isEdit ? "edit" : "add") + " " + Tr.t("add_on")
                onBackPressed: page.controller.handleBack()
            }

            ContainerWidgetScroll {
                Layout.fillWidth: true
                Layout.fillHeight: true
                maxWidth: 768

                Column {
                    width: parent.width
                    topPadding: 8
                    spacing: 10

                    CustomText {
                        text: Tr.t("add_on_name")
                        color: Theme.darkText
                        size: 16
                        weight: Font.DemiBold
                    }
                    InputFieldCustom {
                        id: groupName
                        objectName: "groupNameField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: Tr.t("hint_add_on_name")
                        capitalizeWords: true
                        validator: page.required
                        Component.onCompleted: text = page.controller.groupName
                        onChanged: (t) => {
                            page.controller.groupName = t
                            if (page.checking)
                                validate()
                        }
                    }
                    CustomText {
                        topPadding: 10
                        text: "List Pilihan Addon"
                        color: Theme.darkText
                        size: 16
                        weight: Font.Bold
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }

                    Column {
                        width: parent.width
                        Repeater {
                            id: rows
                            // Built again only when a line comes or goes, so typing keeps the focus.
                            model: page.controller ? page.controller.rowCount : 0
                            delegate: Rectangle {
                                id: line
                                required property int index
                                readonly property alias nameInput: optionName
                                readonly property alias priceInput: optionPrice
                                objectName: "optionLine" + index
                                width: parent ? parent.width : 0
                                height: lineRow.implicitHeight + 16
                                color: index % 2 === 0 ? "white" : Theme.canvas
                                RowLayout {
                                    id: lineRow
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.margins: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8
                                    InputFieldCustom {
                                        id: optionName
                                        objectName: "optionName"
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 3
                                        Layout.alignment: Qt.AlignTop
                                        leftPadding: 0
                                        rightPadding: 0
                                        hintText: Tr.t("hint_variant_type")
                                        capitalizeWords: true
                                        validator: page.required
                                        Component.onCompleted: text = page.controller.rowName(line.index)
                                        onChanged: (t) => {
                                            page.controller.changeNameAddon(t, line.index)
                                            if (page.checking)
                                                validate()
                                        }
                                    }
                                    InputFieldCustom {
                                        id: optionPrice
                                        objectName: "optionPrice"
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 2
                                        Layout.alignment: Qt.AlignTop
                                        leftPadding: 0
                                        rightPadding: 0
                                        hintText: KitRules.symbol + " 0"
                                        textAlign: TextInput.AlignRight
                                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                                        inputFormatter: (oldText, newText) => page.controller.editPrice(oldText, newText)
                                        Component.onCompleted: text = page.controller.rowPrice(line.index)
                                        onChanged: (t) => page.controller.changeAmountAddon(t, line.index)
                                    }
                                    Item {
                                        Layout.preferredWidth: 32
                                        Layout.preferredHeight: 48
                                        Layout.alignment: Qt.AlignTop
                                        Icon {
                                            objectName: "removeLine"
                                            visible: line.index > 0
                                            anchors.centerIn: parent
                                            name: "close"
                                            color: Theme.hint
                                            MouseArea {
                                                anchors.fill: parent
                                                anchors.margins: -8
                                                onClicked: page.controller.deleteField(line.index)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    ButtonCustom {
                        objectName: "addLineButton"
                        width: parent.width
                        text: Tr.t("add") + " " + Tr.t("addon_type")
                        hasBackgroundColor: false
                        outlined: true
                        textColor: Theme.primary
                        onClicked: page.addRow()
                    }
                }
            }

            BottomButton {
                objectName: "addonFormBottomBar"
                Layout.fillWidth: true
                isLoading: page.controller ? page.controller.isSaving : false
                hasCancelAction: true
                onCancel: page.controller.handleBack()
                onSave: page.handleSubmit()
            }
        }
    }
}
