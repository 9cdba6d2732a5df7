import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find

// The promotion panels over the engine and the local promotions: the strip's banner and tour
// step, the catalogue with F10, the obtained promotions' chips, and the cards of the dialog of
// active promotions.
Item {
    id: root
    width: Number(Harness.env("POS_SHOT_WIDTH") || 1280)
    height: Number(Harness.env("POS_SHOT_HEIGHT") || 800)

    Rectangle { anchors.fill: parent; color: Theme.canvas }
    Component {
        id: stripComponent
        PanelPromo { x: 16; y: 16; width: root.width - 32 }
    }
    Component {
        id: columnComponent
        Column {
            x: 16; y: 16
            width: Math.min(420, root.width - 32)
            spacing: 16
            PromoGotWidget { objectName: "got"; width: parent.width }
            PromoCatalogWidget { objectName: "catalog"; width: parent.width }
        }
    }
    SplitPromoHost { id: host }

    TestCase {
        name: "PromoPanels"
        when: windowShown
        readonly property var two: [{ id: "a", name: "Hemat Sepuluh", rate: 10 },
                                    { id: "b", name: "Potong Tiga Ribu", amount: 3000 }]

        function engine() { return PromoPanels.engine() }

        function init() {
            host.clear()
            // The last case's dialogs are gone before this one taps.
            wait(1)
            Harness.reset(root.width >= 1920 ? "desktop" : (root.width > root.height ? "tablet" : "phone"))
        }
        function cleanup() {
            host.clear()
        }
        function shot(name) {
            const folder = Harness.env("POS_SHOT_DIR")
            if (folder === "")
                return
            wait(400)
            grabImage(root.Window.window.contentItem).save(folder + "/" + name + "-" + root.width + "x" + root.height + ".png")
        }
        // The row named prefix + index that shows the promotion of that id.
        function rowOf(item, prefix, id) {
            for (let i = 0; i < 10; ++i) {
                const r = Find.named(item, prefix + i)
                if (r && r.modelData.id === id)
                    return r
            }
            fail("no row of " + id)
        }
        function strip(kind, promos) {
            Harness.device(kind)
            Harness.storePromos(promos)
            const s = createTemporaryObject(stripComponent, root)
            verify(s)
            return s
        }
        function column(promos) {
            Harness.device("desktop")
            Harness.storePromos(promos)
            Harness.cart([{ item: "x", name: "Kopi", qty: 2, price: 10000 }])
            const c = createTemporaryObject(columnComponent, root)
            verify(c)
            tryVerify(() => !engine().isLoading)
            // The rows are laid out before they are tapped.
            waitForRendering(c)
            return c
        }

        // The banner moves to the next active promotion every 3 s, wrapping, on phones and tablets.
        function test_banner_data() {
            return [{ tag: "phone", kind: "phone" }, { tag: "tablet", kind: "tablet" }]
        }
        function test_banner(data) {
            const s = strip(data.kind, two.concat([{ id: "c", name: "Gratis Es", rate: 5 }]))
            const banner = Find.named(s, "panelPromoBanner")
            tryCompare(banner, "text", "Hemat Sepuluh")
            verify(Find.named(s, "panelPromoLink").visible === (data.kind === "phone"))
            verify(Find.named(s, "panelPromoButton").visible === (data.kind === "tablet"))
            tryCompare(banner, "opacity", 1, 5000, "held in the middle of the run")
            shot("strip-" + data.kind)
            const names = []
            for (let i = 0; i < 3; ++i) {
                Harness.advance(3000)
                names.push(banner.text)
            }
            compare(names, ["Potong Tiga Ribu", "Gratis Es", "Hemat Sepuluh"])
            // Slide in, hold, slide out: 1 : 3 : 1 of the 3 s.
            compare([engine().bannerSlideAt(0), engine().bannerSlideAt(600), engine().bannerSlideAt(2400), engine().bannerSlideAt(3000)],
                    [1, 0, 0, -1])
            compare(engine().bannerFadeAt(300), 0.5)
        }

        function test_bannerOnlyOnTheOrderScreen() {
            Navigator.goReplace("/payment")
            const s = strip("phone", two)
            const banner = Find.named(s, "panelPromoBanner")
            tryCompare(banner, "text", "Hemat Sepuluh")
            Harness.advance(6000)
            compare(banner.text, "Hemat Sepuluh")
        }

        function test_noActivePromotion() {
            const s = strip("tablet", [])
            verify(!s.visible)
            compare(s.implicitHeight, 0)
            const c = column([])
            compare(Find.named(c, "promoGotRow0"), null)
            compare(Find.named(c, "promoCatalogRow0"), null)
            Harness.press(Qt.Key_F10)
            tryVerify(() => host.topDialog && host.topDialog.objectName === "modalActivePromo" && host.topDialog.opened)
            compare(Find.named(host.topDialog.contentItem, "promoCard0"), null)
        }

        // The tour step starts only when nothing loads, it was never closed and promotions exist;
        // either button ends it without storing the flag.
        function test_tour_data() {
            return [
                { tag: "promotions, no flag", flag: undefined, promos: two, tour: true, button: "tourSecondaryButton" },
                { tag: "promotions, no flag, go on", flag: undefined, promos: two, tour: true, button: "tourButton" },
                { tag: "the flag set", flag: true, promos: two, tour: false },
                { tag: "the flag false", flag: false, promos: two, tour: true, button: "tourButton" },
                { tag: "no promotion", flag: undefined, promos: [], tour: false }
            ]
        }
        function test_tour(data) {
            if (data.flag !== undefined)
                Harness.setFlag("isPanelPromoTourClosed", data.flag)
            const s = strip("tablet", data.promos)
            if (!data.tour) {
                // The strip has looked whether its step starts.
                tryVerify(() => s.tourChecked, 10000)
                verify(!s.tour.visible)
                return
            }
            tryVerify(() => s.tour.opened)
            compare(Find.named(s.tour.contentItem, "tourTitle").text, "Informasi promo aktif")
            shot("strip-tour")
            mouseClick(Find.named(s.tour.contentItem, data.button))
            tryVerify(() => !s.tour.visible)
            compare(Harness.hasFlag("isPanelPromoTourClosed"), data.flag !== undefined)
        }

        // After any chip taps one payment-level record stays, of the promotion shown selected.
        function test_chips_data() {
            return [
                { tag: "a", taps: ["a"], selected: "a", total: 18000 },
                { tag: "a, then b", taps: ["a", "b"], selected: "b", total: 17000 },
                { tag: "a, then a again", taps: ["a", "a"], selected: "", total: 20000 },
                { tag: "a used up", usedUp: "a", taps: ["a"], selected: "", total: 20000 }
            ]
        }
        function test_chips(data) {
            const c = column(two)
            if (data.usedUp) {
                Harness.markUsedUp(data.usedUp)
                waitForRendering(c)
            }
            for (const id of data.taps) {
                mouseClick(Find.named(rowOf(c, "promoGotRow", id), "promoGotChip"))
                Harness.advance(600)
            }
            const chipText = id => Find.named(rowOf(c, "promoGotRow", id), "promoGotChip").label
            for (const id of ["a", "b"])
                compare(chipText(id), Harness.tr(id === data.selected ? "selected" : "select").toUpperCase(), id)
            compare(Harness.paymentRecords(), data.selected === "" ? [] : [data.selected])
            compare(Controllers.get("OrdersController").total, data.total)
            shot("column-" + data.tag.replace(/[ ,]+/g, "-"))
        }

        function test_catalogueRowOpensTheDetail() {
            const c = column(two)
            mouseClick(rowOf(c, "promoCatalogRow", "b"))
            compare(Harness.current(), "/promo_discount_detail_view")
            compare(Harness.argument(), { id: "b", type: "special", title: "Detail Promo" })
        }

        // A line added to the order redraws no row whose promotion stays: they are the same items,
        // also when the line brings another promotion into the list.
        function test_rowsStayWhenALineIsAdded_data() {
            return [
                { tag: "catalogue", prefix: "promoCatalogRow" },
                { tag: "obtained, one more obtained", prefix: "promoGotRow", joined: "t" }
            ]
        }
        function test_rowsStayWhenALineIsAdded(data) {
            const c = column(two.concat([{ id: "t", name: "Beli Teh", type: "by_quantity", rate: 5,
                                          groups: [[["y", "Teh", 1]]] }]))
            const rows = [rowOf(c, data.prefix, "a"), rowOf(c, data.prefix, "b")]
            Harness.cart([{ item: "x", name: "Kopi", qty: 2, price: 10000 }, { item: "y", name: "Teh", qty: 1, price: 5000 }])
            Harness.chooseProduct("y", "Teh")
            waitForRendering(c)
            if (data.joined)
                verify(rowOf(c, data.prefix, data.joined))
            compare(rowOf(c, data.prefix, "a"), rows[0])
            compare(rowOf(c, data.prefix, "b"), rows[1])
        }

        // F10 opens every card collapsed; a tap on a card shows its terms; closing collapses all.
        function test_cards() {
            const c = column([
                { id: "r", name: "Diskon Rate", rate: 12.5, allocation: 10, end: "2026-12-31" },
                { id: "m", name: "Diskon Uang", amount: 5000, end: "2027-01-05" },
                { id: "q", name: "Beli Banyak", type: "by_quantity", rate: 20, end: "2026-06-30",
                  groups: [[["x", "Kopi", 2], ["y", "Roti", 1]], [["z", "Teh", 3]]] }
            ])
            Harness.press(Qt.Key_F10)
            tryVerify(() => host.topDialog && host.topDialog.objectName === "modalActivePromo" && host.topDialog.opened)
            const dialog = host.topDialog
            compare(engine().expandedCards, [false, false, false])
            tryVerify(() => Find.named(dialog.contentItem, "promoCard2"))
            const card = id => rowOf(dialog.contentItem, "promoCard", id)
            const text = (id, name) => Find.named(card(id), name).text
            compare(text("r", "promoCardDescription"), "Potongan harga 12% • Kuota tersisa 10")
            compare(text("m", "promoCardDescription"), "Potongan harga " + PromoPanels.money(5000) + " • Kuota tersisa 0")
            compare(text("r", "promoCardValidUntil"), Harness.tr("valid_until").replace("%s", "31 Dec 2026"))
            compare(text("m", "promoCardValidUntil"), Harness.tr("valid_until").replace("%s", "05 Jan 2027"))
            shot("active-promo")
            for (const id of ["r", "q"])
                mouseClick(Find.shown(card(id), "promoCardUpper"))
            verify(card("r").expanded && card("q").expanded && !card("m").expanded)
            compare(engine().expandedCards.filter(on => on).length, 2)
            const terms = id => {
                const out = []
                const walk = item => {
                    if (item.objectName === "promoCardTerm")
                        out.push(item.text)
                    for (let k = 0; k < item.children.length; ++k)
                        walk(item.children[k])
                }
                walk(Find.named(card(id), "promoCardTerms"))
                return out
            }
            tryVerify(() => terms("r").length === 1 && terms("q").length === 2)
            compare(terms("r"), ["• Berlaku untuk semua pembelian produk"])
            compare(terms("q"), ["• Minimal pembelian 2 product Kopi", "• Minimal pembelian 3 product Teh"])
            shot("active-promo-open")
            mouseClick(Find.named(dialog.contentItem, "activePromoClose"))
            tryVerify(() => !dialog.visible)
            tryVerify(() => engine().expandedCards.length === 0)
        }
    }
}
