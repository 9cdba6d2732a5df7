import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Promo
import "../../../ui/qml/finder.js" as Find

// "/promo_discount_detail_view": the loading view, the title and sections by the route's kind,
// the discount, reward and weekday texts, and a promotion lacking parts that still opens.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: detailPage; PromoDataDetailView { anchors.fill: parent } }

    readonly property var groups: [
        { id: "g1", products: [{ product: { id: "x", name: "Es Teh", unit: { name: "pcs" } }, minimum_quantity: 2 },
                               { product: { id: "y", name: "Roti" }, minimum_quantity: 1 }] },
        { id: "g2", products: [{ product: { id: "z", name: "Kopi", unit: { name: "cup" } }, minimum_quantity: 3 }] }
    ]

    function full(type) {
        return { id: "p1", type: type, name: "Promo Hemat", code: "HEMAT", description: "Hemat sekali",
                 is_active: true, discount: { type: "rate", rate: 12.5 },
                 restricted_departments: [{ id: "o1", name: "Outlet Satu" }, { id: "o2", name: "Outlet Dua" }],
                 valid_date: { start: "2024-03-01", end: "2024-04-15" }, valid_time: { start: "08:00:00", end: "17:00:00" },
                 valid_day: { monday: true, friday: true },
                 quota: { allocation: 5, reset: { day_cycle: 7 } },
                 restricted_products: root.groups, reward: { maximum_quantity: 0 },
                 discounted_products: [{ product: { id: "r", name: "Es Krim" } }] }
    }

    TestCase {
        name: "PromoDetail"
        when: windowShown

        function ctl() { return PromoScreens.controller() }
        function openDetail(promo, type, title) {
            verify(Harness.reset([promo]))
            Harness.open("/promo_discount_detail_view", { id: promo.id, type: type, title: title })
            const page = createTemporaryObject(detailPage, root)
            tryVerify(() => Find.shown(page, "detailContent") !== null, 10000)
            return page
        }
        function chips(page, name) {
            const flow = Find.shown(page, name)
            const out = []
            for (let i = 0; i < flow.children.length; ++i)
                if (flow.children[i].objectName.startsWith("chip "))
                    out.push(flow.children[i].objectName.slice(5))
            return out
        }

        // The sections follow the route's kind, whatever the promotion's own kind is.
        function test_sectionsByKind_data() {
            return [{ tag: "special", kind: "special", shown: ["termsSection"], discount: true },
                    { tag: "by_amount", kind: "by_amount", shown: ["termsSection"], discount: true },
                    { tag: "by_quantity", kind: "by_quantity", shown: ["purchaseSection", "termsSection"], discount: true },
                    { tag: "by_product", kind: "by_product", shown: ["rewardsSection", "purchaseSection", "termsSection"], discount: false },
                    { tag: "other", kind: "", shown: [], discount: false }]
        }
        function test_sectionsByKind(data) {
            const page = openDetail(full("special"), data.kind, "Special Discount")
            const all = ["rewardsSection", "purchaseSection", "termsSection"]
            const shown = []
            for (const name of all) {
                const section = Find.shown(page, name)
                compare(section !== null, data.shown.indexOf(name) >= 0, name)
                if (section)
                    shown.push(section)
            }
            // Top to bottom once the column has laid them out (a later polish on a loaded machine).
            tryVerify(() => {
                for (let i = 1; i < shown.length; ++i)
                    if (!(shown[i - 1].mapToItem(page, 0, 0).y < shown[i].mapToItem(page, 0, 0).y))
                        return false
                return true
            }, 10000, "in order")
            if (data.shown.indexOf("termsSection") >= 0) {
                compare(Find.shown(page, "discountValue") !== null, data.discount)
                compare(Find.shown(page, "minimumAmount") !== null, data.kind === "by_amount")
            }
        }

        function test_texts() {
            const page = openDetail(full("by_quantity"), "by_quantity", "Discounted Prices")
            compare(ctl().detailTitle, "Discounted Prices")
            compare(Find.named(page, "detailName").text, "Promo Hemat")
            compare(Find.named(page, "discountValue").value, "12 %")
            compare(chips(page, "dayChips"), ["Monday", "Friday"])
            compare(chips(page, "outletChips"), ["Outlet Satu", "Outlet Dua"])
            compare(chips(page, "purchaseChips"), ["Es Teh (Quantity 2pcs)", "Kopi (Quantity 3cup)"])
            compare(Find.named(page, "dateStart").value, "2024-03-01")
            compare(Find.named(page, "timeEnd").value, "17:00:00")
            compare(Find.named(page, "quotaValue").value, "5 times, per 7 days")
        }

        function test_rewards() {
            const page = openDetail(full("by_product"), "by_product", "Detail Promo")
            compare(chips(page, "rewardChips"), ["Es Krim"])
            compare(Find.named(page, "maxRewards").value, "1")
            compare(chips(page, "purchaseChips"), ["Es Teh (Quantity 2pcs)", "Roti (Quantity 1)"])
        }

        // No reset cycle, no groups, no weekday: the page still opens.
        function test_aPromotionLackingPartsOpens() {
            const page = openDetail({ id: "p9", type: "by_quantity", name: "Kosong" }, "by_quantity", "X")
            compare(chips(page, "purchaseChips"), [])
            compare(chips(page, "dayChips"), [])
            compare(Find.named(page, "quotaValue").value, "0 times")
        }

        // While the promotion is read the loading view covers the page.
        function test_loadingView() {
            verify(Harness.reset([full("special")]))
            Harness.fault("GET", "/promos/p1", 0, 400)
            Harness.open("/promo_discount_detail_view", { id: "p1", type: "special", title: "Detail Promo" })
            const page = createTemporaryObject(detailPage, root)
            verify(Find.shown(page, "detailLoading"))
            verify(!Find.shown(page, "detailContent"))
            tryVerify(() => Find.shown(page, "detailContent") !== null, 10000)
            verify(!Find.shown(page, "detailLoading"))
        }

        // A section folds and unfolds by its title.
        function test_sectionFolds() {
            const page = openDetail(full("special"), "special", "Special Discount")
            const title = Find.named(page, "sectionTitle " + Harness.tr("general_information"))
            mouseClick(title)
            verify(!Find.named(page, "sectionBody " + Harness.tr("general_information")).visible)
            mouseClick(title)
            verify(Find.named(page, "sectionBody " + Harness.tr("general_information")).visible)
        }
    }
}
