import QtQuick
import NeltoPos.Ui

// The role chooser: the company's roles by name, searched and paged, one line each. It hands the
// tapped role ({id, name, acl, ...}) to its host; the host decides what the choice means.
Item {
    id: root
    // The registered UserRoleController.
    property var controller: null

    signal pressItem(var role)
    signal searchFocus()

    Component.onCompleted: controller.reload(20)
    Component.onDestruction: search.cancel()

    Debounce {
        id: search
        interval: 500
        onTriggered: (text) => root.controller.reload(10, text)
    }

    ContainerList {
        id: list
        objectName: "roleList"
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("user_role")
        showFilter: false
        slidable: false
        // Only the first page shows the spinner; later reads keep the rows on screen.
        isLoading: root.controller.isLoading && !root.controller.hasPage
        isLoadingMore: root.controller.isLoadingMore
        itemCount: root.controller.rowCount
        onSearch: (text) => search.run(text)
        onSearchFocus: root.searchFocus()
        onRefresh: root.controller.reload(10)
        onLoadMore: root.controller.loadMore()

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var role: root.controller.rowCount >= 0 ? root.controller.roleAt(index) : ({})
                objectName: "roleRow " + (role.name || "")
                width: parent ? parent.width : 0
                implicitHeight: 56
                color: tap.pressed ? Theme.canvas : "white"
                CustomText {
                    x: 20
                    width: parent.width - 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.role.name || ""
                    color: Theme.darkText
                    size: 16
                    maxLines: 1
                    elide: Text.ElideRight
                }
                MouseArea { id: tap; anchors.fill: parent; onClicked: root.pressItem(row.role) }
            }
        }
    }
}
