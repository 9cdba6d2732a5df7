import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The selling-tax picker of the catalogue forms (the local taxes), opened as a dialog route:
//   Navigator.goDialog("qrc:/qt/qml/NeltoPos/Product/FormTaxSheet.qml", {selectHandler: ..., ...})
// or awaited from C++ with Navigator::showDialog.
// Parameters:
//   selectHandler: function(tax) | null. With one, the tapped tax (a map: id, code, name, rate)
//       goes only to it and the handler closes the sheet (Navigator.close()). Without one the
//       sheet closes with the tax as its route's result.
//   currentName: string. The name of the form's tax, marked with a check in the list.
TaxListBuilder {
    id: sheet
    objectName: "formTaxSheet"
    property var selectHandler: null
    property string currentName: ""

    title: Tr.t("select") + " " + Tr.t("tax")
    // The list marks the row whose name is the holder's taxText.
    cart: ({ taxText: sheet.currentName })
    answersRoute: typeof sheet.selectHandler !== "function"
    onTap: (tax) => {
        if (typeof sheet.selectHandler === "function")
            sheet.selectHandler(tax)
    }
}
