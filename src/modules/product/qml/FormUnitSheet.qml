import QtQuick
import NeltoPos.Ui
import NeltoPos.ProductAttributes

// The base-unit picker of the catalogue forms, opened as a dialog route:
//   Navigator.goDialog("qrc:/qt/qml/NeltoPos/Product/FormUnitSheet.qml", {selectHandler: ..., ...})
// or awaited from C++ with Navigator::showDialog.
// Parameters:
//   selectHandler: function(unit) | null. With one, the tapped unit (a map: id, code, name,
//       is_base, ...) goes only to it and the handler closes the sheet
//       (Navigator.close()). Without one the sheet closes with the unit as its route's result.
//   createHandler: function() | null. The list's create button. With one it runs (the sheet stays
//       open; the handler closes it). Without one the sheet closes with the text "create" as its
//       result, so the opener opens "/units_form_view" and then this sheet again.
//   searchText: string. The search text the list starts with (kept by the opener between openings).
//   searchHandler: function(text) | null. Told every change of the search text.
DraggableSheet {
    id: sheet
    objectName: "formUnitSheet"
    property var selectHandler: null
    property var createHandler: null
    property string searchText: ""
    property var searchHandler: null

    hideTitle: true
    initialSize: 0.9
    maxSize: 0.96
    flickable: list.scroller

    function choose(unit) {
        if (typeof sheet.selectHandler === "function")
            sheet.selectHandler(unit)
        else
            Navigator.close(unit)
    }
    function create() {
        if (typeof sheet.createHandler === "function")
            sheet.createHandler()
        else
            Navigator.close("create")
    }

    UnitsListBuilder {
        id: list
        anchors.fill: parent
        animatableSearch: false
        searchText: sheet.searchText
        onTap: (unit) => sheet.choose(unit)
        onPressCreate: () => sheet.create()
        onSearchEdited: (text) => {
            if (typeof sheet.searchHandler === "function")
                sheet.searchHandler(text)
        }
    }
}
