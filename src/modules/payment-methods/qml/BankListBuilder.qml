import QtQuick
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// The global bank list: searched (one request 500 ms after the last key), paged, the chosen bank
// highlighted. A tapped row goes to `choose` (the caller's choice action).
Item {
    id: root
    objectName: "bankListBuilder"
    implicitWidth: 390
    implicitHeight: 600

    readonly property var ctl: PaymentMethodScreens.controller()
    // The choice action: function(bank); the shared controller's by default.
    property var choose: (bank) => root.ctl.setBankAccountJson(bank)
    readonly property var rows: ctl.banks
    readonly property var chosen: ctl.selectedBank
    // For the sheet that shows the list: its scrolling rows.
    readonly property alias list: list

    // Every opening asks for the first page again, with an empty search.
    Component.onCompleted: ctl.startGetBanks("")
    Component.onDestruction: ctl.cancelBankSearch()

    // Rows that do not fill the view cannot be scrolled to their end: the next page is asked for
    // until they do (the controller refuses while busy, at the count or without a next link).
    function fillView() {
        const view = list.scroller
        if (view && view.visible && !root.ctl.isLoadingBank && view.contentHeight < view.height)
            root.ctl.loadMoreBankIfDue()
    }
    onRowsChanged: Qt.callLater(root.fillView)
    Connections {
        target: list.scroller
        function onHeightChanged() { Qt.callLater(root.fillView) }
    }

    ContainerList {
        id: list
        objectName: "bankList"
        anchors.fill: parent
        itemCount: root.rows.length
        showSearch: true
        showFilter: false
        slidable: false
        isLoading: root.ctl.isLoadingBank
        isLoadingMore: root.ctl.isLoadingMoreBank
        hintSearch: Tr.t("search")
        onSearch: (text) => root.ctl.onBankSearchChanged(text)
        onLoadMore: root.ctl.loadMoreBankIfDue()
        // Pull to refresh does nothing here.

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var bank: root.rows[index] || ({})
                readonly property bool highlighted: root.chosen && root.chosen.id !== undefined
                                                    && row.bank.id === root.chosen.id
                objectName: "bankRow" + index
                width: parent ? parent.width : 0
                height: 60
                color: highlighted ? Theme.pillBlue : "white"
                CustomText {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: logo.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.bank.name || ""
                    size: 14
                    color: row.highlighted ? Theme.primary : Theme.darkText
                    weight: row.highlighted ? Font.Bold : Font.Normal
                    maxLines: 1
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                Image {
                    id: logo
                    objectName: "bankLogo"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    height: 28
                    fillMode: Image.PreserveAspectFit
                    visible: (row.bank.image_url || "") !== ""
                    source: row.bank.image_url || ""
                    asynchronous: true
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.choose(row.bank)
                }
            }
        }
    }
}
