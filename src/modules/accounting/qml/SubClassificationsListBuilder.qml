import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The cash sub-classifications to choose from, read from the server: 20 on the first load, 10
// on a refresh or a search (500 ms after the last change of the text). A tap hands the row to
// pressItem.
FocusScope {
    id: root
    // function(subClassification): the host's choice.
    property var pressItem: null
    readonly property var ctl: AccountScreens.subClassifications()
    readonly property var rows: ctl.subClassifications
    readonly property Flickable scroller: list.scroller
    readonly property alias containerList: list

    Component.onCompleted: ctl.startLoad(20, "")

    Debounce {
        id: search
        objectName: "subClassificationSearch"
        interval: 500
        onTriggered: (text) => root.ctl.startLoad(10, text)
    }

    ContainerList {
        id: list
        objectName: "subClassificationsContainer"
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("sub_classification")
        showFilter: false
        slidable: false
        isLoading: !root.ctl.hasPage && root.ctl.isLoading
        isLoadingMore: root.ctl.isLoadingMore
        itemCount: root.rows.length
        onSearch: (text) => search.run(text)
        onRefresh: root.ctl.startLoad(10, "")
        onLoadMore: root.ctl.startLoadMore()
        rowDelegate: Component {
            Rectangle {
                readonly property var sub: root.rows[index] || ({})
                objectName: "subClassificationRow " + (sub.name || "")
                width: parent ? parent.width : 0
                implicitHeight: 56
                color: tap.pressed ? Theme.canvas : "white"
                CustomText {
                    x: 20
                    width: parent.width - 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.sub.name || ""
                    color: Theme.darkText
                    size: 16
                    maxLines: 1
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: if (typeof root.pressItem === "function") root.pressItem(parent.sub)
                }
            }
        }
    }
}
