import QtQuick
import NeltoPos.Ui
import NeltoPos.Product

// The multi-price sheet of a package, bound to the registered PackageFormController and its
// working rows; opened by the price row's button after initialMultiPriceForm. The package's saved
// multi-prices change only on Save; every other way out cancels.
MultiPriceFormView {
    id: sheet
    objectName: "packageMultiPriceSheet"
    readonly property var ctl: Controllers.get("PackageFormController")
    readonly property var rows: ctl.multiPrice

    // The row pickers, each closed by its choice.
    function openPriceMethod() {
        Navigator.goDialog(Qt.resolvedUrl("PriceMethodSheet.qml"), {
            methods: sheet.rows.priceMethods,
            currentType: sheet.rows.priceMethod,
            selectHandler: (method) => { sheet.rows.choosePriceMethod(method.type); Navigator.close() }
        })
    }
    // The customer-group list scrolls on its own, without the sheet's scrolling.
    function openClassification(row) {
        const page = ProductFormScreen.classificationPage()
        if (page.toString() === "") {
            console.warn("package form: no customer-group picker installed")
            return
        }
        Navigator.goDialog(page, {
            selectHandler: (group) => { sheet.rows.chooseClassification(row, group); Navigator.close() }
        })
    }
    function openOutlet(row) {
        Navigator.goDialog(ProductFormScreen.outletChooserPage(), {
            showAllData: false,
            selectHandler: (outlet) => { sheet.rows.chooseOutlet(row, outlet); Navigator.close() }
        })
    }

    MultiPriceForm {
        id: form
        title: sheet.ctl.name
        isPercentShown: sheet.rows.isPercentShown
        isFromForm: false
        isMultiPriceMode: sheet.ctl.isMultiPriceMode
        standardPriceField: sheet.rows.standardPrice
        priceMethodField: sheet.rows.priceMethodName
        classificationFields: sheet.rows.classificationTexts
        outletFields: sheet.rows.outletTexts
        priceFields: sheet.rows.priceTexts
        percentFields: sheet.rows.percentTexts
        priceRows: new Array(sheet.rows.rowCount)
        onOpenPriceMethod: () => sheet.openPriceMethod()
        onAddRow: () => sheet.ctl.addMultiPrice()
        onCancelSheet: () => sheet.ctl.cancelMultiPrice()
        onSaveSheet: () => sheet.ctl.onSaveMultiPrice(form.showsStandardPrice)
        onRecalculate: (text) => {
            sheet.rows.standardPrice = text
            sheet.rows.recalculate()
        }
        onChangeRow: (kind, text, row) => sheet.rows.changeRow(kind, text, row)
        onRemoveRow: (row) => sheet.ctl.removeMultiPrice(row)
        onOpenClassification: (row) => sheet.openClassification(row)
        onOpenOutlet: (row) => sheet.openOutlet(row)
    }
}
