import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/ingredients_component_form_view": one component line of the recipe: the item, its whole
// quantity, the unit and the warehouse it is taken from, the last three chosen in sheets.
Item {
    id: page
    objectName: "ingredientsComponentFormPage"
    focus: true
    implicitWidth: 390
    implicitHeight: 844
    readonly property string routeName: "/ingredients_component_form_view"
    property var controller: Controllers.get("IngredientsFormController")

    function required(text) { return String(text || "").trim() === "" ? Tr.t("field_required") : "" }
    function submit() {
        let valid = true
        for (const f of [productInput, quantityInput, unitInput, warehouseInput])
            valid = f.validate() && valid
        if (valid)
            controller.handleSubmit()
    }
    function back() { controller.handleBackAction(page.routeName) }

    Keys.onBackPressed: (event) => { event.accepted = true; page.back() }

    Rectangle { anchors.fill: parent; color: "white" }

    component Label: CustomText { color: Theme.darkText; size: 14; weight: Font.DemiBold }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                objectName: "componentFormAppBar"
                Layout.fillWidth: true
                z: 1
                title: Tr.t("add_component")
                onBackPressed: page.back()
            }

            ContainerWidgetScroll {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    width: parent.width
                    topPadding: 8
                    spacing: 10

                    Label { text: Tr.t("product_name") }
                    InputFieldCustom {
                        id: productInput
                        objectName: "componentProductField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        readOnly: true
                        hintText: Tr.t("select") + " " + Tr.t("product")
                        validator: page.required
                        text: page.controller ? page.controller.productNameController : ""
                        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                        // A choice made after a refused save clears the field's message.
                        onTextChanged: if (errorText !== "") validate()
                        onTapped: page.controller.startModalProductIngredient()
                    }
                    Label { text: Tr.t("quantity") }
                    InputFieldCustom {
                        id: quantityInput
                        objectName: "componentQuantityField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: "0"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        inputFormatter: (oldText, newText) => /^-?[0-9.,]*$/.test(newText) ? newText : oldText
                        validator: (t) => page.controller.quantityError(t)
                        text: page.controller ? page.controller.quantityController : ""
                        onChanged: (t) => page.controller.quantityController = t
                    }
                    Label { text: Tr.t("base_unit") }
                    InputFieldCustom {
                        id: unitInput
                        objectName: "componentUnitField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        readOnly: true
                        hintText: Tr.t("select") + " " + Tr.t("base_unit")
                        validator: page.required
                        text: page.controller ? page.controller.unitController : ""
                        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                        // A choice made after a refused save clears the field's message.
                        onTextChanged: if (errorText !== "") validate()
                        onTapped: page.controller.startModalUnit()
                    }
                    Label { text: Tr.t("warehouse") }
                    InputFieldCustom {
                        id: warehouseInput
                        objectName: "componentWarehouseField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        readOnly: true
                        hintText: Tr.t("select") + " " + Tr.t("warehouse")
                        validator: page.required
                        text: page.controller ? page.controller.warehouseController : ""
                        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                        // A choice made after a refused save clears the field's message.
                        onTextChanged: if (errorText !== "") validate()
                        onTapped: page.controller.startModalWarehouse()
                    }
                }
            }

            BottomButton {
                objectName: "componentFormBottomBar"
                Layout.fillWidth: true
                hasCancelAction: true
                onCancel: page.back()
                onSave: page.submit()
            }
        }
    }
}
