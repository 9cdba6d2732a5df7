import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The options of one add-on group: edit, status and delete, each shown only with its right.
// Opened through the navigator, so the controller closes it once an action is done.
DraggableSheet {
    id: sheet
    objectName: "addonOptionsSheet"
    property string groupId: ""
    property var controller: null
    readonly property var ctl: controller !== null ? controller : Controllers.get("AddonController")
    // Read again on every list change (groupCount carries the list's signal).
    readonly property var group: ctl && ctl.groupCount >= 0 ? ctl.groupOf(groupId) : ({})
    readonly property bool active: group.is_active === true
    readonly property alias editGranted: editGate.granted
    readonly property alias deleteGranted: deleteGate.granted

    initialSize: 0.8
    hideTitle: true

    AccessGate { id: editGate; aclKey: "data_stores.products.catalogs.edit" }
    AccessGate { id: deleteGate; aclKey: "data_stores.products.catalogs.delete" }

    // The do-not-disturb mark: a ring with a bar across.
    component Blocked: Rectangle {
        property color tint
        width: 20
        height: 20
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: tint
        Rectangle { anchors.centerIn: parent; width: 10; height: 2; color: parent.tint }
    }

    component Entry: Item {
        id: option
        property string label
        property color textColor: Theme.darkText
        property bool busy: false
        property Component mark: null
        property bool divided: true
        signal tapped()
        width: parent ? parent.width : 0
        height: visible ? 56 : 0
        Row {
            anchors.centerIn: parent
            spacing: 8
            visible: !option.busy
            Loader { anchors.verticalCenter: parent.verticalCenter; sourceComponent: option.mark }
            CustomText {
                text: option.label
                color: option.textColor
                size: 16
                weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Spinner { objectName: "entryBusy"; anchors.centerIn: parent; visible: option.busy; color: option.textColor }
        MouseArea { anchors.fill: parent; enabled: !option.busy; onClicked: option.tapped() }
        Rectangle { visible: option.divided; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#EDEEF1" }
    }

    Column {
        id: column
        width: parent.width
        topPadding: 8
        CustomText {
            objectName: "sheetGroupName"
            width: parent.width
            leftPadding: 20
            rightPadding: 20
            bottomPadding: 12
            text: sheet.group.name || ""
            textAlign: Text.AlignHCenter
            color: Theme.darkText
            size: 18
            weight: Font.Bold
        }
        Entry {
            objectName: "optionEdit"
            visible: sheet.editGranted
            label: "Edit"
            mark: Component { Icon { name: "edit"; size: 20; color: Theme.darkText } }
            onTapped: sheet.ctl.startEdit(sheet.groupId)
        }
        Entry {
            objectName: "optionStatus"
            visible: sheet.editGranted
            label: sheet.active ? "Non - Aktifkan" : "Aktifkan"
            textColor: sheet.active ? "#EB3B5A" : "#20BF6B"
            busy: sheet.ctl ? sheet.ctl.isStatusBusy : false
            mark: sheet.active ? offMark : onMark
            onTapped: sheet.ctl.startSwitchStatus(sheet.groupId)
            Component { id: offMark; Blocked { tint: "#EB3B5A" } }
            Component { id: onMark; Icon { name: "check_circle"; size: 20; color: "#20BF6B" } }
        }
        Entry {
            objectName: "optionDelete"
            visible: sheet.deleteGranted
            divided: false
            label: Tr.t("delete")
            textColor: "#EB3B5A"
            busy: sheet.ctl ? sheet.ctl.isDeleting : false
            mark: Component { Icon { name: "delete"; size: 20; color: "#EB3B5A" } }
            onTapped: sheet.ctl.startDelete(sheet.groupId)
        }
    }
}
