import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/addon_type_edit": one option of a group, opened with the option, its mode word and its group's
// category. Its save only checks the fields: nothing is sent or stored.
Item {
    id: page
    objectName: "addonTypeFormPage"
    focus: true
    implicitWidth: 390
    implicitHeight: 844
    readonly property var controller: Controllers.get("AddonTypeController")
    readonly property var addons: Controllers.get("AddonController")
    readonly property string unitPickerPage: "qrc:/qt/qml/NeltoPos/ProductAttributes/UnitsListBuilder.qml"
    // The unit picker's search text, kept between openings of the sheet.
    property string unitSearch: ""
    readonly property alias unitSheet: sheet

    Component.onCompleted: controller.openOption(Navigator.currentArgument)

    function required(text) { return text.trim() === "" ? Tr.t("field_required") : "" }
    function handleSubmit() {
        if (page.addons && page.addons.isSaving)
            return
        const fields = [nameInput, quantityInput, unitInput, priceInput]
        let valid = true
        for (const f of fields)
            valid = f.validate() && valid
        return valid
    }
    function openBaseUnitTypeSheet() { sheet.open() }
    function selectBaseUnit(unit) {
        controller.selectUnit(unit)
        unitInput.validate()
        sheet.close()
    }

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                objectName: "addonTypeAppBar"
                Layout.fillWidth: true
                z: 1
                title: page.controller.title + " " + Tr.t("addon_type") + " : " + page.controller.titleAddon
                onBackPressed: Navigator.close()
            }

            ContainerWidgetScroll {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    width: parent.width
                    topPadding: 8
                    spacing: 10

                    CustomText { text: Tr.t("addon_type_name"); color: Theme.darkText; size: 16; weight: Font.DemiBold }
                    InputFieldCustom {
                        id: nameInput
                        objectName: "optionNameField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: Tr.t("hint_add_on_name")
                        capitalizeWords: true
                        validator: page.required
                        text: page.controller.nameField
                        onChanged: (t) => page.controller.nameField = t
                    }
                    RowLayout {
                        width: parent.width
                        spacing: 12
                        Column {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            spacing: 10
                            CustomText { text: Tr.t("quantity"); color: Theme.darkText; size: 16; weight: Font.DemiBold }
                            InputFieldCustom {
                                id: quantityInput
                                objectName: "quantityField"
                                width: parent.width
                                leftPadding: 0
                                rightPadding: 0
                                hintText: "0"
                                textAlign: TextInput.AlignRight
                                inputMethodHints: Qt.ImhDigitsOnly
                                inputFormatter: (oldText, newText) => /^[0-9]*$/.test(newText) ? newText : oldText
                                validator: page.required
                                text: page.controller.quantityField
                                onChanged: (t) => page.controller.quantityField = t
                            }
                        }
                        Column {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            spacing: 10
                            CustomText { text: Tr.t("base_unit"); color: Theme.darkText; size: 16; weight: Font.DemiBold }
                            InputFieldCustom {
                                id: unitInput
                                objectName: "unitField"
                                width: parent.width
                                leftPadding: 0
                                rightPadding: 0
                                readOnly: true
                                hintText: Tr.t("select") + " " + Tr.t("base_unit")
                                validator: page.required
                                text: page.controller.unitNameField
                                suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                                onTapped: page.openBaseUnitTypeSheet()
                            }
                        }
                    }
                    CustomText { text: Tr.t("price"); color: Theme.darkText; size: 16; weight: Font.DemiBold }
                    InputFieldCustom {
                        id: priceInput
                        objectName: "priceField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: KitRules.symbol + " 0"
                        textAlign: TextInput.AlignRight
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        inputFormatter: (oldText, newText) => page.controller.editPrice(oldText, newText)
                        validator: page.required
                        text: page.controller.priceField
                        onChanged: (t) => page.controller.priceField = t
                    }
                }
            }

            BottomButton {
                objectName: "addonTypeBottomBar"
                Layout.fillWidth: true
                isLoading: page.addons ? page.addons.isSaving : false
                hasCancelAction: true
                onCancel: Navigator.close()
                onSave: page.handleSubmit()
            }
        }
    }

    DraggableSheet {
        id: sheet
        objectName: "unitSheet"
        title: Tr.t("select") + " " + Tr.t("base_unit")
        closeOnTap: false
        flickable: picker.item && picker.item.scroller ? picker.item.scroller : null
        Loader {
            id: picker
            objectName: "unitPicker"
            anchors.fill: parent
            active: sheet.opened || sheet.visible
            source: page.unitPickerPage
            onLoaded: {
                item.onTap = (unit) => page.selectBaseUnit(unit)
                item.animatableSearch = false
                if (item.searchText !== undefined)
                    item.searchText = page.unitSearch
                if (item.searchEdited !== undefined)
                    item.searchEdited.connect((text) => { page.unitSearch = text })
            }
        }
    }
}
