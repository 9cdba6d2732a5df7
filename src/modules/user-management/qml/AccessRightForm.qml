import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import "userrules.js" as Rules

// "/access_rights_form": one employee's name, e-mail, role and outlet. Edit mode ("Ubah
// Karyawan") keeps the e-mail; adding ("Tambah Karyawan") needs an outlet, since an invitation
// without one is refused. The page closes with "created" or "updated" once the server took it.
Item {
    id: page
    objectName: "accessRightForm"
    implicitWidth: 1280
    implicitHeight: 800

    readonly property var controller: Controllers.get("UserManagementController")
    readonly property string outletSheetPage: "qrc:/qt/qml/NeltoPos/UserManagement/AccessRightOutletSheet.qml"
    readonly property alias roleSheet: roleSheet

    function required(t) { const k = Rules.required(t); return k ? Tr.t(k) : "" }

    // Every field shows its own fault; true when all pass.
    function validate() {
        let ok = nameField.validate()
        ok = emailField.validate() && ok
        ok = roleField.validate() && ok
        ok = outletField.validate() && ok
        return ok
    }
    function onCreate() {
        if (validate())
            controller.save()
    }
    function onEdit() {
        if (validate())
            controller.save()
    }
    function submit() {
        if (controller.isSaving)
            return
        if (controller.isEdit)
            onEdit()
        else
            onCreate()
    }

    function showModalRole() {
        roleSheet.open()
        controller.loadRoles()
    }
    function showModalOutlet() {
        Navigator.goDialog(outletSheetPage, {})
    }

    Rectangle { anchors.fill: parent; color: "white" }

    Binding { target: nameField; property: "text"; value: page.controller.name }
    Binding { target: emailField; property: "text"; value: page.controller.email }

    component Label: CustomText {
        color: Theme.darkText
        size: 14
        weight: Font.DemiBold
        leftPadding: 30
    }
    component PickerField: InputFieldCustom {
        readOnly: true
        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText; size: 20 } }
    }

    ContainerPanel {
        id: panelHost
        anchors.fill: parent
        panelState: Controllers.get("PanelGlobalController")
        // The photo picker; nothing on this page opens it.
        panels: [
            WidgetPanels {
                panelKey: "pickImage"
                title: Tr.t("select_image")
                view: Component {
                    ModalPickImage { onPicked: (path) => page.controller.onSelectImage(path) }
                }
            }
        ]

        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            AppBarModule {
                objectName: "appBar"
                Layout.fillWidth: true
                z: 1
                title: page.controller.isEdit ? "Ubah Karyawan" : "Tambah Karyawan"
                onBackPressed: Navigator.close()
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Spinner {
                    objectName: "loading"
                    anchors.centerIn: parent
                    visible: page.controller.isLoading
                    color: Theme.primary
                }
                UnfocusWidget {
                    anchors.fill: parent
                    visible: !page.controller.isLoading
                    Flickable {
                        id: scroll
                        anchors.fill: parent
                        contentHeight: fields.implicitHeight + 48
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        GridLayout {
                            id: fields
                            readonly property bool twoColumns: scroll.width >= 640
                            x: 0
                            y: 24
                            width: scroll.width
                            columns: twoColumns ? 2 : 1
                            columnSpacing: 0
                            rowSpacing: 8

                            Column {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                spacing: 6
                                Label { text: "Nama" }
                                InputFieldCustom {
                                    id: nameField
                                    objectName: "nameField"
                                    width: parent.width
                                    hintText: "e.g Budi Santoso"
                                    capitalizeWords: true
                                    maxLength: 500
                                    validator: (t) => page.required(t)
                                    onChanged: (t) => page.controller.name = t
                                    onSubmitted: emailField.forceActiveFocus()
                                }
                            }
                            Column {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                spacing: 6
                                Label { text: "Email" }
                                InputFieldCustom {
                                    id: emailField
                                    objectName: "emailField"
                                    width: parent.width
                                    hintText: "e.g budi@tokosaya.com"
                                    maxLength: 500
                                    readOnly: page.controller.isEdit
                                    fillColor: page.controller.isEdit ? Theme.canvas : "white"
                                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                                    validator: (t) => page.required(t)
                                    onChanged: (t) => { if (!page.controller.isEdit) page.controller.email = t }
                                    onSubmitted: page.showModalRole()
                                }
                            }
                            Rectangle {
                                objectName: "rowDivider"
                                Layout.columnSpan: fields.columns
                                Layout.fillWidth: true
                                Layout.leftMargin: 30
                                Layout.rightMargin: 30
                                Layout.topMargin: 8
                                Layout.bottomMargin: 8
                                Layout.preferredHeight: 1
                                color: Theme.divider
                            }
                            Column {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                spacing: 6
                                Label { text: "Hak Akses" }
                                PickerField {
                                    id: roleField
                                    objectName: "roleField"
                                    width: parent.width
                                    hintText: "Pilih Hak Akses"
                                    text: page.controller.roleName
                                    validator: (t) => page.required(t)
                                    onTapped: page.showModalRole()
                                }
                            }
                            Column {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                spacing: 6
                                Label { text: "Outlet" }
                                PickerField {
                                    id: outletField
                                    objectName: "outletField"
                                    width: parent.width
                                    hintText: "Pilih Outlet"
                                    text: page.controller.outletName
                                    // Editing may leave it empty; an invitation is refused without one.
                                    validator: (t) => page.controller.isEdit ? "" : page.required(t)
                                    onTapped: page.showModalOutlet()
                                }
                            }
                        }
                    }
                }
            }
            BottomButton {
                objectName: "formBottomBar"
                Layout.fillWidth: true
                buttonWidth: Device.landscape ? 200 : 0
                isLoading: page.controller.isSaving
                saveText: Tr.t("save")
                cancelText: Tr.t("cancel")
                onSave: page.submit()
                onBack: Navigator.close()
            }
        }
    }

    ModalListView {
        id: roleSheet
        objectName: "roleSheet"
        title: "Pilih Role"
        results: page.controller.roleList.results || []
        selected: page.controller.selectedRole.id || ""
        isLoading: page.controller.isLoadingChoice
        onEntrySelected: (index, name) => page.controller.onSelectRole(name, index)
    }
}
