import QtQuick
import NeltoPos.Ui

// The menu column of the settings page; the selection lives in the settings controller.
// items: [{name, title, icon, picture, hasSubtitle}], the full menu; positions: the positions in it
// that are shown (all when empty; the screen opened from the app bar leaves some out);
// itemSelected(position) reports the entry's position in the full menu, which the controller's
// selectedIndex also counts in.
Rectangle {
    id: root
    property var items: []
    property var positions: []
    property int selectedIndex: 0
    property string email: ""
    property string companyName: ""
    // The grey strip at the right, towards a page beside the menu.
    property bool besidePage: true
    signal itemSelected(int position)

    readonly property var shownPositions: {
        const list = items || []
        if (positions && positions.length > 0)
            return positions.filter(p => p >= 0 && p < list.length)
        return list.map((_, i) => i)
    }

    color: "white"
    implicitWidth: 320
    Rectangle { visible: root.besidePage; anchors.right: parent.right; width: 13; height: parent.height; color: Theme.canvas }

    ListView {
        objectName: "settingEntries"
        anchors.fill: parent
        anchors.topMargin: 32
        anchors.rightMargin: root.besidePage ? 13 : 0
        model: root.shownPositions
        spacing: 0
        delegate: Item {
            id: entry
            required property var modelData
            // The entry's position in the full menu.
            readonly property int position: modelData
            readonly property var entryItem: root.items[position] || ({})
            readonly property bool selected: position === root.selectedIndex
            readonly property color tint: selected ? Theme.accent : Theme.subtle
            objectName: "settingEntry_" + (entryItem.key || entryItem.name || position)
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
                    visible: (entry.entryItem.icon || "") !== ""
                    name: entry.entryItem.icon || ""
                    size: 23.67
                    color: entry.selected ? Theme.accent : Theme.muted
                }
                Image {
                    x: 15
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !lead.visible && (entry.entryItem.picture || "") !== ""
                    source: entry.entryItem.picture || ""
                    width: 20; height: 20
                }
                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.leftMargin: 15 + 24 + 16
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    CustomText { width: parent.width; text: Tr.t(entry.entryItem.title || ""); size: 17; color: entry.tint }
                    CustomText {
                        width: parent.width
                        visible: entry.entryItem.hasSubtitle === true
                        text: (entry.entryItem.key || entry.entryItem.name) === "company_profile" ? root.companyName : root.email
                        size: 14
                        weight: Font.Bold
                        color: entry.tint
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: root.itemSelected(entry.position) }
            }
        }
    }
}
