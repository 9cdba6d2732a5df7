import QtQuick
import NeltoPos.Ui

// The settings menu's outlet page: the shared outlet list with its search, a tap opening the
// outlet's detail (never changing the current outlet), and an add button while the last list
// load was online, moved out of view while the list scrolls.
Item {
    id: page
    objectName: "settingOutletsPage"
    property var controller: Controllers.get("OutletsController")
    // The last list load reached the server.
    property bool online: controller ? controller.isOnline !== false : true
    // A list is being scrolled (the shared scroll-state controller's flag).
    property var scrollState: Controllers.scrollState()
    property bool scrolling: scrollState ? !!scrollState.isOnScroll : false
    readonly property bool fromMorePage: true

    signal outletChosen(var outlet)
    signal addOpened()

    implicitWidth: 1280
    implicitHeight: 800

    // Only the last text of a burst of typing is searched, 500 ms after it.
    Debounce {
        id: debounce
        interval: 500
        onTriggered: text => { if (page.controller) page.controller.load(10, text) }
    }
    function handleSearch(text) { debounce.run(text) }

    onOutletChosen: outlet => Navigator.go("/outlets_details", outlet)
    onAddOpened: Navigator.go("/outlets_create")

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        OutletsListBuilder {
            id: list
            objectName: "settingOutletsList"
            anchors.fill: parent
            anchors.topMargin: 20
            controller: page.controller
            onPressItem: outlet => page.outletChosen(outlet)
            Component.onCompleted: if ("fromMorePage" in list) list.fromMorePage = true
        }
    }

    ButtonCustom {
        id: addButton
        objectName: "addOutletButton"
        visible: scale > 0
        scale: page.online ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 200 } }
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: parent.height - height - 20 + (page.scrolling ? 120 : 0)
        Behavior on y { NumberAnimation { duration: 200 } }
        leftPadding: 18
        rightPadding: 18
        borderRadius: height / 2
        text: "+"
        fontSize: 24
        onClicked: page.addOpened()
    }
}
