import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The import screen: the preview of the chosen rows, its buttons while importing, and the page
// bound to the catalogue controller.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: view; ProductsImportView { anchors.fill: parent } }
    Component { id: page; ProductsImportPage { anchors.fill: parent } }

    SignalSpy { id: picks; signalName: "pickFile" }
    SignalSpy { id: imports; signalName: "importClicked" }
    SignalSpy { id: cancels; signalName: "cancel" }

    TestCase {
        name: "ProductsImport"
        when: windowShown

        function cell(screen, r, c) { return Find.named(Find.named(screen, "cell" + r + "_" + c), "text") }

        // Every cell shows its text as read; the header row is bold; a column is as wide as its widest cell.
        function test_preview() {
            const screen = createTemporaryObject(view, root, {
                rows: [["code", "name"], ["007", "Tea"], ["008", "Coffee with milk"]] })
            compare(cell(screen, 1, 0).text, "007")
            compare(cell(screen, 2, 1).text, "Coffee with milk")
            compare(cell(screen, 0, 1).font.weight, Font.Bold)
            compare(cell(screen, 1, 1).font.weight, Font.Normal)
            const widest = Find.named(screen, "cell2_1")
            compare(Find.named(screen, "cell0_1").width, widest.width)
            compare(widest.width, cell(screen, 2, 1).implicitWidth + 16)
        }

        function test_noRowsNoCells() {
            const screen = createTemporaryObject(view, root, { rows: [] })
            compare(Find.named(screen, "cell0_0"), null)
        }

        // While importing both buttons are off; otherwise each says what was pressed.
        function test_buttons_data() {
            return [ { tag: "idle", importing: false }, { tag: "importing", importing: true } ]
        }
        function test_buttons(data) {
            const screen = createTemporaryObject(view, root, { importing: data.importing })
            picks.target = screen; imports.target = screen; cancels.target = screen
            picks.clear(); imports.clear(); cancels.clear()
            compare(Find.named(screen, "cancelButton").enabled, !data.importing)
            compare(Find.named(screen, "importButton").enabled, !data.importing)
            mouseClick(Find.named(screen, "pickFileButton"))
            mouseClick(Find.named(screen, "importButton"))
            mouseClick(Find.named(screen, "cancelButton"))
            compare(picks.count, 1)
            compare(imports.count, data.importing ? 0 : 1)
            compare(cancels.count, data.importing ? 0 : 1)
        }

        // The page shows the file the controller read; without rows the import only warns.
        function test_page() {
            Snackbar.reset()
            const screen = createTemporaryObject(page, root)
            const c = Controllers.get("ProductsController")
            c.resetFileCsv()
            mouseClick(Find.named(screen, "importButton"))
            compare(Snackbar.bottom.text, Tr.t("required_csv_file"))
            verify(c.readCsvFile(sampleCsv))
            compare(cell(screen, 1, 0).text, "007")
            compare(cell(screen, 0, 2).text, "unit.id")
            compare(c.csvObjects[0].unit.id, "u-cup")
            compare(c.csvObjects[0].code, "007")
        }

        // The file picker opens in the page (its folder list needs its own QML module installed).
        function test_pickerOpens() {
            const screen = createTemporaryObject(page, root)
            mouseClick(Find.named(screen, "pickFileButton"))
            const dialog = screen.fileDialog
            tryCompare(dialog, "visible", true)
            dialog.reject()
            tryCompare(dialog, "visible", false)
        }
    }
}
