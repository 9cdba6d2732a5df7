import QtQuick
import NeltoPos.Ui
import NeltoPos.Product

// The multi-price sheet of one variation (indexVariation) or of all variations (-1), bound to the
// registered VariantController after its beginMultiPrice. Opened as a dialog route:
//   Navigator.goDialog("qrc:/qt/qml/NeltoPos/Product/VariationMultiPriceSheet.qml",
//                      {name, indexVariation, isEdit, isFromForm})
// Every way out other than Save counts as Cancel; once it closed, a variation left without rows
// leaves multi-price mode.
MultiPriceFormView {
    id: sheet
    objectName: "variationMultiPriceSheet"
    // The sheet's title: the variation's name, or the active variations' names.
    property string name: ""
    property int indexVariation: -1
    property bool isEdit: true
    property bool isFromForm: false
    readonly property var ctl: Controllers.get("VariantController")
    // Moves on every "variant_list", so the variation's mode is read again.
    property int revision: 0

    // Not a plain child: the frame's default property takes the form.
    readonly property Connections redraw: Connections {
        target: sheet.ctl
        function onVariantListChanged() { sheet.revision++ }
    }

    // The row pickers, each closed by its choice.
    function openPriceMethod() {
        Navigator.goDialog(Qt.resolvedUrl("PriceMethodSheet.qml"), {
            methods: sheet.ctl.priceMethodList(),
            currentType: sheet.ctl.sheetPriceMethodType,
            selectHandler: (method) => { sheet.ctl.chooseMultiPrice("price_method", method, 0); Navigator.close() }
        })
    }
    function openClassification(row) {
        const page = ProductFormScreen.classificationPage()
        if (page.toString() === "") {
            console.warn("variation multi-price: no customer-group picker installed")
            return
        }
        Navigator.goDialog(page, {
            selectHandler: (group) => { sheet.ctl.chooseMultiPrice("classification", group, row); Navigator.close() }
        })
    }
    function openOutlet(row) {
        Navigator.goDialog(ProductFormScreen.outletChooserPage(), {
            showAllData: false,
            selectHandler: (outlet) => { sheet.ctl.chooseMultiPrice("outlet", outlet, row); Navigator.close() }
        })
    }

    MultiPriceForm {
        id: form
        title: sheet.name
        isPercentShown: sheet.ctl.sheetPercentShown
        isFromForm: sheet.isFromForm
        isMultiPriceMode: sheet.indexVariation < 0
                          || (sheet.revision >= 0 && sheet.ctl.variationAt(sheet.indexVariation).isMultiPrice === true)
        variationNameField: sheet.ctl.sheetNameField
        rangePriceField: sheet.ctl.sheetRangeField
        standardPriceField: sheet.ctl.sheetStandardPrice
        priceMethodField: sheet.ctl.sheetPriceMethod
        classificationFields: sheet.ctl.sheetClassificationFields
        outletFields: sheet.ctl.sheetOutletFields
        priceFields: sheet.ctl.sheetPriceFields
        percentFields: sheet.ctl.sheetPercentFields
        priceRows: sheet.ctl.sheetRows
        onOpenPriceMethod: () => sheet.openPriceMethod()
        onAddRow: () => sheet.ctl.addMultiPrice()
        onCancelSheet: () => sheet.ctl.finishMultiPrice(sheet.indexVariation, false, sheet.isEdit)
        onSaveSheet: () => {
            sheet.ctl.saveMultiPrice(sheet.indexVariation, sheet.isFromForm)
            sheet.ctl.finishMultiPrice(sheet.indexVariation, true, sheet.isEdit)
            return true
        }
        onRecalculate: (text) => {
            sheet.ctl.sheetStandardPrice = text
            sheet.ctl.recalculateMultiPrice()
        }
        onChangeRow: (kind, text, row) => sheet.ctl.changeMultiPriceRow(kind, text, row)
        onRemoveRow: (row) => sheet.ctl.removeMultiPrice(row)
        onOpenClassification: (row) => sheet.openClassification(row)
        onOpenOutlet: (row) => sheet.openOutlet(row)
        onSwitchMultiPrice: sheet.indexVariation < 0 ? null
                                                     : (on) => sheet.ctl.switchVariantMultiPrice(on, sheet.indexVariation)
    }
}
