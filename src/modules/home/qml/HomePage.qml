import QtQuick
import NeltoPos.Ui
import NeltoPos.Home
import NeltoPos.Dashboard
import NeltoPos.Report

// The screen of "/home": the frame bound to the home controller; the drawer binds to its own.
Home {
    id: page
    readonly property var home: Controllers.get("HomeController")

    // A leaving page outlives its controller for a moment: it keeps what it shows.
    showBell: home ? home.showBell : showBell
    showStartSelling: home ? home.showStartSelling : showStartSelling
    body: home ? home.body : body
    refreshing: home ? home.refreshing : refreshing
    onRefreshPulled: home.run("refresh")
    onWidthChanged: home.screenSize = Qt.size(width, height)
    onHeightChanged: home.screenSize = Qt.size(width, height)

    // The dashboard's actions, and the period sheet of the desktop layout's period bar.
    dashboard: Component {
        DashboardTablet {
            onProduct: page.home.run("product")
            onOrder: page.home.run("order")
            onTransactionList: page.home.run("transaction")
            onSalesReport: page.home.run("salesReport")
            onBestSelling: page.home.run("bestSelling")
            onStockInfo: page.home.run("stockInfo")
            onPromo: page.home.run("promo")
            onPeriodPicker: periodSheet.open()
        }
    }
    PeriodSheet {
        id: periodSheet
        objectName: "dashboardPeriodSheet"
        onChoose: (type, name) => {
            periodSheet.close()
            Controllers.get("DashboardsController").chooseFromSheet(type, name)
        }
    }

    onBellPressed: home.run("notification")
    onStartSelling: home.run("order")
    onBackPressed: home.run("exit")

    Component.onCompleted: {
        home.screenSize = Qt.size(width, height)
        home.startFrame()
        home.initState(Navigator.currentArgument)
        drawer.controller.onInit()
    }
}
