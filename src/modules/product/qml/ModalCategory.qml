import QtQuick
import NeltoPos.Ui
import NeltoPos.ProductAttributes

// The category sheet of the product list: the category filter with the list's own search text;
// a choice (none for all categories) filters the list and closes the sheet.
DraggableSheet {
    id: sheet
    objectName: "categorySheet"
    property var controller: Controllers.get("ProductsController")
    title: Tr.t("select_product_category")
    flickable: filter.scroller

    FilterProductCategory {
        id: filter
        anchors.fill: parent
        searchText: sheet.controller ? sheet.controller.categorySearchText : ""
        onSearchEdited: (t) => sheet.controller.categorySearchText = t
        onChoose: (category) => sheet.controller.setCategoryAndCloseBottomSheet(category)
    }
}
