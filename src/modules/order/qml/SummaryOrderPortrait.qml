import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The phone page "/order_summary": the order summary with the phone buttons and the page's own
// customer sheet.
Item {
    id: page
    readonly property alias summary: summary

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            title: "Summary Order"
            onBackPressed: Navigator.close()
        }
        SummaryOrder {
            id: summary
            objectName: "summaryOrder"
            Layout.fillWidth: true
            Layout.fillHeight: true
            isPortrait: true
            showHeader: false
            customerAction: function () { sheet.open() }
        }
    }
    CustomerSheet { id: sheet; actions: summary.actions }
}
