import QtQuick
import NeltoPos.Ui
import NeltoPos.ProductAttributes

// The category picker: the local categories that are not add-on ones, searched and read ten a
// page. It neither closes nor answers: a tap hands the category (a map) to the host's onTap.
Item {
    id: root
    objectName: "productCategoriesListBuilder"
    // function (category) called with the tapped category.
    property var onTap: null
    // function () run by the create button instead of opening the category form.
    property var onPressCreate: null
    // The host's search text, kept across openings of its sheet; searchEdited reports each change.
    property string searchText: ""
    // The list, for a sheet that drags until its content scrolls.
    readonly property Flickable scroller: list.scroller

    signal searchEdited(string text)

    readonly property var controller: CategoryUnitControllers.categories()
    readonly property var rows: controller ? controller.categories : []
    property Item openedRow: null

    Component.onCompleted: {
        console.log("GET PRODUCT CATEGORY ===")
        controller.getForPicker("")
    }
    Component.onDestruction: search.cancel()

    function categoryAt(index) {
        return index >= 0 && index < rows.length ? rows[index] : null
    }
    function tap(index) {
        const category = categoryAt(index)
        if (category && typeof root.onTap === "function")
            root.onTap(category)
    }
    function create() {
        if (typeof root.onPressCreate === "function")
            root.onPressCreate()
        else
            Navigator.go("/product_categories_form")
    }
    function askMore() {
        if (controller.totalCategories > rows.length && !controller.isLoadingMore)
            controller.loadMore()
    }
    // The more button opens the row's swipe pane; an open one closes first.
    function openActions(item) {
        let slider = item
        while (slider && slider.swipe === undefined)
            slider = slider.parent
        if (!slider)
            return
        if (root.openedRow && root.openedRow !== slider && root.openedRow.swipe.position !== 0)
            root.openedRow.swipe.close()
        slider.swipe.open()
        root.openedRow = slider
    }

    Debounce {
        id: search
        interval: 500
        onTriggered: (text) => root.controller.getForPicker(text)
    }

    ContainerList {
        id: list
        objectName: "categoryList"
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("category")
        showFilter: false
        showCreateButton: true
        slidable: true
        hasEdit: true
        // Categories are never deleted from the device: the action is offered and does nothing.
        hasDelete: true
        ignoreOffline: true
        isLoading: root.controller.isLoading
        isLoadingMore: root.controller.isLoadingMore
        itemCount: root.rows.length
        onSearch: (text) => {
            root.searchEdited(text)
            search.run(text)
        }
        onRefresh: root.controller.getForPicker("")
        onLoadMore: root.askMore()
        onCreatePressed: root.create()
        onEditTapped: (index) => {
            const category = root.categoryAt(index)
            if (category)
                Navigator.go("/product_categories_form", category)
        }

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var category: root.categoryAt(index) || ({})
                readonly property string name: category.name || ""
                objectName: "categoryRow " + name
                width: parent ? parent.width : 0
                implicitHeight: 60
                color: tapArea.pressed ? Theme.canvas : "white"
                CustomText {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: parent.right
                    anchors.rightMargin: more.visible ? 60 : 20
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
