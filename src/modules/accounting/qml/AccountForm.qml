import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Accounting

// The account form of the create and edit screens: the sub-classification (chosen in a sheet),
// the name and the active switch, then cancel and save. The chosen sub-classification and the
// switch live in the shared AccountsController; the page says what a valid save does.
Item {
    id: root
    property string title
    property alias nameText: nameField.text
    property real topSpace: 24
    readonly property var ctl: AccountScreens.accounts()
    readonly property alias nameInput: nameField
    readonly property alias typeInput: typeField

    // The form passed its checks: the page saves.
    signal submitted(string name)

    function required(t) { return (t || "") === "" ? Tr.t("field_required") : "" }
    function submit() {
        if (ctl.isSaving)
            return
        let ok = typeField.validate()
        ok = nameField.validate() && ok
        if (ok)
            submitted(nameField.text)
    }
    function cancel() {
        if (!ctl.isSaving)
            Navigator.close()
    }

    Keys.onBackPressed: (event) => { event.accepted = true; root.cancel() }
    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                objectName: "accountFormBar"
                Layout.fillWidth: true
                z: 1
                title: root.title
                onBackPressed: root.cancel()
            }

            ContainerWidgetScroll {
                Layout.fillWidth: true
                Layout.fillHeight: true
                maxWidth: 640
                Column {
                    width: parent.width
                    topPadding: root.topSpace
                    spacing: 14

                    InputFieldCustom {
                        id: typeField
                        objectName: "typeField"
                        width: parent.width
                        hintText: Tr.t("type")
                        readOnly: true
                        maxLength: 500
                        text: root.ctl.selectedSubClassification.name || ""
                        validator: (t) => root.required(t)
                        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText; size: 20 } }
                        onTapped: root.ctl.openSubClassificationSheet()
                    }
                    InputFieldCustom {
                        id: nameField
                        objectName: "nameField"
                        width: parent.width
                        hintText: Tr.t("name")
                        maxLength: 500
                        validator: (t) => root.required(t)
                    }
                    Item {
                        width: parent.width
                        height: 48
                        Row {
                            x: 30
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Switch {
                                objectName: "activeSwitch"
                                anchors.verticalCenter: parent.verticalCenter
                                focusPolicy: Qt.NoFocus
                                checked: root.ctl.isActive
                                onToggled: root.ctl.switchConditionIsActive(!root.ctl.isActive)
                            }
                            CustomText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: Tr.t("is_active")
                                color: Theme.darkText
                                size: 16
                            }
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 75
                color: Theme.card
                Rectangle { width: parent.width; height: 1; color: Theme.lightGrey }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 12
                    ButtonCustom {
                        objectName: "cancelButton"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 48
                        leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                        outlined: true
                        textColor: Theme.primary
                        text: Tr.t("cancel")
                        onClicked: root.cancel()
                    }
                    ButtonCustom {
                        objectName: "saveButton"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 48
                        leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                        isLoading: root.ctl.isSaving
                        text: Tr.t("save")
                        onClicked: root.submit()
                    }
                }
            }
        }
    }
}
