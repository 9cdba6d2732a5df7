import QtQuick
import NeltoPos.Ui

// The dashboard in the layout the screen's shape and the system call for: wider than tall, the
// desktop layout on a desktop system and the tablet layout elsewhere; otherwise the portrait one.
// Each layout gets the actions it offers.
Item {
    id: root
    objectName: "dashboardTablet"
    property var controller: Controllers.get("DashboardsController")

    signal product()
    signal order()
    signal transactionList()
    signal salesReport()
    signal bestSelling()
    signal stockInfo()
    signal promo()
    signal periodPicker()

    readonly property real screenWidth: Device.windowWidth
    readonly property real screenHeight: Device.windowHeight
    // A size that cannot be compared is not wider than tall.
    readonly property string layoutName: screenWidth > screenHeight
                                         ? (Device.desktopSystem ? "LandscapeDashboard" : "DashboardLandscape")
                                         : "PortraitDashboard"
    readonly property alias layout: loader.item

    // The tablet and phone layouts are files of this module looked up by name; a missing one shows
    // nothing.
    function layoutComponent(name) {
        if (name === "LandscapeDashboard")
            return landscape
        const made = Qt.createComponent(Qt.resolvedUrl(name + ".qml"))
        return made.status === Component.Ready ? made : null
    }

    Component {
        id: landscape
        LandscapeDashboard {}
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.layoutComponent(root.layoutName)
    }

    // The actions each layout is handed; a layout's other signals go nowhere.
    readonly property var actions: ({
        "LandscapeDashboard": ["product", "order", "transactionList", "salesReport", "bestSelling", "stockInfo", "promo",
                               "periodPicker"],
        "DashboardLandscape": ["product", "transactionList", "salesReport", "bestSelling", "stockInfo", "promo"],
        "PortraitDashboard": ["product", "transactionList", "salesReport", "stockInfo"]
    })
    function forward(action) {
        if (root.actions[root.layoutName].indexOf(action) >= 0)
            root[action]()
    }
    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onProduct() { root.forward("product") }
        function onOrder() { root.forward("order") }
        function onTransactionList() { root.forward("transactionList") }
        function onSalesReport() { root.forward("salesReport") }
        function onBestSelling() { root.forward("bestSelling") }
        function onStockInfo() { root.forward("stockInfo") }
        function onPromo() { root.forward("promo") }
        function onPeriodPicker() { root.forward("periodPicker") }
    }
}
