import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product

// "/variant/products_variants_form_view": the selling price of one item of the product in the
// product form (argument {"index", "data"}); the name is shown only. Save writes the price into
// that item of the form's product; nothing goes to the server here.
Item {
    id: page
    objectName: "variationFormPage"
    readonly property var ctl: Controllers.get("ProductsFormController")
    readonly property bool busy: !!ctl && (ctl.isUpdating || ctl.isLoading)
    readonly property alias nameField: nameField
    readonly property alias priceField: priceField

    implicitWidth: 1280
    implicitHeight: 800

    // The item being edited, as the chosen-variants screen handed it over.
    property var item: ({})

    function required(text) { return text.trim() === "" ? Tr.t("field_required") : "" }
    // The last blank-separated word, without ".", with "," as the decimal point.
    function readPrice(text) {
        const words = text.trim().split(" ")
        return Number(words[words.length - 1].replace(/\./g, "").replace(",", "."))
    }

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        if (!argument || typeof argument !== "object" || argument.index === undefined || argument.data === undefined)
            return
        ctl.variationIndex = argument.index
        item = argument.data
        priceField.text = String(Math.floor(Number(item.unit_price || 0)))
        nameField.text = item.name || ""
    }

    function _handleSubmit() {
        const nameValid = nameField.validate()
        const valid = priceField.validate() && nameValid
        if (!valid || ctl.variationIndex < 0)
            return
        const price = readPrice(priceField.text)
        const edited = Object.assign({}, item)
        edited.unit_price = price
        edited.unit_price_gross = price
        ctl.editProductVariantSelected(ctl.variationIndex, edited)
        clearPrice()
    }
    function clearPrice() {
        priceField.text = ""
        ctl.variationIndex = -1
        Navigator.close()
    }

    Keys.onBackPressed: (event) => { event.accepted = true; page.clearPrice() }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            AppBarModule {
                Layout.fillWidth: true
                z: 1
                title: "Variant Product"
                onBackPressed: page.clearPrice()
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
                    objectName: "variationForm"
                    width: Math.min(768, flick.width - 40)
                    x: (flick.width - width) / 2
                    y: 20
                    spacing: 8
                    CustomText { text: Tr.t("variation"); color: Theme.darkText; size: 14; weight: Font.DemiBold }
                    InputFieldCustom {
                        id: nameField
                        objectName: "variationNameField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        readOnly: true
                        fillColor: "#F5F7F8"
                        maxLength: 500
                        validator: page.required
                    }
                    Item { width: 1; height: 8 }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    Item { width: 1; height: 8 }
                    CustomText { text: Tr.t("selling_price"); color: Theme.subtle; size: 12 }
                    InputFieldCustom {
                        id: priceField
                        objectName: "variationPriceField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: "0"
                        textAlign: TextInput.AlignRight
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        maxLength: 500
                        validator: page.required
                        inputFormatter: (oldText, newText) => ProductFormScreen.formatPrice(oldText, newText)
                        onSubmitted: page._handleSubmit()
                    }
                }
            }
            BottomButton {
                objectName: "variationFormButtons"
                // Shown only while the on-screen keyboard is closed.
                visible: !Qt.inputMethod.visible
                Layout.fillWidth: true
                Layout.maximumWidth: 768
                Layout.alignment: Qt.AlignHCenter
                isLoading: page.busy
                saveText: Tr.t("save")
                cancelText: Tr.t("cancel")
                onSave: page._handleSubmit()
                onBack: Navigator.close()
            }
        }
    }
}
