import QtQuick
import NeltoPos.Ui

// "/stock_info": the best-products report under its own app bar.
Rectangle {
    id: page
    objectName: "stockInfoView"
    color: Theme.canvas
    focus: true

    // An open period sheet closes first.
    Keys.onBackPressed: (event) => { event.accepted = true; if (body.sheetOpen) body.closeSheet(); else Navigator.close() }
    Keys.onEscapePressed: if (body.sheetOpen) body.closeSheet(); else if (Device.desktopSystem) Navigator.close()

    AppBarModule {
        id: bar
        objectName: "stockInfoAppBar"
        z: 1
        width: parent.width
        title: Tr.t("title_stock_info")
        onBackPressed: Navigator.close()
    }

    StockInfoListBuilder {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
