import QtQuick
import NeltoPos.Ui

// The menu column of the settings page; the selection lives in the settings controller.
// items: [{name, title, icon, picture, hasSubtitle}]; itemSelected(index) asks the controller to
// select it (selectedItems(index, false)).
Rectangle {
    id: root
    property var items: []
    property int selectedIndex: 0
    property bool isFromAppBar: false
    property string email: ""
    property string companyName: ""
    signal itemSelected(int index)

    // Opened from the app bar on a desktop system, three entries are not offered.
    readonly property var shownItems: {
        const hidden = ["company_profile", "Cash Management", "User Management"]
        const list = items || []
        if (!(isFromAppBar && Device.desktopSystem))
            return list
        return list.filter(i => hidden.indexOf(i.name) < 0)
    }

    color: "white"
    implicitWidth: 320
    Rectangle { anchors.right: parent.right; width: 13; height: parent.height; color: Theme.canvas }

    ListView {
        objectName: "settingEntries"
        anchors.fill: parent
        anchors.topMargin: 32
        anchors.rightMargin: 13
        model: root.shownItems
        spacing: 0
        delegate: Item {
            id: entry
            required property var modelData
            required property int index
            readonly property bool selected: index === root.selectedIndex
            readonly property color tint: selected ? Theme.accent : Theme.subtle
            width: ListView.view.width
            height: box.height + 8
            Rectangle {
                id: box
                x: 16
                width: parent.width - 32
                height: Math.max(56, texts.implicitHeight + 24)
                radius: 8
                color: entry.selected ? "#C5E2F4" : "transparent"
                Icon {
                    id: lead
                    x: 15
                    y: 6 + (parent.height - 6 - height) / 2
                    visible: (entry.modelData.icon || "") !== ""
                    name: entry.modelData.icon || ""
                    size: 23.67
                    color: entry.selected ? Theme.accent : Theme.muted
                }
                Image {
                    x: 15
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !lead.visible && (entry.modelData.picture || "") !== ""
                    source: entry.modelData.picture || ""
                    width: 20; height: 20
                }
                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.leftMargin: 15 + 24 + 16
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    CustomText { width: parent.width; text: entry.modelData.title || ""; size: 17; color: entry.tint }
                    CustomText {
                        width: parent.width
                        visible: entry.modelData.hasSubtitle === true
                        text: entry.modelData.name === "company_profile" ? root.companyName : root.email
                        size: 14
                        weight: Font.Bold
                        color: entry.tint
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: root.itemSelected(entry.index) }
            }
        }
    }
}
