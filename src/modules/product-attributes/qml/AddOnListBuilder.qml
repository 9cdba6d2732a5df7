import QtQuick
import NeltoPos.Ui

// The add-on groups: searched 500 ms after the last keystroke, paged by the server's next link.
// A row shows the group, its options and its status; its more button opens the options sheet.
Item {
    id: root
    objectName: "addOnListBuilder"
    // The AddonController; the registered one unless given.
    property var controller: null
    readonly property var ctl: controller !== null ? controller : Controllers.get("AddonController")
    readonly property string sheetPage: "qrc:/qt/qml/NeltoPos/ProductAttributes/AddonOptionsSheet.qml"
    readonly property alias containerList: list

    Component.onCompleted: ctl.startGet(20, "")
    Component.onDestruction: search.cancel()

    function handleSearch(text) { search.run(text) }
    function openModalOptions(index) {
        const group = ctl.groupAt(index)
        if (group.id !== undefined)
            Navigator.goDialog(sheetPage, { groupId: group.id, controller: root.ctl })
    }

    Debounce {
        id: search
        objectName: "addonSearch"
        interval: 500
        onTriggered: (text) => root.ctl.startGet(10, text || "")
    }

    ContainerList {
        id: list
        objectName: "addonList"
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("add_on")
        showFilter: false
        separatedList: true
        slidable: false
        isLoading: root.ctl.isLoading
        isLoadingMore: root.ctl.isLoadMore
        itemCount: root.ctl.groupCount
        onSearch: (text) => root.handleSearch(text)
        onLoadMore: root.ctl.startLoadMore()
        onRefresh: root.ctl.startGet(20, "")

        rowDelegate: Component {
            Rectangle {
                id: row
                // Read again on every list change (groupCount carries the list's signal).
                readonly property var group: root.ctl.groupCount >= 0 ? root.ctl.groupAt(index) : ({})
                readonly property var options: group.options || []
                readonly property bool active: group.is_active === true
                objectName: "addonRow " + (group.name || "")
                width: parent ? parent.width : 0
                implicitHeight: Math.max(72, body.implicitHeight + 24)
                color: "white"

                Column {
                    id: body
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.right: badge.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    CustomText {
                        width: parent.width
                        text: row.group.name || ""
                        color: Theme.darkText
                        size: 16
                        weight: Font.Bold
                    }
                    Flow {
                        width: parent.width
                        spacing: 4
                        visible: row.options.length > 0
                        Repeater {
                            model: row.options
                            CustomText {
                                required property string modelData
                                required property int index
                                objectName: "addonOption"
                                text: modelData.replace(/^\s+/, "") + (index === row.options.length - 1 ? "." : ",")
                                color: Theme.secondaryText
                                size: 14
                            }
                        }
                    }
                }
                Rectangle {
                    id: badge
                    objectName: "addonStatus"
                    readonly property string label: row.active ? "Active" : "Non Active"
                    anchors.right: more.left
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: badgeText.implicitWidth + 20
                    height: 26
                    radius: 6
                    color: row.active ? "#E8F8F0" : "#FDEDF0"
                    CustomText {
                        id: badgeText
                        anchors.centerIn: parent
                        text: badge.label
                        color: row.active ? "#20BF6B" : "#EB3B5A"
                        size: 12
                        weight: Font.Bold
                    }
                }
                Item {
                    id: more
                    objectName: "addonMore"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    Icon { anchors.centerIn: parent; name: "more_vert"; strokeWidth: 3.5; color: Theme.darkText }
                    MouseArea { anchors.fill: parent; onClicked: root.openModalOptions(index) }
                }
            }
        }
    }
}
