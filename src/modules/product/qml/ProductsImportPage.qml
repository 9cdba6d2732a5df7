import QtQuick
import QtQuick.Dialogs
import NeltoPos.Ui

// "/product/products_import": the import screen bound to the catalogue controller.
ProductsImportView {
    id: page
    objectName: "productsImportPage"
    readonly property var c: Controllers.get("ProductsController")
    readonly property alias fileDialog: fileDialog

    rows: c.csvRows
    importing: c.isImporting

    onPickFile: fileDialog.open()
    onImportClicked: c.startImport()
    onCancel: if (!c.isImporting) Navigator.close()
    Keys.onBackPressed: (event) => { event.accepted = true; if (!c.isImporting) Navigator.close() }

    FileDialog {
        id: fileDialog
        nameFilters: ["CSV (*.csv)"]
        onAccepted: page.c.readCsvFile(selectedFile)
    }
}
