import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The multi-price sheet opened as a dialog route over a recording opener: what shows by device
// type and method, the field messages of a refused save, and that every way out but Save counts
// as Cancel.
Item {
    id: root
    width: 1280
    height: 800

    DialogHost { id: host; anchors.fill: parent }

    Component {
        id: openerType
        QtObject {
            property string title: "Shirt"
            property bool percent: false
            property bool fromForm: false
            property bool multi: true
            property string variationName: ""
            property string range: ""
            property string standard: ""
            property string method: ""
            property var classifications: []
            property var outlets: []
            property var prices: []
            property var percents: []
            property var rows: []
            property var calls: []
            property var saveAnswer: undefined
            function record(call) { calls = calls.concat([call]) }
            function addRow() {
                record("add")
                classifications = classifications.concat([""])
                outlets = outlets.concat([""])
                prices = prices.concat([""])
                percents = percents.concat([""])
                rows = rows.concat([{}])
            }
            function removeRow(i) {
                record("remove " + i)
                const cut = (list) => list.slice(0, i).concat(list.slice(i + 1))
                classifications = cut(classifications)
                outlets = cut(outlets)
                prices = cut(prices)
                percents = cut(percents)
                rows = cut(rows)
            }
            function save() { record("save"); return saveAnswer }
            function fill(names) {
                classifications = names.map((n) => "Group " + n)
                outlets = names.map((n) => "Outlet " + n)
                prices = names.map((n) => n + ".000")
                percents = names.map((n) => n)
                rows = names.map(() => ({}))
            }
        }
    }

    TestCase {
        name: "MultiPriceSheet"
        when: windowShown

        function init() {
            Harness.reset()
            host.clear()
            Harness.setWindow(1280, 800, false)
        }
        function cleanup() { Harness.reset() }

        function open(settings) {
            const opener = createTemporaryObject(openerType, root, settings || {})
            Navigator.goDialog(Qt.resolvedUrl("OpenerSheet.qml"), { opener: opener })
            tryVerify(() => host.topDialog() !== null && host.topDialog().opened)
            return { opener: opener, sheet: host.topDialog() }
        }
        function shown(s, name) { return Find.shown(s.sheet, name) }
        // Taps an item of the sheet once the layout shows it inside the sheet's box.
        function tap(s, item) {
            const box = Find.named(s.sheet, "multiPriceBox")
            tryVerify(() => {
                const c = item.mapToItem(box, item.width / 2, item.height / 2)
                return item.width > 0 && c.x > 0 && c.y > 0 && c.x < box.width && c.y < box.height
            })
            // A frame drawn: every layout has placed its items where the click goes.
            grabImage(root)
            mouseClick(item)
        }
        function row(s, i) { return Find.named(s.sheet, "priceRow" + i) }
        function errorOf(field) {
            const e = Find.named(field, "inputError")
            return e && e.visible ? e.text : ""
        }
        function typeInto(field, text) {
            const input = Find.named(field, "inputField")
            input.forceActiveFocus()
            keySequence("ctrl+a")
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
        }

        function test_partsByDevice_data() {
            return [
                { tag: "desktop: no standard price or method", w: 1920, h: 1080, desktop: true, fromForm: false, multi: true,
                  standard: false, headings: false, rowsTitle: true },
                { tag: "tablet: side by side with headings", w: 1280, h: 800, desktop: false, fromForm: false, multi: true,
                  standard: true, headings: true, rowsTitle: false },
                { tag: "phone: stacked under the title", w: 390, h: 844, desktop: false, fromForm: false, multi: true,
                  standard: true, headings: false, rowsTitle: true },
                { tag: "tablet variation without multi-price: the variation block alone", w: 1280, h: 800, desktop: false,
                  fromForm: true, multi: false, standard: false, headings: false, rowsTitle: false },
                { tag: "phone variation without multi-price: still the standard price", w: 390, h: 844, desktop: false,
                  fromForm: true, multi: false, standard: true, headings: false, rowsTitle: false },
            ]
        }
        function test_partsByDevice(data) {
            Harness.setWindow(data.w, data.h, data.desktop)
            const s = open({ fromForm: data.fromForm, multi: data.multi })
            compare(shown(s, "standardPriceBlock") !== null, data.standard)
            compare(shown(s, "priceMethodField") !== null, data.standard)
            compare(shown(s, "columnHeadings") !== null, data.headings)
            compare(shown(s, "rowsSection") !== null, data.multi)
            compare(shown(s, "variationBlock") !== null, data.fromForm)
            compare(Find.named(s.sheet, "sheetTitle").text, "Shirt")
            // One header and one button bar, never two.
            compare(shown(s, "pinnedHeader") !== null, true)
            compare(shown(s, "scrolledHeader"), null)
            compare(shown(s, "scrolledButtons"), null)
        }

        function test_methodDecidesThePercentColumn_data() {
            return [
                { tag: "fixed price: typed prices", percent: false },
                { tag: "a percentage method: computed prices", percent: true },
            ]
        }
        function test_methodDecidesThePercentColumn(data) {
            const s = open({ percent: data.percent })
            s.opener.fill(["10"])
            tryVerify(() => row(s, 0) !== null)
            compare(Find.shown(row(s, 0), "percentField") !== null, data.percent)
            compare(Find.named(row(s, 0), "sellingPriceField").readOnly, data.percent)
        }

        function test_noRowsHidesSaveUntilOneIsAdded() {
            const s = open({})
            compare(shown(s, "saveButton"), null)
            verify(shown(s, "cancelButton") !== null)
            tap(s, shown(s, "addRowButton"))
            compare(s.opener.calls, ["add"])
            tryVerify(() => shown(s, "saveButton") !== null)
            verify(row(s, 0) !== null)
        }

        function test_aRefusedSaveShowsEveryMessage() {
            const s = open({ percent: true })
            s.opener.addRow()
            tryVerify(() => row(s, 0) !== null)
            tap(s, shown(s, "saveButton"))
            compare(errorOf(shown(s, "standardPriceField")), "Price is required")
            compare(errorOf(shown(s, "priceMethodField")), Tr.t("field_required"))
            const line = row(s, 0)
            compare(errorOf(Find.named(line, "classificationField")), "Classification is required")
            compare(errorOf(Find.named(line, "outletField")), "Outlet is required")
            compare(errorOf(Find.named(line, "percentField")), "fill is required")
            compare(errorOf(Find.named(line, "sellingPriceField")), "Selling price is required")
            compare(s.opener.calls, ["add"])
            verify(s.sheet.opened)
        }

        function test_variationPriceIsRequired() {
            const s = open({ fromForm: true, multi: false, variationName: " Red, L" })
            compare(Find.named(s.sheet, "variationNameField").text, " Red, L")
            tap(s, shown(s, "saveButton"))
            compare(errorOf(shown(s, "variationPriceField")), "Price is required")
            compare(s.opener.calls, [])
        }

        function test_aSaveThatGoesThroughClosesWithoutCancel_data() {
            return [
                { tag: "stored: closes", answer: undefined, closes: true },
                { tag: "refused by the opener: stays", answer: false, closes: false },
            ]
        }
        function test_aSaveThatGoesThroughClosesWithoutCancel(data) {
            Harness.setWindow(1920, 1080, true)
            const s = open({ saveAnswer: data.answer })
            s.opener.fill(["12"])
            tryVerify(() => shown(s, "saveButton") !== null)
            tap(s, shown(s, "saveButton"))
            compare(s.opener.calls, ["save"])
            if (data.closes) {
                tryCompare(host, "routes", [])
            } else {
                verify(s.sheet.opened)
                compare(host.routes.length, 1)
            }
        }

        function test_everyOtherWayOutCountsAsCancel_data() {
            return [
                { tag: "tap beside the box", how: "outside" },
                { tag: "Escape", how: "escape" },
                { tag: "close cross", how: "cross" },
                { tag: "Cancel button", how: "button" },
                { tag: "the route closed by the navigator", how: "navigator" },
            ]
        }
        function test_everyOtherWayOutCountsAsCancel(data) {
            const s = open({})
            s.opener.addRow()
            if (data.how === "outside")
                mouseClick(s.sheet.contentItem, 5, 5)
            else if (data.how === "escape")
                keyClick(Qt.Key_Escape)
            else if (data.how === "cross")
                tap(s, shown(s, "closeCross"))
            else if (data.how === "button")
                tap(s, shown(s, "cancelButton"))
            else
                Navigator.close()
            tryCompare(host, "routes", [])
            compare(s.opener.calls, ["add", "cancel"])
        }

        function test_aPagePushedOverTheSheetIsNoCancel() {
            const s = open({})
            // What the window does to the dialogs a page covers: they close and the routes stay.
            host.routes[0].hidden = true
            s.sheet.close()
            compare(host.routes.length, 1)
            compare(s.opener.calls, [])
        }

        function test_removingARowShiftsTheOthersUp() {
            Harness.setWindow(1920, 1080, true)
            const s = open({ percent: true })
            s.opener.fill(["1", "2", "3"])
            tryVerify(() => row(s, 2) !== null)
            // Laid out: the rows stand one under the other.
            tryVerify(() => row(s, 2).y > row(s, 1).y && row(s, 1).y > 0)
            tap(s, Find.named(row(s, 1), "removeRow"))
            compare(s.opener.calls, ["remove 1"])
            tryVerify(() => row(s, 2) === null)
            const second = row(s, 1)
            compare(Find.named(second, "classificationField").text, "Group 3")
            compare(Find.named(second, "outletField").text, "Outlet 3")
            compare(Find.named(second, "percentField").text, "3")
            compare(Find.named(second, "sellingPriceField").text, "3.000")
            compare(Find.named(row(s, 0), "classificationField").text, "Group 1")
        }

        function test_typingGoesToTheOpener() {
            const s = open({ percent: true })
            s.opener.addRow()
            tryVerify(() => row(s, 0) !== null)
            typeInto(shown(s, "standardPriceField"), "10000")
            compare(s.opener.calls[s.opener.calls.length - 1], "recalculate 10.000")
            typeInto(Find.named(row(s, 0), "percentField"), "1x5")
            compare(s.opener.calls[s.opener.calls.length - 1], "persen 15 0")
            tap(s, Find.named(row(s, 0), "classificationField"))
            tap(s, Find.named(row(s, 0), "outletField"))
            tap(s, shown(s, "priceMethodField"))
            compare(s.opener.calls.slice(-3), ["classification 0", "outlet 0", "method"])
        }

        function test_theOpenersValuesShowAsTheyChange() {
            const s = open({ percent: true })
            s.opener.addRow()
            tryVerify(() => row(s, 0) !== null)
            typeInto(Find.named(row(s, 0), "percentField"), "10")
            // The opener computes the row price from the percentage.
            s.opener.prices = ["9.000"]
            compare(Find.named(row(s, 0), "sellingPriceField").text, "9.000")
            s.opener.standard = "10.000"
            compare(shown(s, "standardPriceField").text, "10.000")
        }
    }
}
