import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The products screen: route arguments kept in the controller (picker mode carries over), the
// desktop add button waiting for the role, the speed dial and its two gated actions, Escape.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: page; ProductsView { anchors.fill: parent } }
    Component {
        id: fakeProducts
        QtObject {
            property var routeArguments: ({})
            property int cleared: 0
            function clearState() { cleared += 1 }
        }
    }
    Component { id: fakeOrders; QtObject { property bool isAdmin: false } }
    Component {
        id: fakeScreen
        QtObject {
            property int adds: 0
            property int packages: 0
            function addProduct() { adds += 1 }
            function createPackage() { packages += 1 }
        }
    }

    TestCase {
        name: "ProductsView"
        when: windowShown

        function cleanup() { Snackbar.reset(); Harness.setDesktop(true) }

        function open(props) {
            const base = { products: props.products || createTemporaryObject(fakeProducts, root),
                           orders: props.orders || createTemporaryObject(fakeOrders, root, { isAdmin: true }),
                           screen: props.screen || createTemporaryObject(fakeScreen, root),
                           argument: props.argument }
            if (props.canCreate !== undefined)
                base.canCreate = props.canCreate
            return createTemporaryObject(page, root, base)
        }


        function test_routeArgumentsCarryOver() {
            const products = createTemporaryObject(fakeProducts, root)
            let view = open({ products: products, argument: { isFromDashboard: true, isFromStartSelling: true, isAdmin: true } })
            compare(products.routeArguments.isFromStartSelling, true)
            compare(Find.named(view, "productsList").isFromStartSelling, true)
            compare(Find.named(view, "productsList").isFromDashboard, true)
            view.destroy()

            // Opened again without arguments: the picker mode stays.
            view = open({ products: products, argument: undefined })
            compare(Find.named(view, "productsList").isFromStartSelling, true)
            view.destroy()

            // From the home shortcut: management mode, a missing key counts as false.
            view = open({ products: products, argument: { isFromDashboard: true } })
            compare(Find.named(view, "productsList").isFromStartSelling, false)
            compare(Find.named(view, "productsList").isFromDashboard, true)
        }

        function test_managementWhileNothingStored() {
            const view = open({ argument: undefined })
            compare(Find.named(view, "productsList").isFromStartSelling, false)
            compare(Find.named(view, "productsList").isFromDashboard, false)
        }

        function test_addButton_data() {
            return [
                { tag: "desktop before the role is read", desktop: true, admin: false, shown: false },
                { tag: "desktop administrator", desktop: true, admin: true, shown: true },
                { tag: "phone, any role", desktop: false, admin: false, shown: true }
            ]
        }
        function test_addButton(data) {
            Harness.setDesktop(data.desktop)
            const orders = createTemporaryObject(fakeOrders, root, { isAdmin: data.admin })
            const view = open({ orders: orders })
            compare(Find.named(view, "productsFab").visible, data.shown)
            if (!data.admin) {
                // The role read later brings the button.
                orders.isAdmin = true
                compare(Find.named(view, "productsFab").visible, true)
            }
        }

        function test_dialOpensAndCloses() {
            const view = open({ canCreate: true })
            const fab = view.fab
            compare(fab.open, false)
            compare(Find.named(view, "fabOverlay").visible, false)
            mouseClick(Find.named(view, "fabMain"))
            compare(fab.open, true)
            tryCompare(fab, "progress", 1, 1000)
            compare(fab.turn, 2.35)
            compare(Find.named(view, "fabOverlay").visible, true)
            compare(Find.named(view, "fabOverlay").opacity, 0.5)
            // Open, the rows stand 14 apart per position above the button.
            compare(Find.named(view, "fabAction_0").y, -58)
            compare(Find.named(view, "fabAction_1").y, -116)
            compare(Find.named(Find.named(view, "fabAction_0"), "fabActionLabelText").text, "Add Data")
            // The label takes no action, and the tap does not reach the dim layer.
            mouseClick(Find.named(Find.named(view, "fabAction_0"), "fabActionLabel"))
            compare(fab.open, true)
            mouseClick(Find.named(view, "fabOverlay"), 100, 100)
            compare(fab.open, false)
            tryCompare(fab, "progress", 0, 1000)
            compare(Find.named(view, "fabOverlay").visible, false)
        }

        function test_actions_data() {
            return [
                { tag: "add data with the right", right: true, action: 0, adds: 1, packages: 0, warned: false },
                { tag: "package with the right", right: true, action: 1, adds: 0, packages: 1, warned: false },
                { tag: "add data without the right", right: false, action: 0, adds: 0, packages: 0, warned: true },
                { tag: "package without the right", right: false, action: 1, adds: 0, packages: 0, warned: true }
            ]
        }
        function test_actions(data) {
            const screen = createTemporaryObject(fakeScreen, root)
            const view = open({ screen: screen, canCreate: data.right })
            mouseClick(Find.named(view, "fabMain"))
            tryCompare(view.fab, "progress", 1, 1000)
            mouseClick(Find.named(Find.named(view, "fabAction_" + data.action), "fabActionButton"))
            compare(screen.adds, data.adds)
            compare(screen.packages, data.packages)
            compare(Snackbar.bottom.text, data.warned ? Tr.t("dont_have_permission") : undefined)
            compare(view.fab.open, false)
        }

        function test_leaving_data() {
            return [
                { tag: "Escape", dialOpen: false, key: true },
                { tag: "Escape with the dial open", dialOpen: true, key: true },
                { tag: "the back arrow", dialOpen: false, key: false }
            ]
        }
        function test_leaving(data) {
            const products = createTemporaryObject(fakeProducts, root)
            const view = open({ products: products, canCreate: true })
            tryVerify(() => Find.named(view, "escapeKey").listening)
            if (data.dialOpen) {
                mouseClick(Find.named(view, "fabMain"))
                tryCompare(view.fab, "progress", 1, 1000)
            }
            if (data.key)
                Harness.press(Qt.Key_Escape)
            else
                Find.named(view, "productsAppBar").backPressed()
            compare(products.cleared, 1)
        }
    }
}
