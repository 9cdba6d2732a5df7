import QtQuick
import NeltoPos.Product

// A multi-price sheet bound the way an opener binds it, here to a plain recording object.
MultiPriceFormView {
    id: sheet
    property var opener: null
    MultiPriceForm {
        title: sheet.opener.title
        isPercentShown: sheet.opener.percent
        isFromForm: sheet.opener.fromForm
        isMultiPriceMode: sheet.opener.multi
        variationNameField: sheet.opener.variationName
        rangePriceField: sheet.opener.range
        standardPriceField: sheet.opener.standard
        priceMethodField: sheet.opener.method
        classificationFields: sheet.opener.classifications
        outletFields: sheet.opener.outlets
        priceFields: sheet.opener.prices
        percentFields: sheet.opener.percents
        priceRows: sheet.opener.rows
        onOpenPriceMethod: () => sheet.opener.record("method")
        onAddRow: () => sheet.opener.addRow()
        onCancelSheet: () => sheet.opener.record("cancel")
        onSaveSheet: () => sheet.opener.save()
        onRecalculate: (text) => sheet.opener.record("recalculate " + text)
        onChangeRow: (kind, text, row) => sheet.opener.record(kind + " " + text + " " + row)
        onRemoveRow: (row) => sheet.opener.removeRow(row)
        onOpenClassification: (row) => sheet.opener.record("classification " + row)
        onOpenOutlet: (row) => sheet.opener.record("outlet " + row)
        onSwitchMultiPrice: (on) => sheet.opener.record("switch " + on)
    }
}
