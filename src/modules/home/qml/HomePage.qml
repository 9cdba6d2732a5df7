import QtQuick
import NeltoPos.Ui
import NeltoPos.Home

// The screen of "/home": the frame bound to the home and drawer controllers.
Home {
    id: page
    readonly property var home: HomeControllers.home
    readonly property var drawerState: HomeControllers.drawer

    showBell: home.showBell
    showStartSelling: home.showStartSelling
    body: home.body
    onWidthChanged: home.screenSize = Qt.size(width, height)
    onHeightChanged: home.screenSize = Qt.size(width, height)

    drawer.companyName: drawerState.companyName
    drawer.entries: drawerState.entries
    drawer.downloading: drawerState.isDownloading
    drawer.syncLabel: drawerState.syncLabel
    drawer.syncLine: drawerState.syncLine
    drawer.syncShare: drawerState.syncShare
    drawer.versionLine: drawerState.versionLine
    drawer.onSwitchCompany: drawerState.changeCompany()
    drawer.onEntryTapped: index => { page.drawerShown = false; drawerState.tap(index) }
    drawer.onHelpRequested: drawerState.openWhatsapp()
    onDrawerShownChanged: if (drawerShown) drawerState.onInit()

    onBellPressed: home.run("notification")
    onStartSelling: home.run("order")
    onBackPressed: home.run("exit")

    Component.onCompleted: {
        home.screenSize = Qt.size(width, height)
        home.startFrame()
        home.initState(HomeControllers.routeArgument())
        drawerState.onInit()
    }
}
