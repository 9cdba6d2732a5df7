import QtQuick
import NeltoPos.Ui
import NeltoPos.Product

// "/products": the catalogue list with the add button. The route's arguments, when it has some,
// become the products controller's route arguments; without any the last ones stay, so the
// start-selling picker mode carries over while the controller is registered.
ProductsContent {
    id: page
    objectName: "productsView"
    // The registered controllers (tests give their own).
    property var products: Controllers.get("ProductsController")
    property var orders: Controllers.get("OrdersController")
    property var screen: Controllers.get("ProductsScreen")
    property var argument: Navigator.currentArgument
    readonly property var routeArguments: products && products.routeArguments ? products.routeArguments : ({})
    readonly property var scrollState: Controllers.scrollState()

    isFromDashboard: routeArguments.isFromDashboard === true
    isFromStartSelling: routeArguments.isFromStartSelling === true
    // Desktop systems show it to administrators only, once the cart has read the role.
    showAddButton: !Device.desktopSystem || (!!orders && orders.isAdmin === true)
    canCreate: gate.granted
    scrolling: scrollState ? !!scrollState.isOnScroll : false

    AccessGate { id: gate; aclKey: "data_stores.products.create" }

    onLeave: products.clearState()
    onAddProductRequested: screen.addProduct()
    onPackageRequested: screen.createPackage()

    Component.onCompleted: {
        if (scrollState)
            scrollState.isOnScroll = false
        if (argument && typeof argument === "object" && Object.keys(argument).length > 0)
            products.routeArguments = argument
    }
}
