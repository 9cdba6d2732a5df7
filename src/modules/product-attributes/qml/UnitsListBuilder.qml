import QtQuick
import NeltoPos.Ui
import NeltoPos.ProductAttributes

// The unit picker: the local base units, searched and read ten a page. It neither closes nor
// answers: a tap hands the unit (a map) to the host's onTap, which decides what it means.
Item {
    id: root
    objectName: "unitsListBuilder"
    // function (unit) called with the tapped unit.
    property var onTap: null
    // The search box hides while the list scrolls down.
    property bool animatableSearch: false
    // function () run by the create button instead of opening the unit form.
    property var onPressCreate: null
    // The host's search text, kept across openings of its sheet; searchEdited reports each change.
    property string searchText: ""
    // The list, for a sheet that drags until its content scrolls.
    readonly property Flickable scroller: list.scroller

    signal searchEdited(string text)

    readonly property var controller: CategoryUnitControllers.units()
    readonly property var rows: controller ? controller.units : []
    property Item openedRow: null

    Component.onCompleted: controller.startGet(searchText)
    Component.onDestruction: search.cancel()

    function unitAt(index) {
        return index >= 0 && index < rows.length ? rows[index] : null
    }
    function tap(index) {
        const unit = unitAt(index)
        if (unit && typeof root.onTap === "function")
            root.onTap(unit)
    }
    function create() {
        if (typeof root.onPressCreate === "function")
            root.onPressCreate()
        else
            Navigator.go("/units_form_view")
    }
    function askMore() {
        if (controller.totalUnits > rows.length && !controller.isLoadingMore)
            controller.startLoadMore()
    }
    // The more button: an open pane closes first, then the row's pane opens.
    function openActions(item) {
        let slider = item
        while (slider && slider.swipe === undefined)
            slider = slider.parent
        if (!slider)
            return
        if (root.openedRow && root.openedRow.swipe.position !== 0)
            root.openedRow.swipe.close()
        slider.swipe.close()
        slider.swipe.open()
        root.openedRow = slider
    }

    Debounce {
        id: search
        objectName: "unitSearch"
        interval: 500
        onTriggered: (text) => root.controller.startGet(text)
    }

    ContainerList {
        id: list
        objectName: "unitList"
        anchors.fill: parent
        showSearch: !root.animatableSearch || !isOnScroll
        hintSearch: Tr.t("search") + " " + Tr.t("base_unit")
        showFilter: false
        showCreateButton: true
        slidable: true
        hasEdit: true
        ignoreOffline: true
        isLoading: root.controller.isLoading
        isLoadingMore: root.controller.isLoadingMore
        itemCount: root.rows.length
        onSearch: (text) => {
            root.searchEdited(text)
            search.run(text)
        }
        onRefresh: root.controller.startRefresh()
        onLoadMore: root.askMore()
        onCreatePressed: root.create()
        onEditTapped: (index) => {
            const unit = root.unitAt(index)
            if (unit)
                Navigator.go("/units_form_view", unit)
        }

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var unit: root.unitAt(index) || ({})
                readonly property string name: unit.name || ""
                objectName: "unitRow " + name
                width: parent ? parent.width : 0
                implicitHeight: 64
                color: tapArea.pressed ? Theme.canvas : "white"
                Rectangle {
                    id: avatar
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
                CustomText {
                    anchors.left: avatar.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: more.visible ? 60 : 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    color: Theme.darkText
                    size: 16
                    maxLines: 1
                    elide: Text.ElideRight
                }
                MouseArea { id: tapArea; anchors.fill: parent; onClicked: root.tap(index) }
                Item {
                    id: more
                    objectName: "moreButton"
                    visible: !Device.isPhone
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    Icon { anchors.centerIn: parent; name: "more_vert"; color: "#A5AEBD" }
                    MouseArea { anchors.fill: parent; onClicked: root.openActions(parent) }
                }
            }
        }
    }

    // The list body shows its create button over rows only; an empty list offers it too.
    Rectangle {
        objectName: "emptyCreateButton"
        visible: list.area === "empty"
        width: 80; height: 80; radius: 40
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        anchors.bottomMargin: 10
        color: Theme.accent
        Icon { anchors.centerIn: parent; name: "add"; color: "white"; size: 32; strokeWidth: 2.5 }
        MouseArea { anchors.fill: parent; onClicked: root.create() }
    }

    Binding { target: list; property: "searchText"; value: root.searchText }
}
