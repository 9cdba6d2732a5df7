import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find
import "fixtures.js" as F

// What a row and a tile show: letter bands, stock by sign, the sold-out status in any case, the
// desktop unit chips, the spinner of the entry being deleted, the picker's bare desktop rows, the
// tile's edit right.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; ListHost { anchors.fill: parent } }

    TestCase {
        name: "ProductRows"
        when: windowShown

        function open(entries, device, options) {
            const d = device || "desktop"
            Harness.reset(d, d === "phone" ? 390 : 1280, d === "phone" ? 844 : 800)
            Snackbar.reset()
            Rights.set({})
            const host = createTemporaryObject(hostComponent, root, Object.assign({ entries: entries }, options || {}))
            waitForRendering(host)
            return host
        }
        function row(host, name) { return Find.named(host, "productRow " + name) }

        function test_letterBandsIgnoreCase() {
            const host = open([F.entry("e-1", "apple"), F.entry("e-2", "Avocado"), F.entry("e-3", "banana"),
                               F.entry("e-4", "Berry"), F.entry("e-5", "apricot")])
            const bands = []
            for (let i = 0; i < 5; ++i)
                bands.push(host.list.headerOf(i))
            compare(bands, ["A", "", "B", "", "A"])
        }

        function test_stockText_data() {
            return [
                { tag: "none on hand", entry: F.entry("e-1", "Tea", { onHand: 0 }), text: "0 pcs", color: "#f58f33" },
                { tag: "half a unit short", entry: F.entry("e-1", "Tea", { onHand: -0.5 }), text: "0 pcs", color: "#fc3232" },
                { tag: "cut to a whole number", entry: F.entry("e-1", "Tea", { onHand: 7.9 }), text: "7 pcs", color: "#f58f33" },
                { tag: "sold out in another case", entry: F.entry("e-1", "Tea", { onHand: 3, status: "Sold_Out" }), text: "3 pcs", color: "#5d6d89" },
                { tag: "no items", entry: { id: "e-1", name: "Tea", products: [] }, text: "0 -", color: "#fc3232" },
            ]
        }
        function test_stockText(data) {
            const host = open([data.entry])
            const stock = Find.named(row(host, "Tea"), "rowStock")
            compare(stock.text, data.text)
            compare(String(stock.color), data.color)
        }

        // A status that differs from "sold_out" only in case counts as sold out in the row.
        function test_soldOutInAnyCase_data() {
            return [
                { tag: "sold_out", status: "sold_out", soldOut: true },
                { tag: "SOLD_OUT", status: "SOLD_OUT", soldOut: true },
                { tag: "available", status: "available", soldOut: false },
                { tag: "no status", status: undefined, soldOut: false },
            ]
        }
        function test_soldOutInAnyCase(data) {
            const host = open([F.entry("e-1", "Tea", { status: data.status })])
            const r = row(host, "Tea")
            compare(Find.named(r, "soldOutBadge").visible, data.soldOut)
            compare(String(Find.named(r, "rowName").color), data.soldOut ? "#5d6d89" : String(Theme.primary))
        }

        // The chips: the item's own unit, then conversions from another unit into it.
        function test_desktopUnitChips_data() {
            const pcs = { id: "u-pcs", name: "Pcs" }
            const box = { id: "u-box", name: "Box" }
            return [
                { tag: "no conversions", conversions: [], chips: [] },
                { tag: "into the item's unit", conversions: [{ unit: box, target: pcs }], chips: ["Pcs", "Box"] },
                { tag: "same unit or another target skipped",
                  conversions: [{ unit: pcs, target: pcs }, { unit: box, target: { id: "u-kg", name: "Kg" } },
                                { unit: { id: "u-pack", name: "Pack" }, target: pcs }],
                  chips: ["Pcs", "Pack"] },
            ]
        }
        function test_desktopUnitChips(data) {
            const host = open([F.entry("e-1", "Tea", { conversions: data.conversions })])
            const strip = Find.named(row(host, "Tea"), "unitStrip")
            compare(strip.visible, data.chips.length > 0)
            for (const name of data.chips)
                verify(Find.named(strip, "unitChip " + name) !== null, name)
        }

        function test_spinnerOnlyOnTheRowBeingDeleted() {
            const host = open([F.entry("e-1", "Tea"), F.entry("e-2", "Toast"), F.entry("e-3", "Tonic")])
            host.ctl.deletingId = "e-2"
            for (const [name, deleting] of [["Tea", false], ["Toast", true], ["Tonic", false]]) {
                const r = row(host, name)
                compare(Find.named(r, "deleteSpinner").visible, deleting, name)
                compare(Find.named(r, "optionsMenuButton").visible, !deleting, name)
            }
        }

        function test_trailingPart_data() {
            return [
                { tag: "desktop, management", device: "desktop", picker: false, trailing: true },
                { tag: "desktop, picker", device: "desktop", picker: true, trailing: false },
                { tag: "phone, picker", device: "phone", picker: true, trailing: true },
            ]
        }
        function test_trailingPart(data) {
            const host = open([F.entry("e-1", "Tea")], data.device, { isFromStartSelling: data.picker })
            compare(Find.named(row(host, "Tea"), "rowTrailing").visible, data.trailing)
        }

        function test_tileTapNeedsTheEditRight_data() {
            return [
                { tag: "without the right", granted: false },
                { tag: "with the right", granted: true },
            ]
        }
        function test_tileTapNeedsTheEditRight(data) {
            const host = open([F.entry("e-1", "Tea", { status: "sold_out", package: true })], "tablet")
            host.ctl.isListView = false
            Rights.set({ "data_stores.products.catalogs.edit": data.granted })
            waitForRendering(host)
            const tile = Find.named(host, "productTile Tea")
            verify(tile !== null)
            // The tile looks the same either way.
            verify(Find.named(tile, "soldOutLayer").visible)
            verify(Find.named(tile, "packageMark").visible)
            const depth = Navigator.depth
            mouseClick(tile)
            compare(Snackbar.bottom.text, data.granted ? undefined : Tr.t("dont_have_permission"))
            // The options sheet opens as a dialog route.
            compare(Navigator.depth, depth + (data.granted ? 1 : 0))
        }

        function test_tileWithoutANameShowsADash() {
            const host = open([{ id: "e-1", products: [F.item("p-1")] }], "tablet")
            host.ctl.isListView = false
            waitForRendering(host)
            const tile = Find.named(host, "productTile -")
            compare(Find.named(tile, "tileName").text, "-")
            compare(Find.named(tile, "tileInitials").text, "-")
        }
    }
}
