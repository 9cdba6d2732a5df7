import QtQuick
import NeltoPos.Ui

// The outlet list: searched and paged, a check on every marked outlet. It hands the tapped
// outlet to its host, which decides what the tap means (choose one, toggle one of several).
Item {
    id: root
    // The registered OutletsController.
    property var controller: null
    // The search box hides while the list scrolls down (the host's choice).
    property bool animatableSearch: false

    signal pressItem(var outlet)
    signal searchFocus()

    Component.onDestruction: search.cancel()

    Debounce {
        id: search
        interval: 500
        onTriggered: (text) => root.controller.load(10, text)
    }

    ContainerList {
        id: list
        anchors.fill: parent
        showSearch: !root.animatableSearch || !isOnScroll
        hintSearch: Tr.t("search") + " " + Tr.t("outlet")
        showFilter: false
        slidable: false
        isLoading: root.controller.isLoading && root.controller.rowCount === 0
        isLoadingMore: root.controller.isLoadingMore
        itemCount: root.controller.rowCount
        onSearch: (text) => search.run(text)
        onSearchFocus: root.searchFocus()
        onRefresh: root.controller.load(10)
        onLoadMore: root.controller.askMore()

        rowDelegate: Component {
            Rectangle {
                id: row
                // Read again whenever the page or its marks change.
                readonly property var outlet: root.controller.chosenNames !== null ? root.controller.outletAt(index) : ({})
                objectName: "outletRow " + (outlet.name || "")
                width: parent ? parent.width : 0
                implicitHeight: 60
                color: tap.pressed ? Theme.canvas : "white"
                Column {
                    x: 20
                    width: parent.width - 80
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    CustomText {
                        width: parent.width
                        text: row.outlet.name || ""
                        color: Theme.darkText
                        size: 16
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                    CustomText {
                        width: parent.width
                        visible: text !== ""
                        text: row.outlet.code || ""
                        color: Theme.hint
                        size: 13
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                }
                Icon {
                    objectName: "outletMark"
                    visible: row.outlet.selected === true
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    name: "check"
                    color: Theme.primary
                }
                MouseArea { id: tap; anchors.fill: parent; onClicked: root.pressItem(row.outlet) }
            }
        }
    }
}
