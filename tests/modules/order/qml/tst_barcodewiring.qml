import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml"

// The barcode input as each layout wires it: the desktop grid tells a scanner's fast keys from a
// person's and adds a scanned code once; the tablet's barcode button and the phone's scan action
// open the camera scanner, whose shot puts the product in the cart (on the phone through the
// quantity sheet); without a camera the tablet says so.
Item {
    id: root
    width: 1920
    height: 1080

    readonly property string milkCode: "4006381333931"
    // Codes of the demo shop's catalogue, each of one item.
    readonly property var demoCodes: ["MNM-001", "MNM-002", "MNM-003", "MRG-001", "MRG-002",
                                      "SBK-002", "SBK-003", "SBK-006", "RMH-001", "RMH-003"]

    DialogHost { id: host }

    Component { id: desktopView; OrderView { anchors.fill: parent } }
    Component { id: tabletSide; OrderTabletListBuilder { width: 768; height: 744 } }
    Component { id: phoneScreen; PortraitOrder { anchors.fill: parent } }

    TestCase {
        name: "BarcodeWiring"
        when: windowShown

        function cleanup() { host.clear() }

        function open(component, layout, w, h) {
            root.width = w
            root.height = h
            verify(Harness.reset(layout, w, h))
            const view = createTemporaryObject(component, root)
            verify(view)
            waitForRendering(view)
            return view
        }
        // The open dialog of that name, or null.
        function dialog(name) {
            const d = host.topDialog
            return d && d.objectName === name && d.opened ? d : null
        }
        function lines() { return JSON.stringify(Harness.lines()) }
        // The window with its popups, into POS_SHOT_DIR when set.
        function shoot(name) {
            const dir = Harness.shotDir()
            if (dir === "")
                return
            const window = root.Window.window.contentItem
            waitForRendering(window)
            grabImage(window).save(dir + "/" + name + "-" + root.width + "x" + root.height + ".png")
        }

        // ---- the desktop grid

        function openGrid() {
            const view = open(desktopView, "desktop", 1920, 1080)
            tryVerify(() => Find.shown(view, "orderDesktopListBuilder") !== null, 10000)
            const g = Find.named(view, "orderDesktopListBuilder")
            tryVerify(() => g.table.activeFocus)
            return g
        }
        function cellText(g, row, field) {
            const t = Find.shown(g, "gridText_" + row + "_" + field)
            return t ? t.text : null
        }
        // The characters gap ms apart on the clock, then Enter as long after the last.
        function typeKeys(text, gap) {
            for (let i = 0; i < text.length; ++i) {
                Harness.advance(gap)
                keyClick(text[i])
            }
            Harness.advance(gap)
            keyClick(Qt.Key_Return)
        }

        // With the cursor in the entry row's PLU (its editor open or not): a scanner's code (keys
        // 10 ms apart) is looked up among the items' codes and goes in once; the same keys by
        // hand (200 ms apart) are the PLU cell's commit, which takes only an entry's own code. A
        // code typed by hand afterwards goes in beside it, after any second add of the scan.
        function test_gridKeys_data() {
            return [
                { tag: "scanner, an item's code", code: "C-tea", gap: 10, editing: true, tea: true },
                { tag: "scanner, the entry's code", code: "TEA", gap: 10, editing: true, tea: true },
                { tag: "scanner, no editor open", code: "C-tea", gap: 10, editing: false, tea: true },
                { tag: "by hand, the entry's code", code: "TEA", gap: 200, editing: true, tea: true },
                { tag: "by hand, an item's code", code: "C-tea", gap: 200, editing: true, tea: false },
                // The first key typed opens the cell's editor with itself as the text.
                { tag: "by hand, no editor open", code: "TEA", gap: 200, editing: false, tea: true },
            ]
        }
        function test_gridKeys(data) {
            const g = openGrid()
            compare(g.rows.count, 1)
            compare(g.rows.currentCell, "plu")
            if (data.editing) {
                keyClick(Qt.Key_Return)
                tryCompare(g, "editingField", "plu")
            }
            typeKeys(data.code, data.gap)
            if (data.tea) {
                tryCompare(g.rows, "count", 2)
                tryVerify(() => cellText(g, 0, "product_name") === "Item tea")
            } else {
                tryCompare(Snackbar.bottom, "text", "Product not found")
                compare(g.rows.count, 1)
            }
            // Another code by hand in the entry row's PLU.
            g.cancelEdit()
            g.rows.setCurrent(g.rows.count - 1, "plu")
            g.focusGrid()
            keyClick(Qt.Key_Return)
            tryCompare(g, "editingField", "plu")
            typeKeys("MILK", 200)
            const expected = (data.tea ? [{ item: "v-tea", quantity: 1 }] : []).concat([{ item: "v-milk", quantity: 1 }])
            tryCompare(g.rows, "count", expected.length + 1)
            tryVerify(() => lines() === JSON.stringify(expected))
            shoot("barcode-desktop-grid-" + data.tag.replace(/[^a-z]+/g, "-"))
        }

        // ---- keys at a scanner's pace, queued into the window at once

        function codes() { return JSON.stringify(Harness.codeLines()) }
        function openDemoGrid() {
            const g = openGrid()
            verify(Harness.loadDemoCatalogue())
            return g
        }
        // Each code followed by its Enter.
        function scanned(codes) {
            let keys = []
            for (const c of codes)
                keys = keys.concat([c, "Return"])
            return keys
        }
        function oneEach(codes) {
            return JSON.stringify(codes.map(c => ({ code: c, quantity: 1 })))
        }
        // What the rows show, and whether an editor is still open: a line a row with its code
        // and quantity 1, the entry row empty.
        function shown(g) {
            const out = []
            for (let r = 0; r < g.rows.count; ++r)
                out.push([cellText(g, r, "plu"), cellText(g, r, "qty"), cellText(g, r, "discount")].join("|"))
            return JSON.stringify({ rows: out, editing: g.editingField })
        }
        function expectedShown(codes) {
            return JSON.stringify({ rows: codes.map(c => c + "|1|0").concat(["||"]), editing: "" })
        }

        // Ten codes from a scanner (5 ms a key, each with its Enter) become ten lines in their
        // order, whichever cell holds the cursor and however long the scanner rests between codes;
        // none of their characters stays in a cell.
        function test_scannerCodes_data() {
            return [
                { tag: "queued at once, from the entry row's PLU", pause: 0, cell: "plu", editing: false, paced: false },
                { tag: "queued at once, 60 ms between codes", pause: 60, cell: "plu", editing: false, paced: false },
                { tag: "at pace, back to back", pause: 0, cell: "plu", editing: false, paced: true },
                { tag: "at pace, 60 ms between codes", pause: 60, cell: "plu", editing: false, paced: true },
                { tag: "at pace, 300 ms between codes", pause: 300, cell: "plu", editing: false, paced: true },
                { tag: "at pace, the PLU editor open", pause: 0, cell: "plu", editing: true, paced: true },
                { tag: "at pace, from the entry row's Qty", pause: 0, cell: "qty", editing: false, paced: true },
                { tag: "at pace, from the entry row's discount", pause: 60, cell: "discount", editing: false, paced: true },
            ]
        }
        function test_scannerCodes(data) {
            const g = openDemoGrid()
            g.rows.setCurrent(0, data.cell)
            if (data.editing) {
                keyClick(Qt.Key_Return)
                tryCompare(g, "editingField", data.cell)
            }
            Harness.postKeys(scanned(root.demoCodes), 5, data.pause, data.paced)
            tryVerify(() => codes() === oneEach(root.demoCodes), 8000)
            tryVerify(() => shown(g) === expectedShown(root.demoCodes))
            compare(JSON.stringify(Harness.codeLines()), oneEach(root.demoCodes))
        }

        // A person's keys (200 ms apart) still edit the cell: a quantity typed into a line's Qty.
        function test_keysByHandEditTheCell() {
            const g = openDemoGrid()
            Harness.postKeys(scanned(["MNM-001"]), 5, 0)
            tryVerify(() => codes() === oneEach(["MNM-001"]))
            g.rows.setCurrent(0, "qty")
            Harness.postKeys(["3", "Return"], 200, 0)
            tryVerify(() => codes() === JSON.stringify([{ code: "MNM-001", quantity: 3 }]))
            compare(g.rows.currentRow, 1)
            compare(g.rows.currentCell, "plu")
        }

        // F1 queued right behind the last code's Enter pays the whole cart: ten lines, also when
        // the codes' lines are still on their way as F1 comes (each add waiting on the clock).
        function test_payRightAfterLastCode_data() {
            return [
                { tag: "queued at once", pause: 0, paced: false, slow: false },
                { tag: "at pace, back to back", pause: 0, paced: true, slow: false },
                { tag: "at pace, 60 ms between codes", pause: 60, paced: true, slow: false },
                { tag: "lines still coming", pause: 0, paced: false, slow: true },
            ]
        }
        function test_payRightAfterLastCode(data) {
            const g = openDemoGrid()
            tryVerify(() => Harness.readyToPay())
            Harness.setChangingQuantity(data.slow)
            Harness.postKeys(scanned(root.demoCodes).concat(["F1"]), 5, data.pause, data.paced)
            if (data.slow) {
                tryVerify(() => Harness.keysDelivered())
                compare(Harness.stack(), ["/order"])
                Harness.setChangingQuantity(false)
                Harness.advance(600)
            }
            tryVerify(() => Harness.stack().indexOf("/payment") >= 0, 8000)
            compare(JSON.stringify(Harness.linesAtPayment()), oneEach(root.demoCodes))
        }

        // However the sale ends, the next one starts with the cursor in the entry row's PLU.
        function test_cursorAfterSale_data() {
            return [
                { tag: "cursor left in a line's Qty", cell: "qty", editing: false },
                { tag: "a Qty editor left open", cell: "qty", editing: true },
                { tag: "cursor left in a line's price", cell: "price", editing: false },
            ]
        }
        function test_cursorAfterSale(data) {
            const g = openDemoGrid()
            Harness.postKeys(scanned(root.demoCodes.slice(0, 3)), 5, 0)
            tryVerify(() => codes() === oneEach(root.demoCodes.slice(0, 3)))
            g.rows.setCurrent(1, data.cell)
            if (data.editing) {
                keyClick(Qt.Key_Return)
                tryCompare(g, "editingField", data.cell)
            }
            // The stored sale empties the cart.
            Harness.clearCart()
            tryCompare(g.rows, "count", 1)
            tryCompare(g, "editingField", "")
            compare(g.rows.currentRow, 0)
            compare(g.rows.currentCell, "plu")
            // The next sale's first code goes in, and the cursor waits for the second one.
            Harness.postKeys(scanned(["MRG-001"]), 5, 0)
            tryVerify(() => codes() === oneEach(["MRG-001"]))
            tryVerify(() => shown(g) === expectedShown(["MRG-001"]))
        }

        // ---- the tablet's barcode button

        // A click opens the camera scanner; its shot of an item's EAN-13 puts the item in the
        // cart and the scanner opens again for the next product, until cancelled.
        function test_tabletButtonScans() {
            const side = open(tabletSide, "tablet", 1280, 800)
            Harness.showCodeOnce(root.milkCode)
            mouseClick(Find.named(side, "barcodeButton"))
            tryVerify(() => dialog("barcodeScanner") !== null)
            const first = dialog("barcodeScanner")
            verify(Harness.cameraRunning())
            shoot("barcode-tablet-scanner")
            tryVerify(() => lines() === JSON.stringify([{ item: "v-milk", quantity: 1 }]), 5000)
            tryVerify(() => dialog("barcodeScanner") !== null && dialog("barcodeScanner") !== first)
            compare(first.opened, false)
            mouseClick(Find.named(dialog("barcodeScanner"), "scannerCancel"))
            tryVerify(() => host.topDialog === null)
            compare(Harness.stack(), ["/order"])
            compare(Harness.cameraRunning(), false)
            compare(lines(), JSON.stringify([{ item: "v-milk", quantity: 1 }]))
        }

        // No camera: the click brings the "camera_not_found" alert instead of the scanner.
        function test_tabletWithoutCamera() {
            const side = open(tabletSide, "tablet", 1280, 800)
            Harness.setCamera(false)
            mouseClick(Find.named(side, "barcodeButton"))
            tryVerify(() => host.topDialog !== null && host.topDialog.opened)
            compare(host.topDialog.message, Tr.t("camera_not_found"))
            compare(Harness.lines().length, 0)
        }

        // ---- the phone's scan action and quantity sheet

        function barcodeIcon(item) {
            if (!item)
                return null
            if (item.name === "barcode" && item.objectName === "")
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = barcodeIcon(kids[i])
                if (found)
                    return found
            }
            return null
        }

        // The search bar's scan action opens the scanner; the shot of a one-item product opens
        // the quantity sheet, whose continue puts the line in the cart: a new line of 1, or the
        // sheet's quantity onto the item's line.
        function test_phoneScanToQuantitySheet() {
            const page = open(phoneScreen, "phone", 390, 844)
            const bar = Find.named(page, "portraitSearch")
            mouseClick(Find.named(bar, "searchOpen"))
            tryVerify(() => bar.searching)
            const icon = barcodeIcon(bar)
            verify(icon)
            tryVerify(() => icon.mapToItem(root, 0, 0).x + icon.width <= root.width)
            const scans = [{ plus: 0, quantity: 1 }, { plus: 1, quantity: 3 }]
            for (const scan of scans) {
                Harness.showCodeOnce(root.milkCode)
                mouseClick(icon)
                tryVerify(() => dialog("barcodeScanner") !== null)
                shoot("barcode-phone-scanner")
                tryVerify(() => dialog("bottomSheetProductDetail") !== null, 5000)
                verify(!Harness.cameraRunning())
                const sheet = dialog("bottomSheetProductDetail")
                compare(Find.named(sheet, "detailItemName").text, "Item milk")
                for (let i = 0; i < scan.plus; ++i)
                    mouseClick(Find.named(sheet, "detailPlus"))
                tryCompare(Find.named(sheet, "detailQuantity"), "text", String(1 + scan.plus))
                shoot("barcode-phone-quantity")
                mouseClick(Find.named(sheet, "detailContinue"))
                tryVerify(() => lines() === JSON.stringify([{ item: "v-milk", quantity: scan.quantity }]))
                tryVerify(() => host.topDialog === null)
                compare(Harness.stack(), ["/order"])
            }
        }
    }
}
