import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// A searchable single choice in a tall sheet (0.96 of the height). Choosing closes the sheet and
// then reports selected(index, name). Entries: {"name", "id", optional "rate"}.
Popup {
    id: sheet
    property string selected: ""
    property string title: ""
    property var results: []
    property bool isLoading: false
    property bool isLoadingMore: false
    signal entrySelected(int index, string name)
    signal loadMore()
    signal search(string text)

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    padding: 0
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: CustomDragScrollSheet {
        id: drag
        flickable: entries
        onScrolled: (f) => {
            if (KitRules.shouldLoadMore(f.contentY - f.originY, Math.max(0, f.contentHeight - f.height)))
                sheet.loadMore()
        }
        MouseArea { anchors.fill: parent; onClicked: parent.forceActiveFocus() }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(760, parent.width)
            height: parent.height
            radius: 20
            color: "white"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 20; color: "white" }
            Column {
                id: head
                width: parent.width
                Item { width: 1; height: 12 }
                Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 5; radius: 2.5; color: Theme.pressBase }
                Item { width: 1; height: 24 }
                CustomText { x: 16; text: sheet.title; size: 20; weight: Font.DemiBold; color: "#006391" }
                InputFieldCustom {
                    objectName: "modalListSearch"
                    width: parent.width
                    leftPadding: 16; rightPadding: 16; topPadding: 32; bottomPadding: 16
                    hintText: Tr.t("search")
                    suffixIcon: Component { Icon { name: "search"; color: Theme.hint } }
                    onChanged: (t) => sheet.search(t)
                }
                Rectangle { width: parent.width; height: 1; color: Theme.lightGrey }
            }
            ListView {
                id: entries
                objectName: "modalListEntries"
                anchors.top: head.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                interactive: !sheet.isLoading
                boundsBehavior: Flickable.DragAndOvershootBounds
                model: sheet.isLoading ? 6 : (sheet.results || [])
                delegate: sheet.isLoading ? placeholder : entry
                footer: Loader { width: entries.width; active: sheet.isLoadingMore && !sheet.isLoading; sourceComponent: placeholder }
            }
        }
    }

    Component {
        id: placeholder
        Rectangle {
            width: entries.width
            height: 77
            color: "white"
            Row {
                x: 16; anchors.verticalCenter: parent.verticalCenter; spacing: 12
                Rectangle { width: 45; height: 45; radius: 22.5; color: Theme.lightGrey; SequentialAnimation on opacity { loops: Animation.Infinite; NumberAnimation { to: 0.4; duration: 600 } NumberAnimation { to: 1; duration: 600 } } }
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 160; height: 10; radius: 5; color: Theme.lightGrey }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
        }
    }
    Component {
        id: entry
        Rectangle {
            id: e
            required property var modelData
            required property int index
            readonly property var name: modelData.name
            width: entries.width
            height: Math.max(45, nameText.implicitHeight + (rateText.visible ? rateText.implicitHeight + 4 : 0)) + 32
            color: tap.pressed ? Theme.canvas : "white"
            Rectangle {
                x: 16; anchors.verticalCenter: parent.verticalCenter
                width: 45; height: 45; radius: 22.5
                color: KitRules.avatarColor(e.name === undefined ? null : e.name)
                CustomText { anchors.centerIn: parent; text: KitRules.avatarText(e.name === undefined ? null : e.name); color: "white"; size: 12 }
            }
            Column {
                x: 16 + 45 + 12
                width: parent.width - x - 56
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                CustomText { id: nameText; width: parent.width; text: e.name || ""; size: 14; weight: Font.DemiBold; maxLines: 2; elide: Text.ElideRight; color: Theme.darkText }
                CustomText {
                    id: rateText
                    visible: e.modelData.rate !== undefined && e.modelData.rate !== null
                    text: String(e.modelData.rate) + " %"
                    size: 12
                    maxLines: 1
                    color: KitRules.rateColor(String(e.modelData.rate))
                }
            }
            Rectangle {
                objectName: "check" + e.index
                // While the model turns from placeholders to entries a row may still hold a number.
                visible: typeof e.modelData === "object" && KitRules.isSelected(e.modelData, sheet.selected)
                anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter
                width: 24; height: 24; radius: 12; color: Theme.accent
                Icon { anchors.centerIn: parent; name: "check"; size: 16; color: "white"; strokeWidth: 2.5 }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
            MouseArea {
                id: tap
                anchors.fill: parent
                onClicked: { sheet.close(); sheet.entrySelected(e.index, e.name || "") }
            }
        }
    }
}
