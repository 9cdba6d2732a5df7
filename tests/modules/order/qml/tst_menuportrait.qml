import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find
import "../../promo/qml"
import "menufixtures.js" as Fx

// "/menu_product_portrait" on a phone: the typed fields on the cart's clocks, the discount modes,
// the price gate, the variant chooser's disabled options, the reward lock, Save and Back, and the
// unit sheet over the page.
Item {
    id: root
    width: 390
    height: 844

    readonly property var allRights: ({ "sales.invoices.price.list": true, "sales.invoices.price.edit": true })
    Component { id: pageComponent; ShowMenuProductPortrait { anchors.fill: parent } }
    DialogHost { id: host }

    TestCase {
        name: "MenuPortrait"
        when: windowShown

        function cleanup() { host.clear() }

        function openPage(entry, item, rights, edit) {
            Harness.reset("android", rights === undefined ? root.allRights : rights)
            Harness.window(390, 844)
            if (edit)
                Harness.prepareEdit(edit, item)
            else
                Harness.prepareNew(entry, item || {})
            Harness.open("/menu_product_portrait", { product: entry, orderItem: edit ? edit[0] : null, isEditModal: !!edit })
            const page = createTemporaryObject(pageComponent, root)
            verify(page)
            return page
        }
        function orders() { return Controllers.get("OrdersController") }
        function menuLine() { return Harness.menuLines()[0] }
        function field(page, name) { return Find.named(page, name) }
        // Replaces the field's text as typing would (every keystroke reaches the field's handler).
        function typeInto(page, name, text) {
            const f = field(page, name)
            verify(f, name)
            f.field.forceActiveFocus()
            f.field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
        }
        // Taps the item once its layout has placed it.
        function tap(item) {
            verify(item)
            tryVerify(() => {
                for (let p = item; p; p = p.parent)
                    if (isPolishScheduled(p))
                        return false
                return item.width > 0 && item.height > 0
            }, 10000)
            mouseClick(item)
        }
        function openMore(page) {
            const more = Find.shown(page, "moreOption")
            mouseClick(more)
            // Open and laid out below its heading, so taps land on the fields.
            tryVerify(() => {
                const fields = Find.shown(page, "moreOptionFields")
                return fields !== null && fields.height > 0
                       && fields.mapToItem(page, 0, 0).y >= more.mapToItem(page, 0, 0).y + more.height
            }, 10000)
        }

        function test_quantityTiming_data() {
            return [{ tag: "empty after 3 s", typed: "", soon: 1, later: 0 },
                    { tag: "trailing point after 3 s", typed: "2.", soon: 1, later: 2 },
                    { tag: "decimal at once", typed: "2.5", soon: 2.5, later: 2.5 }]
        }
        function test_quantityTiming(data) {
            const tea = Fx.item("i-1", 10000)
            const page = openPage(Fx.entry([tea]), tea)
            typeInto(page, "menuQuantity", data.typed)
            Harness.advance(499)
            compare(menuLine().quantity, 1)
            Harness.advance(1)
            compare(menuLine().quantity, data.soon)
            Harness.advance(3000)
            if (data.later === 0)
                compare(Harness.menuLines().length === 0 || menuLine().quantity === 0, true)
            else
                compare(menuLine().quantity, data.later)
            tryCompare(field(page, "menuQuantity"), "text", String(data.later))
        }

        // The shared fault: a quantity typed just before the note is kept, and the field shows it.
        function test_quantityThenNote() {
            const tea = Fx.item("i-1", 10000)
            const page = openPage(Fx.entry([tea]), tea)
            typeInto(page, "menuQuantity", "3")
            Harness.advance(100)
            typeInto(page, "menuNote", "less ice")
            Harness.advance(500)
            compare(menuLine().quantity, 3)
            compare(menuLine().note, "less ice")
            compare(field(page, "menuQuantity").text, "3")
        }

        function test_discount_data() {
            return [{ tag: "percent: floor of the gross's share", amountMode: false, typed: "12", rate: 12, amount: 2639 },
                    { tag: "amount: its rate of the gross", amountMode: true, typed: "5499", rate: 25, amount: 5499 }]
        }
        function test_discount(data) {
            const tea = Fx.item("i-1", 10998)
            const page = openPage(Fx.entry([tea]), tea)
            typeInto(page, "menuQuantity", "2")
            Harness.advance(500)
            openMore(page)
            if (data.amountMode) {
                mouseClick(Find.shown(page, "discountSymbol"))
                compare(orders().discountSymbol, KitRules.currencySymbol())
            }
            typeInto(page, "menuDiscount", data.typed)
            Harness.advance(500)
            compare(menuLine().discount.rate, data.rate)
            compare(menuLine().discount.amount, data.amount)
        }

        function test_percentFormatterRefusesAbove100() {
            const tea = Fx.item("i-1", 10000)
            const page = openPage(Fx.entry([tea]), tea)
            openMore(page)
            typeInto(page, "menuDiscount", "150")
            compare(field(page, "menuDiscount").text, "15")
            typeInto(page, "menuDiscount", "100.")
            compare(field(page, "menuDiscount").text, "100")
            Harness.advance(500)
            compare(menuLine().discount.rate, 100)
        }

        function test_priceGate_data() {
            return [{ tag: "no list right", rights: {}, readOnly: true, text: "", hint: "dont_have_permission", warns: false, header: false },
                    { tag: "list right only", rights: { "sales.invoices.price.list": true }, readOnly: true, text: "10.000", hint: "", warns: true, header: true },
                    { tag: "both rights", rights: root.allRights, readOnly: false, text: "10.000", hint: "currency", warns: false, header: true }]
        }
        function test_priceGate(data) {
            const tea = Fx.item("i-1", 10000)
            const page = openPage(Fx.entry([tea]), tea, data.rights)
            openMore(page)
            const price = Find.shown(page, "menuPrice")
            verify(price)
            compare(price.readOnly, data.readOnly)
            compare(price.text, data.text)
            const hints = { "dont_have_permission": Tr.t("dont_have_permission"), "currency": KitRules.currencySymbol() + " 0", "": "" }
            compare(price.hintText, hints[data.hint])
            compare(Find.shown(page, "headerPrice") !== null, data.header)
            mouseClick(price)
            compare(Harness.snacks().indexOf(Tr.t("dont_have_permission")) >= 0, data.warns)
        }

        // Options no remaining item carries are greyed and take no tap; a full match shows Save.
        function test_disabledOptions() {
            const entry = Fx.sizedTea()
            const page = openPage(entry, null)
            verify(Find.shown(page, "menuSave") === null)
            tap(Find.shown(page, "variant S"))
            tryCompare(Find.shown(page, "variant Normal"), "color", Theme.lightGrey)
            compare(orders().selectedVariantProduct.id, "s-less")
            // A disabled option ignores the tap.
            tap(Find.shown(page, "variant Normal"))
            compare(orders().selectedVariantProduct.id, "s-less")
            tryVerify(() => Find.shown(page, "menuSave") !== null, 10000)
            // Releasing the size leaves no item and hides Save.
            tap(Find.shown(page, "variant S"))
            tryVerify(() => Find.shown(page, "menuSave") === null, 10000)
        }

        function test_lockedRewardShowsHeaderAndNote() {
            const tea = Fx.item("i-1", 10000)
            const reward = Fx.line(1, null, "i-1", 1, 10000)
            reward.isReward = true
            Harness.reset("android", root.allRights)
            Harness.claimReward("i-1")
            compare(Harness.claimedCount(), 1)
            const entry = Fx.entry([tea], { add_ons: Fx.addonGroup() })
            Harness.prepareEdit([reward], tea)
            Harness.open("/menu_product_portrait", { product: entry, orderItem: reward, isEditModal: true })
            const page = createTemporaryObject(pageComponent, root)
            verify(Find.shown(page, "menuTitle"))
            verify(Find.shown(page, "menuNote"))
            compare(Find.shown(page, "menuAddons"), null)
            compare(Find.shown(page, "moreOption"), null)
            compare(field(page, "menuQuantity").enabled, false)
            mouseClick(Find.shown(page, "menuPlus"))
            compare(menuLine().quantity, 1)
            verify(Find.shown(page, "menuDelete"))
        }

        function test_saveCountsTheChosenItem() {
            const entry = Fx.sizedTea()
            const page = openPage(entry, entry.products[2])
            typeInto(page, "menuQuantity", "2")
            Harness.advance(500)
            mouseClick(Find.shown(page, "menuSave"))
            compare(Harness.cartLines().length, 1)
            compare(Harness.cartLines()[0].quantity, 2)
            compare(Harness.countedItems(), ["l-normal", "l-normal"])
            compare(Harness.stack(), [])
        }

        function test_noItemNoUnitSheet() {
            const page = openPage(Fx.sizedTea(), null)
            openMore(page)
            mouseClick(Find.shown(page, "menuUnit"))
            compare(Harness.snacks(), [Tr.t("select_variant_first")])
            compare(host.dialogs.length, 0)
        }

        // The item's own unit and the conversions into it; the mark follows the unit field.
        function test_unitSheet() {
            const pcs = Fx.unit("u-pcs", "Pcs"), box = Fx.unit("u-box", "Box"), pack = Fx.unit("u-pack", "Pack")
            const tea = Fx.item("i-1", 1000, { unit_conversions: [
                { unit: pcs, target: pcs, conversion: 1, conversion_value: 1 },
                { unit: box, target: pcs, conversion: 12, conversion_value: 12 },
                { unit: pcs, target: pack, conversion: 6, conversion_value: 6 }] })
            const page = openPage(Fx.entry([tea]), tea)
            openMore(page)
            mouseClick(Find.shown(page, "menuUnit"))
            tryVerify(() => host.topDialog !== null, 10000)
            const sheet = host.topDialog
            tryVerify(() => Find.shown(sheet, "unitRow Box") !== null, 10000)
            verify(Find.shown(sheet, "unitRow Pcs"))
            compare(Find.shown(sheet, "unitRow Pack"), null)
            verify(Find.shown(Find.shown(sheet, "unitRow Pcs"), "unitChosen"))
            compare(Find.shown(Find.shown(sheet, "unitRow Box"), "unitChosen"), null)

            // The mark follows the menu's unit field.
            orders().menuUnitController = "Box"
            tryVerify(() => Find.shown(Find.shown(sheet, "unitRow Box"), "unitChosen") !== null, 10000)
            compare(Find.shown(Find.shown(sheet, "unitRow Pcs"), "unitChosen"), null)
            orders().menuUnitController = "Pcs"

            mouseClick(Find.shown(sheet, "unitRow Box"))
            compare(orders().menuUnitController, "Box")
            compare(menuLine().unit.id, "u-box")
            tryCompare(host.dialogs, "length", 0)
            compare(Harness.stack(), ["/menu_product_portrait"])
        }

        // The total opens the line's summary over the page; Back closes only the summary.
        function test_productSummary() {
            const tea = Fx.item("i-1", 10000)
            const page = openPage(Fx.entry([tea], { add_ons: Fx.addonGroup() }), tea)
            orders().addListItem(Fx.addonGroup()[0].options[1])
            tap(Find.shown(page, "menuTotalArea"))
            tryVerify(() => host.topDialog !== null && host.topDialog.objectName === "menuProductSummary", 10000)
            const sheet = host.topDialog
            tryVerify(() => Find.shown(sheet, "summaryRow Tea i-1") !== null, 10000)
            verify(Find.shown(sheet, "summaryRow Jelly"))
            page.back()
            compare(Harness.stack(), ["/menu_product_portrait"])
            compare(Harness.menuLines().length, 1)
        }

        // The tax sheet is the accounting module's tax list; the tax it answers with goes on the line.
        function test_taxSheet() {
            const tea = Fx.item("i-1", 10000)
            const page = openPage(Fx.entry([tea]), tea)
            openMore(page)
            mouseClick(Find.shown(page, "menuTax"))
            tryVerify(() => host.topDialog !== null && host.topDialog.objectName === "taxListBuilder", 10000)
            compare(host.topDialog.title, Tr.t("select_tax"))
            Navigator.close({ id: "t-5", name: "PB1", code: "PB1", rate: 10 })
            tryCompare(orders(), "menuTaxController", "PB1")
            compare(menuLine().taxes.length, 1)
            compare(menuLine().taxes[0].name, "PB1")
            compare(Harness.stack(), ["/menu_product_portrait"])
        }

        // Back closes the open chooser only; the next Back closes the page and resets the menu.
        function test_backClosesTheChooserFirst() {
            const tea = Fx.item("i-1", 1000)
            const page = openPage(Fx.entry([tea]), tea)
            openMore(page)
            mouseClick(Find.shown(page, "menuUnit"))
            tryVerify(() => host.topDialog !== null, 10000)
            compare(Harness.stack().length, 2)
            page.back()
            compare(Harness.stack(), ["/menu_product_portrait"])
            compare(Harness.menuLines().length, 1)
            page.back()
            compare(Harness.stack(), [])
            compare(Harness.menuLines().length, 0)
        }
    }
}
