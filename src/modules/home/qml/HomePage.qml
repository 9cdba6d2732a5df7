import QtQuick
import NeltoPos.Ui
import NeltoPos.Home

// The screen of "/home": the frame bound to the home controller; the drawer binds to its own.
Home {
    id: page
    readonly property var home: Controllers.get("HomeController")

    showBell: home.showBell
    showStartSelling: home.showStartSelling
    body: home.body
    onWidthChanged: home.screenSize = Qt.size(width, height)
    onHeightChanged: home.screenSize = Qt.size(width, height)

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
