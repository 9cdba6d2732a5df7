import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The option sheet of a table placed on the floor plan: detail, delete (free tables only), edit
// and the switch on or off. A tap beside the rows closes it.
Popup {
    id: sheet
    objectName: "tableOptionSheet"
    property int slot: -1
    readonly property var plan: Controllers.get("TableManagementController")
    property int revision: 0
    readonly property var table: { revision; return plan ? plan.tableAt(slot) : ({}) }
    readonly property bool active: table.is_active !== false
    readonly property bool deletable: table.is_available !== false

    Connections {
        target: sheet.plan
        function onTableManagementListChanged() { sheet.revision++ }
    }

    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(760, parent ? parent.width : 760)
    x: ((parent ? parent.width : width) - width) / 2
    y: (parent ? parent.height : 600) - height
    padding: 0
    background: Rectangle { color: "white"; radius: 16 }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }

    component OptionRow: Item {
        id: row
        property string iconName
        property color iconColor: Theme.darkText
        property string label
        signal activated()
        Layout.fillWidth: true
        Layout.preferredHeight: 56
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 16
            Icon { name: row.iconName; color: row.iconColor; size: 22 }
            CustomText { Layout.fillWidth: true; text: row.label; size: 15; color: Theme.darkText }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        TapHandler { onTapped: row.activated() }
    }

    contentItem: Item {
        implicitHeight: Math.min(263, rows.implicitHeight + 24)
        // A tap that hits no row closes the sheet.
        TapHandler { onTapped: sheet.close() }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 40
            height: 4
            radius: 2
            color: "#C9CED7"
        }
        ColumnLayout {
            id: rows
            y: 20
            width: parent.width
            spacing: 0
            OptionRow {
                objectName: "tableOptionDetail"
                iconName: "info"
                iconColor: "#20BF6B"
                label: "Detail"
                onActivated: {
                    sheet.close()
                    sheet.plan.navigateToDetail(sheet.slot)
                }
            }
            OptionRow {
                objectName: "tableOptionDelete"
                visible: sheet.deletable
                iconName: "delete"
                iconColor: "#EB3B5A"
                label: "Hapus"
                onActivated: sheet.plan.handleDelete(sheet.slot)
            }
            OptionRow {
                objectName: "tableOptionEdit"
                iconName: "edit"
                label: "Edit"
                onActivated: sheet.plan.editTable(sheet.slot, true)
            }
            OptionRow {
                objectName: "tableOptionStatus"
                iconName: sheet.active ? "ban" : "check_circle"
                iconColor: sheet.active ? "#EB3B5A" : "#20BF6B"
                label: sheet.active ? Tr.t("not_active") : Tr.t("active")
                onActivated: sheet.plan.changeStatusTable(sheet.slot)
            }
        }
    }
}
