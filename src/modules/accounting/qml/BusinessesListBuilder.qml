import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The business-type picker: the types of the interface language from the server, 20 at first,
// searched by name 500 ms after the last change and paged at the end of the list. A tap hands
// the business to the host (the form keeps its type's id); nobody listening, it does nothing.
Item {
    id: root
    objectName: "businessesListBuilder"
    // The id of the business marked as chosen; empty marks none.
    property string selectedId: ""
    readonly property var controller: ReferencePickers.businesses()
    readonly property var rows: controller.businesses

    signal pressItem(var business)

    // The rows held stay until the new first page replaces them.
    Component.onCompleted: controller.startGet(20, "")
    Component.onDestruction: search.cancel()

    Debounce {
        id: search
        interval: 500
        onTriggered: (text) => root.controller.startGet(10, text)
    }

    ContainerList {
        id: list
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("business_type")
        showFilter: false
        slidable: false
        isLoading: root.controller.isLoading
        isLoadingMore: root.controller.isLoadingMore
        itemCount: root.rows.length
        onSearch: (text) => search.run(text)
        onRefresh: root.controller.startGet(10, "")
        onLoadMore: root.controller.startLoadmore()
        rowDelegate: Component {
            ReferenceRow {
                readonly property var business: root.rows[index] || ({})
                title: business.name || ""
                marked: root.selectedId !== "" && business.id === root.selectedId
                onTapped: root.pressItem(business)
            }
        }
    }
}
