import QtQuick
import NeltoPos.Ui

// The outlet list: searched and paged, grouped under initial letters, a check on every marked
// outlet, keyboard moves on desktop systems. It hands the tapped outlet to its host, which decides
// what the tap means (choose one, toggle one of several, open its detail).
FocusScope {
    id: root
    // The registered OutletsController.
    property var controller: null
    // The search box hides while the list scrolls down (the host's choice).
    property bool animatableSearch: false
    // An all-outlets entry (empty id) heads a list that is not empty.
    property bool showAllData: false
    // Rows get the more button with the edit and delete actions.
    property bool fromMorePage: false
    // The host's search text, when it keeps one.
    property string searchText: ""
    readonly property alias deleteDialog: confirm
    property var pendingDelete: ({})
    property Item openedRow: null

    signal pressItem(var outlet)
    signal searchFocus()

    readonly property bool hasAllEntry: controller ? showAllData && controller.rowCount > 0 : hasAllEntry
    readonly property int count: controller ? controller.rowCount + (hasAllEntry ? 1 : 0) : count

    focus: true
    // Page 1 unless the host has read it already (a form's first read decides its marks).
    Component.onCompleted: if (controller.rowCount === 0 && !controller.isLoading) controller.load(10)
    Component.onDestruction: search.cancel()

    function rowAt(index) {
        if (root.hasAllEntry && index === 0)
            return { id: "", name: Tr.t("all_outlet"), code: "" }
        return root.controller.outletAt(root.hasAllEntry ? index - 1 : index)
    }
    function letterOf(index) {
        return (rowAt(index).name || "").charAt(0).toUpperCase()
    }
    // The band above a row: its capital when it is the first row or its capital changed.
    function bandOf(index) {
        const own = letterOf(index)
        return index === 0 || letterOf(index - 1) !== own ? own : ""
    }
    function choose(index) {
        if (root.controller.isLoadingChooseOutlet || index < 0 || index >= root.count)
            return
        root.pressItem(rowAt(index))
    }
    function scrollToHighlight(offset) {
        const view = list.scroller
        if (!view)
            return
        const target = root.controller.highlightIndex * 100 - root.height / 2 + offset
        scroll.to = Math.max(0, Math.min(target, view.contentHeight - view.height))
        scroll.restart()
    }
    // The row's swipe pane, opened from the more button; an open one closes first.
    function openActions(item) {
        let slider = item
        while (slider && slider.swipe === undefined)
            slider = slider.parent
        if (!slider)
            return
        if (root.controller.isActionPaneOpen && root.openedRow) {
            root.openedRow.swipe.close()
            root.controller.onChange(false)
        }
        slider.swipe.open()
        root.openedRow = slider
        root.controller.onChange(true)
    }

    Keys.onDownPressed: {
        root.controller.isHighlight = true
        root.controller.highlightNextItem(root.count)
        scrollToHighlight(50)
        root.controller.askMore()
    }
    Keys.onUpPressed: {
        root.controller.isHighlight = true
        root.controller.highlightPreviousItem()
        scrollToHighlight(-50)
    }
    Keys.onReturnPressed: choose(root.controller.highlightIndex)
    Keys.onEnterPressed: choose(root.controller.highlightIndex)

    NumberAnimation {
        id: scroll
        target: list.scroller
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
    }

    Debounce {
        id: search
        interval: 500
        onTriggered: (text) => root.controller.load(10, text)
    }

    ContainerList {
        id: list
        anchors.fill: parent
        showSearch: root.controller ? !Device.isPhone && root.controller.isOnline && (!root.animatableSearch || !isOnScroll) : showSearch
        hintSearch: Tr.t("search") + " " + Tr.t("outlet")
        showFilter: false
        slidable: root.fromMorePage
        hasEdit: root.fromMorePage
        hasDelete: root.fromMorePage
        isLoading: root.controller ? root.controller.isLoading && root.controller.rowCount === 0 : isLoading
        isLoadingMore: root.controller ? root.controller.isLoadingMore : isLoadingMore
        itemCount: root.count
        headerText: (index) => root.controller && root.controller.rowCount >= 0 ? root.bandOf(index) : ""
        onSearch: (text) => search.run(text)
        onSearchFocus: root.searchFocus()
        onRefresh: root.controller.load(10)
        onLoadMore: root.controller.askMore()
        onEditTapped: (index) => Navigator.go("/setting_outlets", root.rowAt(index))
        onDeleteTapped: (index) => {
            root.pendingDelete = root.rowAt(index)
            confirm.open()
        }
        onRowClosed: root.controller.onChange(false)

        rowDelegate: Component {
            Rectangle {
                id: row
                // Read again whenever the page or its marks change.
                readonly property var outlet: root.controller ? (root.controller.chosenNames !== null ? root.rowAt(index) : ({})) : ({})
                readonly property string name: outlet.name || ""
                objectName: "outletRow " + name
                width: parent ? parent.width : 0
                implicitHeight: 64
                color: root.controller ? (index === root.controller.highlightIndex ? "#EBF5FB" : (tap.pressed ? Theme.canvas : "white")) : color
                Rectangle {
                    id: avatar
                    objectName: "outletAvatar"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 20
                    color: KitRules.avatarColor(row.name)
                    CustomText {
                        anchors.centerIn: parent
                        text: KitRules.avatarText(row.name)
                        color: "white"
                        size: 14
                        weight: Font.Bold
                    }
                }
                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: 60
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    CustomText {
                        width: parent.width
                        text: row.name
                        color: Theme.primary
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
                MouseArea { id: tap; anchors.fill: parent; onClicked: root.choose(index) }
                Icon {
                    objectName: "outletMark"
                    visible: row.outlet.selected === true
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    name: "check"
                    color: Theme.primary
                }
                Item {
                    objectName: "moreButton"
                    visible: root.fromMorePage && row.outlet.selected !== true
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    Icon { anchors.centerIn: parent; name: "more_vert"; color: "#A5AEBD" }
                    MouseArea { anchors.fill: parent; onClicked: root.openActions(parent) }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#EDEEF1"
                }
            }
        }
    }

    ModalAlertGlobal {
        id: confirm
        objectName: "deleteConfirm"
        type: "danger"
        title: Tr.t("delete") + " " + Tr.t("outlet")
        message: Tr.t("delete_confirmation")
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("delete")
        onCancel: close()
        onConfirm: root.controller.deleteOutletData(root.pendingDelete.id || "")
    }
    Connections {
        target: root.controller
        // The deletion ends, refused or not: the dialog closes and page 1 is read again.
        function onOutletDeleted() {
            confirm.close()
            root.controller.load(10)
        }
    }
}
