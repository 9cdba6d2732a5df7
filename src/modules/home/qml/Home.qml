import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Dashboard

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

    // Pull-to-refresh: the indicator turns while `refreshing`.
    property bool refreshing: false
    signal refreshPulled()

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

    // The body inside pull-to-refresh: a pull of more than 80 px down from the top. A layout that
    // scrolls itself (the tablet's and phone's) is pulled at its own top; around any other the
    // frame's area is pulled.
    Flickable {
        id: pullArea
        objectName: "homeRefresh"
        anchors.top: bar.bottom
        anchors.bottom: startBar.visible ? startBar.top : parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        interactive: !pullArea.layoutScrolls
        readonly property var layoutItem: bodyLoader.item
                                          ? (bodyLoader.item.layout !== undefined ? bodyLoader.item.layout : bodyLoader.item) : null
        readonly property bool layoutScrolls: layoutItem !== null && layoutItem.contentY !== undefined
        onDragEnded: if (contentY < -80) root.refreshPulled()

        Loader {
            id: bodyLoader
            width: pullArea.width
            height: pullArea.height
            sourceComponent: root.body === "dashboard" ? root.dashboard : checklist
        }
        Connections {
            target: pullArea.layoutScrolls ? pullArea.layoutItem : null
            ignoreUnknownSignals: true
            function onDragEnded() {
                if (pullArea.layoutItem.contentY - pullArea.layoutItem.originY < -80)
                    root.refreshPulled()
            }
        }
    }
    Spinner {
        objectName: "homeRefreshSpinner"
        visible: root.refreshing
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height + 12
        lineWidth: 2.5
    }

    // The dashboard's guided tour (the journey's steps) is shown over the whole home screen.
    JourneyTour {
        objectName: "journeyTourHost"
        anchors.fill: parent
    }

    // The get-started checklist of phones and tablets; its steps run the home controller's actions.
    Component {
        id: checklist
        Loader {
            id: checklistLoader
            objectName: "checklist"
            readonly property var dashboards: Controllers.get("DashboardsController")
            readonly property var home: Controllers.get("HomeController")
            readonly property bool landscape: root.body === "landscapeChecklist"
            source: landscape ? "qrc:/qt/qml/NeltoPos/Dashboard/DashboardLandscapeGetStarted.qml"
                              : "qrc:/qt/qml/NeltoPos/Dashboard/DashboardPortraitGetStarted.qml"
            // The tablet's layout is handed the product flag of each check.
            Binding {
                target: checklistLoader.item
                when: checklistLoader.landscape && checklistLoader.item !== null
                property: "isProductEmpty"
                value: checklistLoader.dashboards.isProductEmpty
            }
            Connections {
                target: checklistLoader.item
                function onAddProduct() { checklistLoader.home.goToAddProduct() }
                function onOrderFromGetStarted() { checklistLoader.home.goToOrderFromGetStarted() }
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
        // The outlet chooser: the outlet in use is switched here, without an all-outlets entry.
        Button {
            id: outletButton
            objectName: "startBarOutletButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 12
            width: height
            focusPolicy: Qt.NoFocus
            contentItem: Icon { name: "store"; size: 22; color: Theme.primary }
            background: Rectangle { radius: 8; color: "white"; border.color: Theme.primary }
            onClicked: OutletChooserScreen.open(false)
        }
        Button {
            anchors.fill: parent
            anchors.margins: 12
            anchors.leftMargin: outletButton.width + 24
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

    // The open-cashier hint over the dashboard while no shift is open and cash management is on; the
    // controller places the bubble by the frame's height.
    Loader {
        id: cashHint
        objectName: "cashHint"
        anchors.fill: parent
        readonly property var dashboards: Controllers.get("DashboardsController")
        readonly property real frameHeight: root.height
        onFrameHeightChanged: if (dashboards) dashboards.setOverlayContext(root.height, 0, 0)
        Component.onCompleted: if (dashboards) dashboards.setOverlayContext(root.height, 0, 0)
        active: dashboards ? dashboards.isShowCashOverlay : false
        sourceComponent: Component { DashboardCashManagement { controller: cashHint.dashboards } }
    }

    DrawerFrame {
        id: drawerFrame
        anchors.fill: parent
    }

    Keys.onBackPressed: root.backPressed()
}
