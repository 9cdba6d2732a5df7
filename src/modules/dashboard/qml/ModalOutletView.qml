import QtQuick
import NeltoPos.Ui
import NeltoPos.Outlet
import NeltoPos.Dashboard

// The outlet chooser sheet. With a handler the chosen outlet is only handed to it; without one the
// choice becomes the outlet in use (the dashboard decides how) and the sheet closes once it is.
DraggableSheet {
    id: sheet
    objectName: "modalOutletView"
    readonly property var outlets: OutletChooserScreen.outlets()
    readonly property var dashboards: OutletChooserScreen.dashboards()
    // The caller's onSelect: a function given the chosen outlet ({id, name, ...}); null: none.
    property var selectHandler: null
    // An all-outlets entry heads the list.
    property bool showAllData: true

    title: Tr.t("select_outlet")

    function handleChooseOutlet(outlet) {
        if (typeof sheet.selectHandler === "function") {
            sheet.selectHandler(outlet)
            return
        }
        sheet.dashboards.chooseOutlet(outlet)
    }

    Connections {
        target: sheet.dashboards
        function onOutletChooserDone() { sheet.close() }
    }

    UnfocusWidget {
        anchors.fill: parent
        anchors.topMargin: 20

        OutletsListBuilder {
            id: list
            objectName: "outletChooserList"
            anchors.fill: parent
            controller: sheet.outlets
            showAllData: sheet.showAllData
            fromMorePage: false
            onPressItem: (outlet) => sheet.handleChooseOutlet(outlet)
        }
    }
}
