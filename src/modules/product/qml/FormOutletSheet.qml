import QtQuick
import NeltoPos.Ui
import NeltoPos.Outlet

// The outlet picker of a multi-price row, "select_outlet", over the company's outlets without an
// all-outlets entry; opened as a dialog route where no outlet chooser page is installed (and by
// C++ openers, which cannot hand the installed chooser a handler):
//   Navigator.goDialog("qrc:/qt/qml/NeltoPos/Product/FormOutletSheet.qml", {selectHandler: ...})
// or awaited from C++ with Navigator::showDialog.
// Parameters:
//   selectHandler: function(outlet) | null. With one, the tapped outlet (a map: id, code, name,
//       ...) goes only to it and the handler closes the sheet (Navigator.close()). Without one
//       the sheet closes with the outlet as its route's result.
//   showAllData: bool. An all-outlets entry (empty id) heads the list; false unless given.
DraggableSheet {
    id: sheet
    objectName: "formOutletSheet"
    property var selectHandler: null
    property bool showAllData: false
    readonly property var outlets: ProductFormScreen.outlets()

    title: Tr.t("select_outlet")

    function choose(outlet) {
        if (typeof sheet.selectHandler === "function")
            sheet.selectHandler(outlet)
        else
            Navigator.close(outlet)
    }

    OutletsListBuilder {
        id: list
        objectName: "formOutletList"
        anchors.fill: parent
        anchors.topMargin: 8
        controller: sheet.outlets
        showAllData: sheet.showAllData
        fromMorePage: false
        onPressItem: (outlet) => sheet.choose(outlet)
    }
}
