import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The home frame: app bar "Dashboard", the drawer, the dashboard (or the get-started checklist)
// and, on phones and tablets, the bell and the start-selling bar. A view of the home and drawer
// controllers; the dashboard layouts themselves come from the dashboard module.
Item {
    id: root
    property bool showBell: false
    property bool showStartSelling: false
    property string body: "dashboard" // "landscapeChecklist", "portraitChecklist"
    property bool drawerShown: false
    property alias drawer: drawerView
    property Component dashboard: null

    signal bellPressed()
    signal startSelling()
    signal backPressed()

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    AppBarModule {
        id: bar
        width: parent.width
        title: "Dashboard"
        leading: Component {
            ToolButton {
                focusPolicy: Qt.NoFocus
                contentItem: Icon { name: "list"; size: 22 }
                onClicked: root.drawerShown = true
            }
        }
        actions: [
            Item {
                width: 40
                height: 40
                ToolButton {
                    anchors.fill: parent
                    visible: root.showBell
                    focusPolicy: Qt.NoFocus
                    contentItem: Icon { name: "info"; size: 22 }
                    onClicked: root.bellPressed()
                }
            }
        ]
    }

    Loader {
        anchors.top: bar.bottom
        anchors.bottom: startBar.visible ? startBar.top : parent.bottom
        width: parent.width
        sourceComponent: root.body === "dashboard" ? root.dashboard : checklist
    }

    Component {
        id: checklist
        Item {
            CustomText {
                anchors.centerIn: parent
                text: Tr.t("get_started")
                weight: Font.Bold
            }
        }
    }

    Rectangle {
        id: startBar
        visible: root.showStartSelling
        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        color: "white"
        Button {
            anchors.fill: parent
            anchors.margins: 12
            focusPolicy: Qt.NoFocus
            contentItem: Row {
                spacing: 8
                anchors.centerIn: parent
                Icon { name: "box"; size: 20; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                CustomText { text: Tr.t("start_selling"); color: "white"; weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
            }
            background: Rectangle { radius: 8; color: Theme.accent }
            onClicked: root.startSelling()
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.drawerShown
        color: "#66000000"
        MouseArea { anchors.fill: parent; onClicked: root.drawerShown = false }
    }
    FancyDrawer {
        id: drawerView
        visible: root.drawerShown
        height: parent.height
        width: Math.min(304, parent.width * 0.85)
        onCloseRequested: root.drawerShown = false
    }

    Keys.onBackPressed: root.backPressed()
}
