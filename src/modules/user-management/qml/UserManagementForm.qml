import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.UserRole
import NeltoPos.Outlet
import "userrules.js" as Rules

// The user form of the invitation and change pages: name, e-mail, role and outlets picked in a
// sliding panel, the active switch, cancel and save. What it holds lives in the controllers:
// name, e-mail, role and switch in the UserManagementController, the chosen outlets in the
// OutletsController; save hands the outlets over and runs the controller's save.
Item {
    id: root
    property string title
    readonly property var controller: Controllers.get("UserManagementController")
    readonly property var roles: Controllers.get("UserRoleController")
    readonly property var outlets: Controllers.get("OutletsController")
    readonly property alias panel: panelHost

    // The page is left (cancel or back); the page tidies the outlet choice and closes.
    signal leave()
    // The save was accepted; the page tidies the outlet choice (the controller closes it).
    signal saved()

    Connections {
        target: root.controller
        function onSaved() { root.saved() }
    }

    function refuse() { Snackbar.warning(Tr.t("dont_have_permission")) }

    function chooseRole(role) {
        controller.setSelectedRole(role)
        panelHost.close()
    }

    // Every field is checked (each shows its own fault); true when all pass.
    function validate() {
        let ok = nameField.validate()
        ok = emailField.validate() && ok
        ok = (roleGate.item ? roleGate.item.validate() : false) && ok
        ok = (outletGate.item ? outletGate.item.validate() : false) && ok
        return ok
    }

    function submit() {
        if (controller.isSaving)
            return
        console.debug((controller.isEdit ? "SUBMIT === " : "HELLO === ") + JSON.stringify(outlets.chosenOutlets))
        if (!validate())
            return
        controller.setRestrictedDepartments(outlets.chosenOutlets)
        console.debug("HELLO2 === " + JSON.stringify(outlets.chosenOutlets.map(o => ({ id: o.id }))))
        controller.save()
    }

    function cancel() {
        if (!controller.isSaving)
            leave()
    }

    Keys.onBackPressed: (event) => {
        event.accepted = true
        if (!panelHost.handleBack())
            root.cancel()
    }

    Rectangle { anchors.fill: parent; color: "white" }

    Binding { target: nameField; property: "text"; value: root.controller.name }
    Binding { target: emailField; property: "text"; value: root.controller.email }

    component PickerField: InputFieldCustom {
        readOnly: true
        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText; size: 20 } }
    }

    ContainerPanel {
        id: panelHost
        anchors.fill: parent
        panelState: Controllers.get("PanelGlobalController")
        panels: [
            WidgetPanels {
                panelKey: "userRole"
                title: Tr.t("select") + " " + Tr.t("role")
                view: Component {
                    UserRoleListBuilder {
                        controller: root.roles
                        onPressItem: (role) => root.chooseRole(role)
                        onSearchFocus: panelHost.openPanel("userRole")
                    }
                }
            },
            WidgetPanels {
                panelKey: "outlet"
                title: Tr.t("select") + " " + Tr.t("outlet")
                view: Component {
                    OutletsListBuilder {
                        controller: root.outlets
                        onPressItem: (outlet) => root.outlets.selectOutletById(outlet.id)
                        onSearchFocus: panelHost.openPanel("outlet")
                    }
                }
            }
        ]

        UnfocusWidget {
            anchors.fill: parent
            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                AppBarModule {
                    Layout.fillWidth: true
                    z: 1
                    title: root.title
                    centerTitle: true
                    onBackPressed: root.cancel()
                }

                ContainerWidgetScroll {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    maxWidth: 640

                    Column {
                        width: parent.width
                        topPadding: 24
                        spacing: 14

                        InputFieldCustom {
                            id: nameField
                            objectName: "nameField"
                            width: parent.width
                            hintText: Tr.t("name")
                            capitalizeWords: true
                            maxLength: 500
                            validator: (t) => { const k = Rules.required(t); return k ? Tr.t(k) : "" }
                            onChanged: (t) => root.controller.name = t
                        }
                        InputFieldCustom {
                            id: emailField
                            objectName: "emailField"
                            width: parent.width
                            hintText: Tr.t("email")
                            maxLength: 500
                            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                            validator: (t) => { const k = Rules.email(t); return k ? Tr.t(k) : "" }
                            onChanged: (t) => root.controller.email = t
                        }
                        UserManagementAuthorization {
                            id: roleGate
                            width: parent.width
                            aclKey: "settings.users.roles.list"
                            builder: Component {
                                PickerField {
                                    objectName: "roleField"
                                    hintText: Tr.t("select") + " " + Tr.t("role")
                                    text: root.controller.roleName
                                    validator: (t) => { const k = Rules.required(t); return k ? Tr.t(k) : "" }
                                    onTapped: granted ? panelHost.openPanel("userRole") : root.refuse()
                                }
                            }
                        }
                        UserManagementAuthorization {
                            id: outletGate
                            width: parent.width
                            aclKey: "data_stores.departments.list"
                            builder: Component {
                                PickerField {
                                    objectName: "outletField"
                                    hintText: Tr.t("select") + " " + Tr.t("outlet")
                                    text: root.outlets.chosenNames
                                    validator: (t) => { const k = Rules.required(t); return k ? Tr.t(k) : "" }
                                    onTapped: granted ? panelHost.openPanel("outlet") : root.refuse()
                                }
                            }
                        }
                        Item {
                            width: parent.width
                            height: 48
                            Row {
                                x: 30
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                Switch {
                                    id: activeSwitch
                                    objectName: "activeSwitch"
                                    anchors.verticalCenter: parent.verticalCenter
                                    focusPolicy: Qt.NoFocus
                                    checked: root.controller.isActive
                                    onToggled: root.controller.switchConditionIsActive(checked)
                                }
                                CustomText {
                                    objectName: "activeLabel"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Tr.t("is_active")
                                    color: Theme.darkText
                                    size: 16
                                }
                            }
                        }
                    }
                }

                // Cancel, and save behind the right to invite users.
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 76
                    color: Theme.card
                    Rectangle { width: parent.width; height: 1; color: Theme.lightGrey }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        ButtonCustom {
                            objectName: "cancelButton"
                            width: 160
                            height: 48
                            outlined: true
                            textColor: Theme.primary
                            leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                            enabled: !root.controller.isSaving
                            text: Tr.t("cancel")
                            onClicked: root.cancel()
                        }
                        UserManagementAuthorization {
                            width: 160
                            height: 48
                            aclKey: "settings.users.invite"
                            builder: Component {
                                ButtonCustom {
                                    objectName: "saveButton"
                                    leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                                    isLoading: root.controller.isSaving
                                    text: Tr.t("save")
                                    onClicked: granted ? root.submit() : root.refuse()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
