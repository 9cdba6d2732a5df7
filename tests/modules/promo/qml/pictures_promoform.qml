import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Promo
import "../../../ui/qml/finder.js" as Find

// Not a test: draws the promotion form of each kind and the bundle and product sheets into the
// folder given as PROMO_PICTURES (tools/qmlshot/promo-form-pictures.sh runs it at each size).
Item {
    id: root
    width: Number(Harness.env("PROMO_PICTURE_WIDTH") || 390)
    height: Number(Harness.env("PROMO_PICTURE_HEIGHT") || 844)

    readonly property string folder: Harness.env("PROMO_PICTURES")
    readonly property string size: root.width + "x" + root.height
    readonly property var outlets: [{ id: "o1", name: "Pusat" }, { id: "o2", name: "Cabang Timur" },
                                    { id: "o3", name: "Cabang Barat" }]

    Component { id: formPage; PromoDataFormView { anchors.fill: parent } }
    DialogHost { id: dialogs }

    TestCase {
        name: "PromoFormPictures"
        when: windowShown

        function form() { return PromoScreens.formController() }
        function open(kind, title) {
            dialogs.clear()
            verify(Harness.reset(root.outlets))
            PromoScreens.controller().isPromoDataFormTourClosed = true
            PromoScreens.controller().isPromoTermAndCondTourClosed = true
            Harness.storeEntries([
                { id: "e1", name: "Kopi Susu", items: [{ id: "k1", name: "Kopi Susu Panas", price: 18000 },
                                                       { id: "k2", name: "Kopi Susu Dingin", price: 20000 },
                                                       { id: "k3", name: "Kopi Susu Gula Aren", price: 22000 }] },
                { id: "e2", name: "Paket Hemat", is_package: true, items: [{ id: "p1", name: "Paket Hemat", price: 35000 }] },
                { id: "e3", name: "Roti Bakar", items: [{ id: "r1", name: "Roti Bakar Coklat", price: 15000 }] },
                { id: "e4", name: "Teh Manis", items: [{ id: "t1", name: "Teh Manis", price: 8000 }] }])
            Harness.open(kind, title)
            const page = createTemporaryObject(formPage, root)
            tryVerify(() => page.views !== null && Find.shown(page, "nameField") !== null)
            tryVerify(() => Find.shown(page, "outletChip Pusat") !== null)
            return page
        }
        function shot(name) {
            wait(400)
            const image = grabImage(root.Window.window.contentItem)
            image.save(root.folder + "/" + name + "-" + root.size + ".png")
        }
        function fill(kind) {
            const f = form()
            f.nameController = "Promo Mahasiswa"
            f.descriptionController = "Potongan Untuk Pelajar"
            f.onSelect("outlet", "o1")
            f.onSelect("startDate", "2025-03-01")
            f.onSelect("endDate", "2025-04-15")
            f.onSelect("startTime", "08:00")
            f.onSelect("endTime", "17:00")
            f.onSelect("day", Harness.tr("monday"))
            f.onSelect("day", Harness.tr("friday"))
            f.quotaAllocationController = "10"
            f.quotaDayCycleController = "1"
            if (kind !== "by_product")
                f.discountController = "10"
        }

        function test_pictures() {
            Harness.setDevice(root.width, root.height, Harness.env("PROMO_PICTURE_DESKTOP") === "1")
            let page = open("special", "Special Discount")
            fill("special")
            shot("promo-form-discount")
            page.destroy(); wait(0)

            page = open("by_quantity", "Discount by Quantity")
            fill("by_quantity")
            form().onSelect("product", { id: "k1", name: "Kopi Susu Panas", unit: { id: "u-pcs", name: "pcs" } }, 0)
            form().setRowText("requiredQty", 0, "2")
            form().onChangeQtyRestrictedProducts(0, 2, "by_quantity")
            form().validate("required")
            page.views.scroller.contentY = Find.shown(page, "discountByQtyField").mapToItem(page.views.scroller.contentItem, 0, 0).y - 140
            shot("promo-form-by_quantity")
            page.destroy(); wait(0)

            page = open("by_product", "Buy A free B")
            fill("by_product")
            Find.shown(page, "discountByBundleField").handleChooseProduct()
            tryVerify(() => dialogs.topDialog !== null && dialogs.topDialog.opened)
            form().onSelectProducts(0, { id: "k1", name: "Kopi Susu Panas", unit: { id: "u-pcs", name: "pcs" } })
            form().onChangeQtyRestrictedProducts(0, 2)
            form().setRowText("bundleQty", 0, "2")
            form().onSubmitRestrictedProduct()
            tryVerify(() => dialogs.topDialog === null)
            form().onSelectDiscountedProduct(0, { id: "r1", name: "Roti Bakar Coklat", unit: { id: "u-pcs", name: "pcs" } })
            page.views.scroller.contentY = Find.shown(page, "discountByBundleField").mapToItem(page.views.scroller.contentItem, 0, 0).y - 40
            shot("promo-form-by_product")

            Find.shown(page, "discountByBundleField").handleChooseProduct()
            tryVerify(() => dialogs.topDialog !== null && dialogs.topDialog.opened)
            const sheet = dialogs.topDialog
            form().onSelectProducts(0, { id: "k2", name: "Kopi Susu Dingin", unit: { id: "u-pcs", name: "pcs" } })
            sheet.changeQty(0, "1")
            form().onAddingBundleProduct()
            form().onSelectProducts(1, { id: "e2", name: "Paket Hemat", unit: { id: "u-pcs", name: "pcs" } })
            shot("promo-bundle-sheet")
            sheet.handleOpenProductSheet(1)
            shot("promo-product-sheet")
        }
    }
}
