import QtQuick
import NeltoPos.Ui

// "/stock_info": the best-products report under its own app bar.
Rectangle {
    id: page
    objectName: "stockInfoView"
    color: Theme.canvas
    focus: true

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
    Keys.onEscapePressed: if (Device.desktopSystem) Navigator.close()

    AppBarModule {
        id: bar
        objectName: "stockInfoAppBar"
        z: 1
        width: parent.width
        title: Tr.t("title_stock_info")
        onBackPressed: Navigator.close()
    }

    StockInfoListBuilder {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
