import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Promo
import "../../../ui/qml/finder.js" as Find

// Not a test: draws the kinds screen with its step, the list with an open action pane, a
// "by_quantity" detail and both tour sheets into the folder given as PROMO_PICTURES
// (tools/qmlshot/promo-screens-pictures.sh runs it at each size).
Item {
    id: root
    width: Number(Harness.env("PROMO_PICTURE_WIDTH") || 390)
    height: Number(Harness.env("PROMO_PICTURE_HEIGHT") || 844)

    readonly property string folder: Harness.env("PROMO_PICTURES")
    readonly property string size: root.width + "x" + root.height

    Component { id: kindsPage; PromoDataView { anchors.fill: parent } }
    Component { id: listPage; PromoDiscountListView { anchors.fill: parent } }
    Component { id: detailPage; PromoDataDetailView { anchors.fill: parent } }
    Component { id: home; Rectangle { anchors.fill: parent; color: Theme.canvas } }
    DialogHost { id: dialogs }

    function promo(i, name, description, active) {
        return { id: "p" + i, type: "special", name: name, description: description, is_active: active,
                 valid_date: { start: "2024-03-01", end: "2024-04-15" } }
    }
    readonly property var promos: [
        promo(1, "Diskon Hari Raya", "Potongan 15% untuk semua menu", true),
        promo(2, "Promo Mahasiswa", "Tunjukkan kartu pelajar", true),
        promo(3, "Happy Hour", "Setiap sore pukul 15.00 - 17.00", false),
        promo(4, "Jumat Berkah", "Khusus hari Jumat", true)
    ]
    readonly property var byQuantity: ({
        id: "q1", type: "by_quantity", name: "Beli 2 Es Krim", code: "ESKRIM2", description: "Beli 2 es krim dapat diskon 5%",
        is_active: true, discount: { type: "rate", rate: 5 },
        restricted_departments: [{ id: "o1", name: "Pusat" }, { id: "o2", name: "Cabang Timur" }],
        valid_date: { start: "2024-03-01", end: "2024-04-15" }, valid_time: { start: "08:00:00", end: "17:00:00" },
        valid_day: { monday: true, wednesday: true, friday: true },
        quota: { allocation: 10, reset: { day_cycle: 1 } },
        restricted_products: [
            { id: "g1", products: [{ product: { id: "x", name: "Es Krim Coklat", unit: { name: "pcs" } }, minimum_quantity: 2 }] },
            { id: "g2", products: [{ product: { id: "y", name: "Es Krim Vanila", unit: { name: "pcs" } }, minimum_quantity: 2 }] }]
    })

    TestCase {
        name: "PromoScreenPictures"
        when: windowShown

        function ctl() { return PromoScreens.controller() }
        function shot(name) {
            wait(400)
            const image = grabImage(root.Window.window.contentItem)
            image.save(root.folder + "/" + name + "-" + root.size + ".png")
        }
        function test_pictures() {
            // 1920x1080 is a desktop system; the other sizes a tablet and a phone.
            Device.desktopSystem = root.width >= 1920
            Device.setWindowSize(root.width, root.height)
            verify(Harness.reset(root.promos.concat([root.byQuantity])))
            Harness.open("/promo_data", null)
            let page = createTemporaryObject(kindsPage, root)
            tryVerify(() => page.tour.opened)
            shot("promo-kinds-step")
            page.tour.close()
            page.destroy(); wait(0)

            Harness.open("/promo_discount_list_view", { type: "special", title: Harness.tr("special_discount") })
            ctl().isPromoDiscountListTourClosed = true
            page = createTemporaryObject(listPage, root)
            tryVerify(() => ctl().promoCount === 4)
            // The row is tapped once the list has sized and laid it out.
            tryVerify(() => { const r = Find.shown(page, "promoRow Promo Mahasiswa"); return r !== null && r.width > 0 }, 10000)
            waitForItemPolished(Find.named(page, "listRows"))
            const row = Find.shown(page, "promoRow Promo Mahasiswa")
            mouseClick(Find.named(row, "moreButton"))
            tryVerify(() => row.position === 1)
            shot("promo-list-pane")
            page.destroy(); wait(0)

            Harness.open("/promo_discount_detail_view", { id: "q1", type: "by_quantity", title: Harness.tr("discount_by_qty") })
            page = createTemporaryObject(detailPage, root)
            tryVerify(() => Find.shown(page, "detailContent") !== null)
            shot("promo-detail-by_quantity")
            page.destroy(); wait(0)

            Harness.open("/home", null)
            page = createTemporaryObject(home, root)
            ctl().handleModalStartPromoTour()
            tryVerify(() => dialogs.topDialog !== null && dialogs.topDialog.opened)
            shot("promo-start-modal")
            dialogs.clear()
            Harness.manualClock(true)
            ctl().handleModalFinishPromoTour()
            tryVerify(() => dialogs.topDialog !== null && dialogs.topDialog.opened)
            shot("promo-finish-modal")
            dialogs.clear()
            Harness.manualClock(false)
        }
    }
}
