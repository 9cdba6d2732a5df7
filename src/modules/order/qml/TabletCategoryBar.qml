import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// The category chips of the tablet product side: all, favourites (while the last first page held
// one), then the loaded categories but the add-on ones. It pages sideways at 90 % of its extent.
Item {
    id: bar
    objectName: "tabletCategoryBar"
    property var side: null
    readonly property var categories: Controllers.get("ProductCategoriesController")
    readonly property var orders: Controllers.get("OrdersController")
    readonly property var chips: categories && side ? side.categoryChips(categories.categories, orders ? orders.hasFavorite : false) : []
    readonly property string chosen: categories ? categories.selectedCategory : ""

    Spinner {
        objectName: "categoriesLoading"
        visible: bar.categories !== null && bar.categories.isLoading
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: 24
        height: 24
        color: "white"
    }

    ListView {
        id: chipList
        objectName: "categoryChips"
        visible: !(bar.categories !== null && bar.categories.isLoading)
        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: bar.chips
        onContentXChanged: if (bar.side) bar.side.categoriesScrolled(contentX - originX, Math.max(0, contentWidth - width))
        delegate: Rectangle {
            id: chip
            required property var modelData
            required property int index
            readonly property bool chosen: modelData.id === bar.chosen
            objectName: "categoryChip " + (modelData.key !== "" ? modelData.key : modelData.name)
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            height: 40
            width: label.implicitWidth + 32
            radius: 8
            color: chosen ? "#C5E2F4" : "white"
            border.width: 1
            border.color: chosen ? "#C5E2F4" : "#EDEEF1"
            CustomText {
                id: label
                anchors.centerIn: parent
                text: chip.modelData.key !== "" ? Tr.t(chip.modelData.key) : chip.modelData.name
                size: 14
                weight: Font.Bold
                color: chip.chosen ? "#2D98DA" : "#A5AEBD"
                wrapMode: Text.NoWrap
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (bar.side) bar.side.setCategory(chip.modelData.id)
            }
        }
    }
}
