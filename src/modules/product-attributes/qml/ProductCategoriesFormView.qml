import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.ProductAttributes

// "/product_categories_form": creates a category, or renames the category given as the argument.
// The name and the switch live in the shared category controller; it closes the form once the
// server took the save, and after a failure's snackbar the form stays as it was.
Item {
    id: page
    objectName: "productCategoriesFormPage"
    implicitWidth: 390
    implicitHeight: 844
    readonly property var controller: CategoryUnitControllers.categories()
    // The category being edited, or null for a new one.
    property var category: null
    readonly property bool busy: controller.isLoadingCreate || controller.isLoadingEdit

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        if (argument && typeof argument === "object" && argument.id !== undefined) {
            category = argument
            controller.name = argument.name || ""
            controller.isInventoryTracking = argument.is_tracked_as_inventory === true
        }
    }

    function submit() {
        if (busy || !nameField.validate())
            return
        if (category)
            controller.startEdit(category, nameField.text)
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
                title: Tr.t("add") + " " + Tr.t("product_category")
                onBackPressed: Navigator.close()
            }

            ContainerWidgetScroll {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    width: parent.width
                    topPadding: 8
                    spacing: 10

                    CustomText {
                        text: Tr.t("category_name")
                        color: Theme.darkText
                        size: 14
                        weight: Font.DemiBold
                    }
                    InputFieldCustom {
                        id: nameField
                        objectName: "nameField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: Tr.t("hint_category_name")
                        maxLength: 500
                        capitalizeWords: true
                        // Blanks pass: only an empty name is refused.
                        validator: (t) => t === "" ? Tr.t("field_required") : ""
                        onChanged: (t) => page.controller.name = t
                    }
                    Item { width: 1; height: 6 }
                    CustomText {
                        text: Tr.t("inventory_property")
                        color: Theme.darkText
                        size: 14
                        weight: Font.DemiBold
                    }
                    RowLayout {
                        width: parent.width
                        CustomText {
                            objectName: "trackingLabel"
                            Layout.fillWidth: true
                            text: Tr.t(Device.isPhone ? "switch_track_inventory2" : "switch_track_inventory")
                            color: Theme.darkText
                            size: 15
                        }
                        Switch {
                            objectName: "trackingSwitch"
                            focusPolicy: Qt.NoFocus
                            checked: page.controller.isInventoryTracking
                            onToggled: page.controller.isInventoryTracking = checked
                        }
                    }
                }
            }

            BottomButton {
                objectName: "categoryBottomBar"
                Layout.fillWidth: true
                isLoading: page.busy
                saveEnabled: !page.busy
                onSave: page.submit()
                onBack: Navigator.close()
            }
        }
    }

    Binding { target: nameField; property: "text"; value: page.controller.name }
}
