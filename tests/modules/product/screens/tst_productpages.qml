import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The products screen and the detail page over the registered controllers and the local store,
// as their routes open them: the rows show the stored entries with their prices and a row opens
// the detail of its entry.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: productsPage; ProductsView { anchors.fill: parent } }
    Component { id: detailPage; ProductDetailView { anchors.fill: parent } }

    TestCase {
        name: "ProductPages"
        when: windowShown

        function initTestCase() {
            Harness.setDesktop(true)
            Harness.storeCurrency("IDR", "Rp")
            Harness.seedEntries(12)
        }

        function test_rowsFromTheStore() {
            Harness.open("/products", { isFromDashboard: true })
            const page = createTemporaryObject(productsPage, root)
            tryVerify(() => Find.shown(page, "productRow Produk 01") !== null)
            const row = Find.shown(page, "productRow Produk 01")
            tryCompare(Find.named(row, "rowPrice"), "text", Harness.currency(1000))
            // One page of ten fills the view; the count covers every stored entry.
            const ctl = Controllers.get("ProductsController")
            compare(ctl.totalCount, 12)
            compare(ctl.listedProducts.count, 10)
        }

        function test_rowOpensItsDetail() {
            Harness.open("/products", { isFromDashboard: true })
            const page = createTemporaryObject(productsPage, root)
            tryVerify(() => Find.shown(page, "productRow Produk 02") !== null)
            mouseClick(Find.shown(page, "productRow Produk 02"))
            tryCompare(Navigator, "currentName", "/product/product_detail_view")
            const detail = createTemporaryObject(detailPage, root)
            tryCompare(Find.named(detail, "detailAppBar"), "title", "Produk 02")
        }
    }
}
