import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The product detail: header stock for one item, the items section for several, the price range
// in price order, the multiple prices without zero rows, badges, add-ons, package contents and
// the recipe; the page keeps its entry in the controller and opens the stock sheet only online.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: content; ProductDetailContent { anchors.fill: parent } }
    Component { id: page; ProductDetailView { anchors.fill: parent } }
    Component {
        id: fakeProducts
        QtObject { property var detailProduct: null }
    }
    Component {
        id: fakePrices
        QtObject {
            property var rowsById: ({})
            property var asked: []
            // Kept without a change signal: the page reads prices inside a binding.
            function getSellingPrices(id) { asked.push(id); return rowsById[id] || [] }
        }
    }
    Component {
        id: fakeLookups
        QtObject {
            function categoryName(id) { return id === "cat-1" ? "Minuman" : "" }
            function unitName(id) { return id === "u-1" ? "Gelas" : "" }
        }
    }

    function item(id, name, price, onHand, extra) {
        const out = { id: id, name: name, unit_price: price, quantity: { on_hand: onHand },
                      unit: { id: "u-1", name: "pcs", code: "pc" } }
        return Object.assign(out, extra || {})
    }
    function row(amount, outletName, group) {
        return { price: { amount: amount }, quantity: { minimum: 1, maximum: 10 }, unit: { code: "pc" },
                 department: { name: outletName }, customer_classification: { name: group } }
    }
    function texts(view, name) {
        const out = []
        collect(view, name, out)
        return out.map(i => i.text)
    }
    function collect(item, name, out) {
        if (!item)
            return
        if (item.objectName === name && item.visible)
            out.push(item)
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i)
            collect(kids[i], name, out)
    }

    TestCase {
        name: "ProductDetail"
        when: windowShown

        function cleanup() { Snackbar.reset(); Harness.resetNavigator() }

        function test_stockPlacement_data() {
            return [
                { tag: "one item: header stock, no items section",
                  products: [item("i1", "Tea", 15000, 5)],
                  header: "Available 5 pcs", headerRed: false, items: [] },
                { tag: "one item below zero: cut toward zero, in red",
                  products: [item("i1", "Tea", 15000, -2.5)],
                  header: "Available -2 pcs", headerRed: true, items: [] },
                { tag: "two items: a stock line each, none in the header",
                  products: [item("i1", "Tea L", 20000, -2.5), item("i2", "Tea S", 15000, 12)],
                  header: null, items: ["12.0 pcs", "-2.5 pcs"] }
            ]
        }
        function test_stockPlacement(data) {
            const view = createTemporaryObject(content, root, { product: { name: "Tea", products: data.products } })
            const header = Find.named(view, "headerStock")
            compare(header.visible, data.header !== null)
            compare(Find.named(view, "itemsSection").visible, data.items.length > 0)
            if (data.header !== null) {
                compare(Find.named(header, "stockText").text, data.header)
                compare(Qt.colorEqual(Find.named(header, "stockText").color, Theme.danger), data.headerRed)
            }
            compare(texts(Find.named(view, "itemsSection"), "stockText"), data.items)
        }

        function test_priceRange_data() {
            return [
                { tag: "no items: the entry's highest price",
                  entry: { products: [], unit_price: { min: 1000, max: 9000 } }, low: 9000, high: null, names: [] },
                { tag: "one item: its price", entry: { products: [item("i1", "Tea", 15000, 1)] }, low: 15000, high: null, names: [] },
                { tag: "two items: lowest first, listed in that order",
                  entry: { products: [item("i1", "Tea L", 20000, 1), item("i2", "Tea S", 15000, 1)] },
                  low: 15000, high: 20000, names: ["Tea S", "Tea L"] },
                { tag: "equal prices: shown twice",
                  entry: { products: [item("i1", "Tea L", 15000, 1), item("i2", "Tea S", 15000, 1)] },
                  low: 15000, high: 15000, names: ["Tea L", "Tea S"] }
            ]
        }
        function test_priceRange(data) {
            const view = createTemporaryObject(content, root, { product: Object.assign({ name: "Tea" }, data.entry) })
            const expected = data.high === null ? Harness.currency(data.low)
                                                : Harness.currency(data.low) + " - " + Harness.currency(data.high)
            compare(Find.named(Find.named(view, "rowPrice"), "expandedValue").text, expected)
            compare(texts(Find.named(view, "itemsSection"), "itemName"), data.names)
        }

        function test_multiPrice_data() {
            return [
                { tag: "zero amounts left out", rows: [row(14000, "Pusat", "Grosir"), row(0, "Pusat", "Member")],
                  shown: true, amounts: 1, outlets: ["Outlet : Pusat"] },
                { tag: "an outlet without a name shows nothing under the range", rows: [row(14000, "", "Grosir")],
                  shown: true, amounts: 1, outlets: [""] },
                { tag: "no rows: no section", rows: [], shown: false, amounts: 0, outlets: [] }
            ]
        }
        function test_multiPrice(data) {
            const view = createTemporaryObject(content, root, {
                product: { name: "Tea", products: [item("i1", "Tea", 15000, 1)] },
                priceRows: { "i1": data.rows } })
            const block = Find.named(view, "singleItemPrices")
            compare(block.visible, data.shown)
            compare(texts(block, "priceRowAmount").length, data.amounts)
            const values = []
            collect(block, "priceRowRange", values)
            compare(values.map(v => Find.named(v, "expandedValue").text), data.outlets)
            if (data.amounts > 0) {
                compare(Find.named(block, "priceRowRange").title, "Qty 1 - 10 pc")
                compare(Find.named(block, "priceRowGroup").text, "Grosir")
            }
        }

        function test_badgesAndInformation() {
            const view = createTemporaryObject(content, root, {
                categoryName: "", unitName: "Gelas",
                product: { name: "Tea", is_active: false, status: "sold_out", is_package: true,
                           products: [item("i1", "Tea", 15000, 1, { selling_taxes: [{ name: "PPN", rate: 11 }] })] } })
            // An inactive entry still draws its badge, empty.
            compare(Find.named(view, "statusBadge").visible, true)
            compare(Find.named(view, "statusBadgeText").text, "")
            compare(Find.named(view, "soldOutBadge").visible, true)
            compare(Find.named(view, "infoSection").title, "Package Information")
            compare(Find.named(Find.named(view, "rowCategory"), "expandedValue").text, "-")
            compare(Find.named(Find.named(view, "rowBaseUnit"), "expandedValue").text, "Gelas")
            compare(Find.named(Find.named(view, "rowTax"), "expandedValue").text, "PPN (11%)")
            compare(Find.named(view, "rowPrice").title, "Price")

            const plain = createTemporaryObject(content, root, { product: { name: "Tea", status: "available",
                                                                             products: [item("i1", "Tea", 1, 1)] } })
            compare(Find.named(plain, "statusBadgeText").text, "Active")
            compare(Find.named(plain, "soldOutBadge").visible, false)
            compare(Find.named(plain, "rowTax").visible, false)
            compare(Find.named(plain, "addonsSection").visible, false)
            compare(Find.named(plain, "packageSection").visible, false)
        }

        function test_addonsAndPackages() {
            const view = createTemporaryObject(content, root, { product: {
                name: "Paket Hemat", products: [item("i1", "Paket Hemat", 30000, 1)],
                add_ons: [{ catalog: { name: "Topping" },
                            options: [{ name: "Topping - Boba", unit_price: 3000 }, { name: "Jelly", unit_price: 2000 },
                                      { name: "Es - Teh - Lemon", unit_price: 1000 }] }],
                packages: [
                    { quantity: 2, unit: { name: "pcs" },
                      catalog: { name: "Teh", products: [item("a", "Teh L", 9000, 1), item("b", "Teh S", 7000, 1, { is_selected: true })] } },
                    { quantity: 1, unit: { name: "box" },
                      catalog: { name: "Roti", products: [item("c", "Roti Coklat", 5000, 1), item("d", "Roti Keju", 6000, 1)] } }
                ] } })
            const group = Find.named(view, "addonGroup")
            compare(group.title, "Topping")
            compare(group.expanded, false)
            group.expanded = true
            tryCompare(Find.named(view, "addonOptionName"), "visible", true)
            compare(texts(Find.named(view, "addonsSection"), "addonOptionName"), ["Boba", "Jelly", "Lemon"])
            const section = Find.named(view, "packageSection")
            compare(texts(section, "packageName"), ["Teh S", "Roti"])
            compare(texts(section, "packageQuantity"), ["2 pcs", "1 box"])
            compare(texts(section, "packagePrice"), [view.money(7000), view.money(5000)])
        }

        function test_recipeOnlyForOneItem() {
            const recipe = [{ product: { name: "Gula" }, quantity: 2.5, unit: { name: "gram" } }]
            const one = createTemporaryObject(content, root, { recipe: recipe,
                                                               product: { name: "Tea", products: [item("i1", "Tea", 1, 1)] } })
            compare(Find.named(one, "recipeSection").visible, true)
            compare(Find.named(one, "recipeRow").title, "Gula")
            compare(Find.named(one, "recipeRow").value, "2.5 gram")
            const two = createTemporaryObject(content, root, { recipe: recipe, product: {
                name: "Tea", products: [item("i1", "Tea L", 2, 1), item("i2", "Tea S", 1, 1)] } })
            compare(Find.named(two, "recipeSection").visible, false)
            const none = createTemporaryObject(content, root, { product: { name: "Tea", products: [item("i1", "Tea", 1, 1)] } })
            compare(Find.named(none, "recipeSection").visible, false)
        }

        function test_stockTapAsksForTheItem() {
            const view = createTemporaryObject(content, root, { product: {
                name: "Tea", products: [item("i1", "Tea L", 20000, 1), item("i2", "Tea S", 15000, 1)] } })
            const spy = createTemporaryObject(spyComponent, root, { target: view, signalName: "stockRequested" })
            const lines = []
            collect(Find.named(view, "itemsSection"), "itemStock", lines)
            mouseClick(lines[1])
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0].id, "i1")
        }

        function test_pageKeepsTheEntryAndReadsItsPrices() {
            const products = createTemporaryObject(fakeProducts, root)
            const prices = createTemporaryObject(fakePrices, root, { rowsById: { "i1": [row(14000, "Pusat", "Grosir")] } })
            const entry = { id: "p1", name: "Tea", category: { id: "cat-1" }, products: [item("i1", "Tea", 15000, 1)] }
            const view = createTemporaryObject(page, root, { products: products, sellingPrices: prices,
                                                             lookups: createTemporaryObject(fakeLookups, root),
                                                             argument: entry })
            compare(products.detailProduct.id, "p1")
            compare(Find.named(view, "detailName").text, "Tea")
            compare(prices.asked, ["i1"])
            compare(Find.named(view, "singleItemPrices").visible, true)
            compare(Find.named(Find.named(view, "rowCategory"), "expandedValue").text, "Minuman")
            compare(Find.named(Find.named(view, "rowBaseUnit"), "expandedValue").text, "Gelas")

            // Opened without an entry, the one held stays.
            const again = createTemporaryObject(page, root, { products: products, sellingPrices: prices,
                                                              lookups: createTemporaryObject(fakeLookups, root),
                                                              argument: undefined })
            compare(products.detailProduct.id, "p1")
            compare(Find.named(again, "detailName").text, "Tea")
        }

        function test_stockSheetOnlyOnline_data() {
            return [
                { tag: "offline: the warning, no sheet", online: false, warning: "Please check your connection", opened: 0 },
                { tag: "online: the sheet", online: true, warning: undefined, opened: 1 }
            ]
        }
        function test_stockSheetOnlyOnline(data) {
            const products = createTemporaryObject(fakeProducts, root, { detailProduct: {
                id: "p1", name: "Tea", products: [item("i1", "Tea", 15000, 1)] } })
            const view = createTemporaryObject(page, root, { products: products,
                                                             sellingPrices: createTemporaryObject(fakePrices, root),
                                                             lookups: createTemporaryObject(fakeLookups, root),
                                                             argument: undefined, online: data.online })
            const before = Harness.navigatorDepth()
            mouseClick(Find.named(view, "headerStock"))
            compare(Snackbar.bottom.text, data.warning)
            compare(Harness.navigatorDepth() - before, data.opened)
        }

        function test_moneyFollowsTheCompanyCurrency() {
            const view = createTemporaryObject(content, root, { product: {
                name: "Tea", products: [item("i1", "Tea L", 20000, 1), item("i2", "Tea S", 15000, 1)] } })
            Harness.storeCurrency("IDR", "Rp")
            tryVerify(() => Find.named(view, "itemPrice").text.startsWith("Rp "))
            verify(Find.named(Find.named(view, "rowPrice"), "expandedValue").text.startsWith("Rp "))
        }

        Component { id: spyComponent; SignalSpy {} }
    }
}
