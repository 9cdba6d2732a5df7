import QtQuick
import NeltoPos.Ui
import NeltoPos.ProductAttributes

// The category filter of the product list's sheet: "All Category" and the first ten categories
// that are not add-on ones; others are found through the search, never by paging.
Item {
    id: root
    objectName: "filterProductCategory"
    // function (category) called with the chosen category, or null for all categories.
    property var onChoose: null
    // The host's search text, kept across openings of its sheet; searchEdited reports each change.
    property string searchText: ""
    // The list, for a sheet that drags until its content scrolls.
    readonly property alias scroller: list

    signal searchEdited(string text)

    readonly property var controller: CategoryUnitControllers.categories()
    readonly property var rows: controller ? controller.categories : []

    Component.onCompleted: controller.getForPicker("")
    Component.onDestruction: search.cancel()

    function choose(category) {
        if (typeof root.onChoose === "function")
            root.onChoose(category)
    }

    Debounce {
        id: search
        interval: 500
        onTriggered: (text) => root.controller.getForPicker(text)
    }

    InputFieldCustom {
        id: searchField
        objectName: "searchField"
        anchors.top: parent.top
        width: parent.width
        leftPadding: 16
        rightPadding: 16
        isDense: true
        contentPadding: 12
        maxLength: 500
        text: root.searchText
        hintText: Tr.t("search")
        prefixIcon: Component { Icon { name: "search"; color: Theme.hint; size: 22 } }
        onChanged: (t) => {
            root.searchEdited(t)
            search.run(t)
        }
        onSubmitted: (t) => {
            searchField.field.focus = false
            search.run(t)
        }
    }

    Item {
        anchors.top: searchField.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Spinner {
            objectName: "filterLoading"
            anchors.centerIn: parent
            visible: root.controller.isLoading
            width: 36; height: 36; lineWidth: 3
        }
        ListView {
            id: list
            objectName: "filterRows"
            anchors.fill: parent
            visible: !root.controller.isLoading
            clip: true
            // The first row stands for all categories.
            model: root.rows.length + 1
            delegate: Rectangle {
                id: row
                required property int index
                readonly property var category: index === 0 ? null : root.rows[index - 1]
                readonly property string name: category ? (category.name || "") : "All Category"
                objectName: "filterRow " + name
                width: list.width
                height: 52
                color: tapArea.pressed ? Theme.canvas : "white"
                CustomText {
                    x: 16
                    width: parent.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    color: Theme.darkText
                    size: 15
                    maxLines: 1
                    elide: Text.ElideRight
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#EDEEF1" }
                MouseArea { id: tapArea; anchors.fill: parent; onClicked: root.choose(row.category) }
            }
        }
    }
}
