import QtQuick
import NeltoPos.Ui

// The navigation drawer as a screen places it: a scrim and the side menu over the screen, bound
// to the drawer's controller, which lives for the whole run. The screen's app bar opens it
// (DrawerButton); a tap on the scrim, the menu's back arrow or an entry closes it.
Item {
    id: frame
    objectName: "drawerFrame"
    property bool shown: false
    readonly property var controller: Controllers.get("FancyDrawerController")
    // The side menu itself, for screens and tests that look into it.
    readonly property alias menu: menuView

    function open() { shown = true }
    function close() { shown = false }

    visible: shown
    z: 100
    onShownChanged: if (shown && controller) controller.onInit()

    Rectangle {
        anchors.fill: parent
        color: "#66000000"
        MouseArea { anchors.fill: parent; onClicked: frame.close() }
    }
    FancyDrawer {
        id: menuView
        height: parent.height
        width: Math.min(304, parent.width * 0.85)
        companyName: frame.controller ? frame.controller.companyName : ""
        entries: frame.controller ? frame.controller.entries : []
        downloading: frame.controller ? frame.controller.isDownloading : false
        syncLabel: frame.controller ? frame.controller.syncLabel : ""
        syncLine: frame.controller ? frame.controller.syncLine : ""
        syncShare: frame.controller ? frame.controller.syncShare : 0
        versionLine: frame.controller ? frame.controller.versionLine : ""
        onCloseRequested: frame.close()
        onSwitchCompany: frame.controller.changeCompany()
        onEntryTapped: index => { frame.close(); frame.controller.tap(index) }
        onHelpRequested: frame.controller.openWhatsapp()
    }
}
