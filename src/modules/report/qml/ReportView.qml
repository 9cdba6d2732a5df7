import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The report menu: in portrait a list whose tap opens the report's page; in landscape the menu
// beside the selected report. The four reports are built with the page and kept, so a tap only
// changes the pane and each keeps its period.
Item {
    id: page
    objectName: "reportView"
    implicitWidth: 1280
    implicitHeight: 800

    readonly property var ctl: Controllers.get("ReportController")
    readonly property bool landscape: Device.landscape
    readonly property var items: ctl ? ctl.reportItems : []

    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onBackPressed: (event) => { event.accepted = true; ctl.onBack() }
    Keys.onEscapePressed: ctl.onBack()

    Rectangle { anchors.fill: parent; color: "white" }

    AppBarModule {
        id: appBar
        objectName: "appBar"
        z: 1
        width: parent.width
        title: Tr.t("report")
        leading: drawerButton
        onBackPressed: page.ctl.onBack()
        Component { id: drawerButton; DrawerButton { onClicked: drawer.open() } }
    }

    // Portrait: one row per report.
    ListView {
        objectName: "reportList"
        visible: !page.landscape
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: page.items
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "reportRow_" + modelData.name
            width: ListView.view.width
            height: 60
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                spacing: 16
                Icon { name: modelData.icon; color: "#2D98DA"; size: 22 }
                CustomText { Layout.fillWidth: true; text: modelData.title; size: 15; color: "#394D6F" }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
            MouseArea { anchors.fill: parent; onClicked: page.ctl.selectedItems(index, true) }
        }
    }

    // Landscape: the menu and the selected report.
    Row {
        visible: page.landscape
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Rectangle {
            objectName: "reportMenu"
            width: 293
            height: parent.height
            color: "white"
            Rectangle { anchors.right: parent.right; width: 13; height: parent.height; color: "#F5F7F8" }
            Column {
                width: parent.width - 13
                topPadding: 12
                Repeater {
                    model: page.items
                    delegate: Rectangle {
                        required property var modelData
                        required property int index
                        readonly property bool chosen: page.ctl.selectedIndex === index
                        objectName: "reportEntry_" + modelData.name
                        width: parent.width
                        height: 64
                        color: chosen ? "#EBF5FB" : "white"
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 20
                            anchors.rightMargin: 12
                            spacing: 16
                            Icon { name: modelData.icon; size: 28; color: chosen ? "#2D98DA" : "#A5AEBD" }
                            CustomText {
                                Layout.fillWidth: true
                                text: modelData.title
                                size: 16
                                weight: Font.DemiBold
                                color: chosen ? "#2D98DA" : "#394D6F"
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: page.ctl.selectedItems(index, false) }
                    }
                }
            }
        }

        Item {
            objectName: "reportPane"
            width: parent.width - 293
            height: parent.height
            Repeater {
                model: page.items
                delegate: Loader {
                    required property var modelData
                    required property int index
                    objectName: "pane_" + modelData.name
                    anchors.fill: parent
                    visible: page.ctl.selectedIndex === index
                    source: modelData.widgetDetail
                    onLoaded: if (item.hasOwnProperty("showAppBar")) item.showAppBar = false
                }
            }
        }
    }

    DrawerFrame {
        id: drawer
        anchors.fill: parent
    }
}
