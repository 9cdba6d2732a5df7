import QtQuick
import NeltoPos.Ui

// "/outlets": the company's outlets. Opened with false it is the outlet choice (a tap makes the
// outlet the device's current one); otherwise the settings list (a tap opens the outlet's detail,
// rows edit and delete, the add button creates one).
Rectangle {
    id: page
    objectName: "outletsView"
    color: "white"
    focus: true
    readonly property var outlets: Controllers.get("OutletsController")
    readonly property var choice: Controllers.get("OutletChoice")
    readonly property bool choiceMode: choice ? choice.isChoiceMode() : false
    // A list is being scrolled towards its end: the add button slides out of the way.
    readonly property var scrollState: Controllers.scrollState()
    readonly property bool scrolling: scrollState ? !!scrollState.isOnScroll : false

    Component.onCompleted: {
        page.outlets.onInit()
        list.forceActiveFocus()
    }
    Keys.onEscapePressed: if (Device.desktopSystem) Navigator.close()

    AppBarModule {
        id: bar
        objectName: "outletsAppBar"
        z: 1
        width: parent.width
        title: Tr.t(page.choiceMode ? "select" : "setting") + " " + Tr.t("outlet")
        onBackPressed: Navigator.close()
    }

    UnfocusWidget {
        anchors.top: bar.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        OutletsListBuilder {
            id: list
            objectName: "outletsList"
            anchors.fill: parent
            controller: page.outlets
            fromMorePage: !page.choiceMode
            onPressItem: (outlet) => page.choice.chooseOutlet(outlet)
        }
    }

    Rectangle {
        id: add
        objectName: "addOutletButton"
        visible: page.outlets ? !page.choiceMode && page.outlets.isOnline : visible
        width: 56
        height: 56
        radius: 28
        color: Theme.primary
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: parent.height - height - 24 + (page.scrolling ? 120 : 0)
        Behavior on y { NumberAnimation { duration: 200 } }
        Icon { anchors.centerIn: parent; name: "add"; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: Navigator.go("/outlets_create", true) }
    }
}
