import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.ProductAttributes

// "/units_form_view": creates a base unit, or renames the unit given as the argument. The name
// and the switch live in the registered UnitsController; it closes the form once the server took
// the save, and a failed save leaves the form as it was.
Item {
    id: page
    objectName: "unitsFormPage"
    implicitWidth: 390
    implicitHeight: 844
    readonly property var controller: CategoryUnitControllers.units()
    // The unit being edited, or null for a new one.
    property var unit: null
    readonly property bool busy: controller.isLoadingCreate || controller.isLoadingEdit

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        if (argument && typeof argument === "object" && argument.id !== undefined) {
            unit = argument
            controller.name = argument.name || ""
            controller.isActive = argument.is_active === true
        }
    }

    function submit() {
        if (busy || !nameField.validate())
            return
        if (unit)
            controller.startEdit(unit, nameField.text)
        else
            controller.startCreate(nameField.text)
    }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                Layout.fillWidth: true
                z: 1
                title: Tr.t(page.unit ? "edit" : "add") + " " + Tr.t("base_unit")
                onBackPressed: Navigator.close()
            }

            ContainerWidgetScroll {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    width: parent.width
                    topPadding: 8
                    spacing: 14

                    InputFieldCustom {
                        id: nameField
                        objectName: "nameField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: Tr.t("name")
                        maxLength: 500
                        // Blanks pass: only an empty name is refused.
                        validator: (t) => t === "" ? Tr.t("field_required") : ""
                        onChanged: (t) => page.controller.name = t
                    }
                    RowLayout {
                        width: parent.width
                        CustomText {
                            Layout.fillWidth: true
                            text: Tr.t("is_active")
                            color: Theme.darkText
                            size: 16
                        }
                        Switch {
                            objectName: "activeSwitch"
                            focusPolicy: Qt.NoFocus
                            checked: page.controller.isActive
                            onToggled: page.controller.isActive = checked
                        }
                    }
                }
            }

            BottomButton {
                objectName: "unitBottomBar"
                Layout.fillWidth: true
                isLoading: page.controller.isLoadingCreate
                saveEnabled: !page.busy
                onSave: page.submit()
                onBack: Navigator.close()
            }
        }
    }

    Binding { target: nameField; property: "text"; value: page.controller.name }
}
