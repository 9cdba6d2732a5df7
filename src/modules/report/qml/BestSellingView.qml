import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/best_selling" (argument true shows the app bar) and the best-selling body beside the report
// menu: the products sold in the period by quantity, each with its amount.
ProductSoldsPage {
    id: view
    objectName: "bestSellingView"
    ctl: Controllers.get("BestSellingController")
    title: Tr.t("title_best_selling")
    // No offline state of its own: offline the load fails and the empty state shows.
    area: ctl && (ctl.isLoading || ctl.pendingLoads > 0) ? "loading"
          : !ctl || !ctl.hasProductSolds || ctl.productCount === 0 ? "empty" : "report"
    emptyPicture: "qrc:/qt/qml/NeltoPos/Ui/assets/images/empty_data.png"
    emptyText: Tr.t("dest_empty_product_sold")
    showPeriodBar: Connectivity.isConnected
    showShare: ctl && ctl.hasProductSolds && ctl.productCount !== 0
    readonly property bool phone: !Device.isTablet && !Device.isDesktopType

    Component.onCompleted: {
        if (Navigator.currentName === "/best_selling" && Navigator.currentArgument === true)
            showAppBar = true
        ctl.getSelectedTime(Tr.t("daily"), "day")
    }

    header: Item {
        width: ListView.view ? ListView.view.width : (parent ? parent.width : 360)
        height: view.phone ? 76 : 60
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: view.phone ? 12 : 0
            anchors.leftMargin: view.phone ? 12 : 0
            anchors.rightMargin: view.phone ? 12 : 0
            color: "white"
            radius: view.phone ? 8 : 0
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                CustomText { text: Tr.t("product_sold"); size: 16; weight: Font.Bold; color: Theme.darkText; Layout.fillWidth: true }
                CustomText { text: view.ctl ? view.ctl.outletName : ""; size: 14; color: Theme.secondaryText; maxLines: 1 }
            }
        }
    }

    rowDelegate: Item {
        id: row
        required property int index
        required property int rank
        required property string name
        required property string soldText
        required property string amountText
        objectName: "bestRow" + index
        width: parent ? parent.width : 360
        height: 64
        // On phones the rows sit in the raised card their title starts.
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: view.phone ? 12 : 0
            anchors.rightMargin: view.phone ? 12 : 0
            color: "white"
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: view.phone ? 32 : 20
            anchors.rightMargin: view.phone ? 32 : 20
            spacing: 14
            CustomText { text: row.rank; size: 15; weight: Font.DemiBold; color: Theme.darkText; Layout.preferredWidth: 28 }
            Column {
                Layout.fillWidth: true
                CustomText { width: parent.width; text: row.name; size: 15; color: Theme.darkText; maxLines: 1 }
                CustomText { objectName: "soldText"; width: parent.width; text: Tr.t("sold") + " " + row.soldText; size: 13; color: Theme.hint; maxLines: 1 }
            }
            CustomText { objectName: "amountText"; text: row.amountText; size: 15; weight: Font.DemiBold; color: Theme.darkText }
        }
        Rectangle { anchors.bottom: parent.bottom; x: view.phone ? 74 : 62; width: parent.width - x - (view.phone ? 12 : 0); height: 1; color: Theme.lightGrey }
    }
}
