import QtQuick
import NeltoPos.Ui

// The category sheet of the product list: the categories found for the typed text, headed by all
// categories; a choice filters the list and closes the sheet.
DraggableSheet {
    id: sheet
    objectName: "categorySheet"
    readonly property var controller: Controllers.get("ProductsController")
    readonly property var categories: Controllers.get("ProductCategoriesController")
    title: Tr.t("select_product_category")
    flickable: list

    Component.onCompleted: if (categories) categories.search(controller ? controller.categorySearchText : "")

    Column {
        anchors.fill: parent
        InputFieldCustom {
            id: search
            objectName: "categorySearch"
            width: parent.width
            leftPadding: 16
            rightPadding: 16
            isDense: true
            hintText: Tr.t("search") + " " + Tr.t("category")
            text: sheet.controller ? sheet.controller.categorySearchText : ""
            prefixIcon: Component { Icon { name: "search"; color: Theme.hint; size: 22 } }
            onChanged: (t) => {
                sheet.controller.categorySearchText = t
                sheet.categories.search(t)
            }
        }
        ListView {
            id: list
            width: parent.width
            height: parent.height - search.height
            clip: true
            model: sheet.categories ? sheet.categories.foundCategories.filter(c => c.is_add_on !== true) : []
            delegate: Rectangle {
                required property var modelData
                objectName: "categoryRow " + (modelData.name || "")
                width: list.width
                height: 52
                color: (modelData.id || "") === (sheet.controller ? sheet.controller.selectedCategoryId : "") ? "#EBF5FB" : "white"
                CustomText {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.name || ""
                    color: Theme.darkText
                    size: 15
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#EDEEF1" }
                MouseArea { anchors.fill: parent; onClicked: sheet.controller.setCategoryAndCloseBottomSheet(parent.modelData) }
            }
        }
    }
}
