import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.ManualSync

// The twelve sets of the download with their state, and the button that starts one; the
// navigation drawer at the side, or a back arrow when opened from the order screen.
Item {
    id: page
    objectName: "manualSyncPage"
    implicitWidth: 1280
    implicitHeight: 800

    // The route argument: opened from the order screen's app bar.
    property bool disableFancyDrawer: false
    readonly property ManualSyncController controller: Controllers.get("ManualSyncController")
    readonly property bool wide: width > 600
    readonly property real sideMargin: wide ? 24 : 16

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    AppBarModule {
        id: appBar
        z: 1
        width: parent.width
        title: Tr.t("manual_sync")
        leading: page.controller.showBackArrow ? null : drawerButton
        onBackPressed: page.controller.back()
    }

    Flickable {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.implicitHeight + 2 * page.sideMargin
        clip: true

        Column {
            id: content
            x: page.sideMargin
            y: page.sideMargin
            width: parent.width - 2 * page.sideMargin
            spacing: 16

            // The header panel: title, description, last sync and the button.
            Rectangle {
                width: parent.width
                height: header.implicitHeight + 40
                radius: 8
                color: "white"
                Column {
                    id: header
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 10
                    Row {
                        spacing: 10
                        Icon { name: "sync"; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                        CustomText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Tr.t("manual_sync")
                            weight: Font.Bold
                            color: Theme.darkText
                        }
                    }
                    CustomText {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: Tr.t("manual_sync_desc")
                        color: Theme.secondaryText
                    }
                    CustomText {
                        objectName: "lastSyncLine"
                        visible: page.controller.lastSyncLine !== ""
                        width: parent.width
                        text: page.controller.lastSyncLine
                        color: Theme.secondaryText
                        weight: Font.DemiBold
                    }
                    Item { width: 1; height: 4 }
                    Rectangle {
                        id: syncButton
                        objectName: "syncButton"
                        readonly property bool busy: page.controller.isSync
                        enabled: !busy
                        width: page.wide ? 220 : parent.width
                        height: 44
                        radius: 5
                        color: busy ? Theme.pressBase : Theme.primary
                        CustomText {
                            objectName: "syncButtonText"
                            visible: !syncButton.busy
                            anchors.centerIn: parent
                            text: Tr.t("sync_now")
                            color: "white"
                            weight: Font.Bold
                        }
                        Spinner {
                            objectName: "syncSpinner"
                            visible: syncButton.busy
                            anchors.centerIn: parent
                            width: 20
                            height: 20
                            color: "white"
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: syncButton.enabled
                            onClicked: page.controller.syncNow()
                        }
                    }
                }
            }

            CustomText {
                text: Tr.t("history_sync_data")
                weight: Font.Bold
                color: Theme.darkText
            }

            Rectangle {
                width: parent.width
                height: rows.implicitHeight
                radius: 8
                color: "white"
                Column {
                    id: rows
                    width: parent.width
                    Repeater {
                        model: page.controller.rows
                        delegate: Item {
                            required property var modelData
                            required property int index
                            objectName: "row_" + modelData.key
                            width: rows.width
                            height: rowColumn.implicitHeight + 24
                            Column {
                                id: rowColumn
                                x: 16
                                y: 12
                                // One bar length for every row, whatever its status text.
                                width: parent.width - 32 - (page.wide ? 150 : 110) - 16
                                spacing: 4
                                CustomText {
                                    text: modelData.name
                                    weight: Font.DemiBold
                                    color: Theme.darkText
                                }
                                CustomText {
                                    objectName: "rowDate"
                                    text: modelData.date
                                    size: 12
                                    color: Theme.muted
                                }
                                CustomText {
                                    objectName: "rowError"
                                    visible: modelData.errorMessage !== ""
                                    text: modelData.errorMessage
                                    size: 12
                                    color: Theme.danger
                                }
                                Rectangle {
                                    objectName: "rowBar"
                                    width: parent.width
                                    height: 6
                                    radius: 3
                                    color: Theme.lightGrey
                                    Rectangle {
                                        objectName: "rowBarFill"
                                        width: parent.width * modelData.progress
                                        height: parent.height
                                        radius: 3
                                        color: modelData.colorStatus
                                    }
                                }
                            }
                            Rectangle {
                                id: statusLabel
                                objectName: "rowStatus"
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: statusText.implicitWidth + 24
                                height: 30
                                radius: 15
                                color: modelData.colorBackground
                                CustomText {
                                    id: statusText
                                    anchors.centerIn: parent
                                    text: modelData.status
                                    size: 12
                                    weight: Font.Bold
                                    color: modelData.colorStatus
                                }
                            }
                            Rectangle {
                                visible: index < 11
                                anchors.bottom: parent.bottom
                                x: 16
                                width: parent.width - 32
                                height: 1
                                color: Theme.divider
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: drawerButton
        DrawerButton { onClicked: drawer.open() }
    }
    DrawerFrame {
        id: drawer
        anchors.fill: parent
    }
}
