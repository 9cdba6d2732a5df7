import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The home frame: app bar "Dashboard", the navigation drawer, the dashboard (or the get-started checklist)
// and, on phones and tablets, the bell and the start-selling bar. A view of the home and drawer
// controllers; the dashboard layouts themselves come from the dashboard module.
Item {
    id: root
    property bool showBell: false
    property bool showStartSelling: false
    property string body: "dashboard" // "landscapeChecklist", "portraitChecklist"
    property alias drawerShown: drawerFrame.shown
    property alias drawer: drawerFrame
    property Component dashboard: null

    signal bellPressed()
    signal startSelling()
    signal backPressed()

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    AppBarModule {
        id: bar
        width: parent.width
        title: "Dashboard"
        leading: Component { DrawerButton { onClicked: drawerFrame.open() } }
        actions: [
            Item {
                width: 40
                height: 40
                ToolButton {
                    anchors.fill: parent
                    visible: root.showBell
                    focusPolicy: Qt.NoFocus
                    contentItem: Icon { name: "bell"; size: 22 }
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

    // The dashboard's guided tour (the journey's steps) is shown over the whole home screen.
    JourneyTour {
        objectName: "journeyTourHost"
        anchors.fill: parent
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
                Icon { name: "cart"; size: 20; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                CustomText { text: Tr.t("start_selling"); color: "white"; weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
            }
            background: Rectangle { radius: 8; color: Theme.accent }
            onClicked: root.startSelling()
        }
    }

    DrawerFrame {
        id: drawerFrame
        anchors.fill: parent
    }

    Keys.onBackPressed: root.backPressed()
}
