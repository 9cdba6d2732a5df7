import QtQuick
import NeltoPos.Ui
import NeltoPos.ProductAttributes

// The category picker of the catalogue forms, opened as a dialog route:
//   Navigator.goDialog("qrc:/qt/qml/NeltoPos/Product/FormCategorySheet.qml", {selectHandler: ..., ...})
// or awaited from C++ with Navigator::showDialog.
// Parameters:
//   selectHandler: function(category) | null. With one, the tapped category (a map: id, name,
//       is_tracked_as_inventory, ...) goes only to it and the handler closes the sheet
//       (Navigator.close()). Without one the sheet closes with the category as its route's result.
//   createHandler: function() | null. The list's create button. With one it runs (the sheet stays
//       open; the handler closes it). Without one the sheet closes with the text "create" as its
//       result, so the opener opens "/product_categories_form" and then this sheet again.
//   searchText: string. The search text the list starts with (kept by the opener between openings).
//   searchHandler: function(text) | null. Told every change of the search text.
DraggableSheet {
    id: sheet
    objectName: "formCategorySheet"
    property var selectHandler: null
    property var createHandler: null
    property string searchText: ""
    property var searchHandler: null

    hideTitle: true
    initialSize: 0.9
    maxSize: 0.96
    flickable: list.scroller

    function choose(category) {
        if (typeof sheet.selectHandler === "function")
            sheet.selectHandler(category)
        else
            Navigator.close(category)
    }
    function create() {
        if (typeof sheet.createHandler === "function")
            sheet.createHandler()
        else
            Navigator.close("create")
    }

    ProductCategoriesListBuilder {
        id: list
        anchors.fill: parent
        searchText: sheet.searchText
        onTap: (category) => sheet.choose(category)
        onPressCreate: () => sheet.create()
        onSearchEdited: (text) => {
            if (typeof sheet.searchHandler === "function")
                sheet.searchHandler(text)
        }
    }
}
