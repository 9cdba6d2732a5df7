import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Outlet
import NeltoPos.Product

// The product form's first tab: picture, name, category, base unit, the variant area, the price
// row (or the variant button), the add-ons, the outlets the entry is sold at and stock tracking.
Column {
    id: tab
    objectName: "productFormInfoTab"
    // The form page (ProductsFormView) with its controllers.
    property var form: null
    readonly property var ctl: form ? form.ctl : null
    readonly property bool variantsOn: ctl ? ctl.isEnabledVariant : false
    readonly property int itemCount: ctl ? ctl.itemCount : 0
    readonly property alias nameInput: nameField
    readonly property alias priceRow: priceRow

    topPadding: 16
    bottomPadding: 24
    spacing: 10

    // The controller's message under a field; the field's value and the check flag are passed so
    // the binding follows them.
    function errorOf(field, checking, value) { return tab.ctl && checking ? tab.ctl.fieldError(field) : "" }
    // The pickers of the form, each closed by its choice.
    function openCategoryPicker() {
        Navigator.goDialog(Qt.resolvedUrl("FormCategorySheet.qml"), {
            searchText: tab.ctl.searchText,
            searchHandler: (text) => { tab.ctl.searchText = text },
            selectHandler: (category) => { tab.ctl.selectProductCategory(category); Navigator.close() },
            // The category form, then the picker again, where the new category can be chosen.
            createHandler: () => {
                Navigator.close()
                ProductFormScreen.pushThen("/product_categories_form", null, () => tab.openCategoryPicker())
            }
        })
    }
    function openUnitPicker() {
        Navigator.goDialog(Qt.resolvedUrl("FormUnitSheet.qml"), {
            searchText: tab.ctl.searchText,
            searchHandler: (text) => { tab.ctl.searchText = text },
            selectHandler: (unit) => { tab.ctl.selectProductBaseUnit(unit, true); Navigator.close() },
            createHandler: () => {
                Navigator.close()
                ProductFormScreen.pushThen("/units_form_view", null, () => tab.openUnitPicker())
            }
        })
    }
    function openImagePicker() {
        Navigator.goDialog(Qt.resolvedUrl("FormImageSheet.qml"), {
            selectHandler: (path) => { tab.ctl.setProductImage(path); Navigator.close() }
        })
    }

    component Label: CustomText {
        color: Theme.darkText
        size: 16
        weight: Font.DemiBold
    }
    component PickerInput: InputFieldCustom {
        leftPadding: 0
        rightPadding: 0
        readOnly: true
        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
    }

    // The picture: the add-photo box, or the picture with its remove badge.
    Item {
        objectName: "imageBox"
        width: 60 + 10
        height: 60 + 10
        readonly property string image: tab.ctl ? tab.ctl.productImage : ""
        Rectangle {
            y: 10
            width: 60
            height: 60
            radius: 10
            color: Theme.canvas
            border.color: Theme.lightGrey
            clip: true
            Icon {
                objectName: "addPhoto"
                visible: parent.parent.image === ""
                anchors.centerIn: parent
                name: "camera"
                color: Theme.hint
            }
            Image {
                objectName: "productImage"
                anchors.fill: parent
                visible: parent.parent.image !== ""
                source: ProductFormScreen.imageSource(parent.parent.image)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            MouseArea {
                objectName: "imageTap"
                anchors.fill: parent
                // With a picture a tap does nothing: only the badge removes it.
                enabled: parent.parent.image === ""
                onClicked: tab.openImagePicker()
            }
        }
        Rectangle {
            objectName: "removeImage"
            visible: parent.image !== ""
            x: 60 - 10
            y: 0
            width: 20
            height: 20
            radius: 10
            color: Theme.error
            Rectangle { anchors.centerIn: parent; width: 10; height: 2; color: "white" }
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: tab.ctl.removeProductImage() }
        }
    }

    Label { text: Tr.t("product_name") }
    InputFieldCustom {
        id: nameField
        objectName: "nameField"
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        hintText: Tr.t("hint_product_name")
        capitalizeWords: true
        readOnly: tab.ctl ? tab.ctl.isLoading : false
        errorText: tab.ctl ? tab.errorOf("name", tab.ctl.autovalidate, tab.ctl.name) : ""
        readonly property string value: tab.ctl ? tab.ctl.name : ""
        onValueChanged: if (text !== value) text = value
        Component.onCompleted: text = value
        // The controller copies the name into nameProduct.
        onChanged: (t) => { tab.ctl.name = t }
        onSubmitted: tab.openCategoryPicker()
    }

    Label { text: Tr.t("product_category") }
    PickerInput {
        id: categoryField
        objectName: "categoryField"
        width: parent.width
        hintText: Tr.t("select") + " " + Tr.t("category")
        text: tab.ctl ? tab.ctl.category : ""
        errorText: tab.ctl ? tab.errorOf("category", tab.ctl.autovalidate, tab.ctl.category) : ""
        onTapped: tab.openCategoryPicker()
    }

    Label { text: Tr.t("base_unit") }
    PickerInput {
        id: unitField
        objectName: "baseUnitField"
        width: parent.width
        hintText: Tr.t("select") + " " + Tr.t("base_unit")
        text: tab.ctl ? tab.ctl.baseUnit : ""
        errorText: tab.ctl ? tab.errorOf("base_unit", tab.ctl.autovalidate, tab.ctl.baseUnit) : ""
        onTapped: tab.openUnitPicker()
    }

    ProductVariationRows {
        id: variationRows
        width: parent.width
        form: tab.form
    }

    // The price row while variants are off, the variant button while they are on.
    Item {
        width: parent.width
        height: tab.variantsOn ? variantButton.implicitHeight : priceRow.implicitHeight
        ProductPriceRow {
            id: priceRow
            width: parent.width
            form: tab.form
            visible: scale > 0.01
            scale: tab.variantsOn ? 0 : 1
            Behavior on scale { NumberAnimation { duration: 500 } }
        }
        ButtonCustom {
            id: variantButton
            objectName: "variantButton"
            width: parent.width
            visible: scale > 0.01
            scale: tab.variantsOn ? 1 : 0
            Behavior on scale { NumberAnimation { duration: 500 } }
            text: Tr.t(tab.itemCount < 2 ? "add_variant" : "edit_variant")
            outlined: true
            hasBackgroundColor: false
            textColor: Theme.primary
            onClicked: ProductFormScreen.openVariantScreen()
        }
    }

    Item { width: 1; height: tab.variantsOn ? 20 : 0 }
    ProductAddonSection {
        width: parent.width
        form: tab.form
    }

    MultiSelectOutlets {
        objectName: "restrictedOutlets"
        width: parent.width
        label: "Applies to Outlets"
        outlets: tab.ctl ? tab.ctl.restrictedOutlets : []
        chooser: Component {
            OutletsListBuilder {
                controller: Controllers.get("OutletsController")
                onPressItem: (outlet) => parent.choose(outlet)
            }
        }
        onOutletSelected: (outlet) => tab.ctl.addRestrictedOutlet(outlet)
        onRemoved: (outlet) => tab.ctl.removeRestrictedOutlet(outlet)
        onCleared: tab.ctl.clearRestrictedOutlet()
    }

    RowLayout {
        width: parent.width
        spacing: 8
        CheckBox {
            objectName: "trackInventory"
            focusPolicy: Qt.NoFocus
            checked: tab.ctl ? tab.ctl.isTrackInventory : false
            onToggled: tab.ctl.setIsTrackInventory(checked)
        }
        CustomText {
            Layout.fillWidth: true
            text: Tr.t("track_inventory")
            color: Theme.darkText
            size: 16
        }
    }
}
