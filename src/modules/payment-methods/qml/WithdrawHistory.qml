import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// "/payment_method/withdraw_history": the balance summary over the paged balance movements
// (payments received and withdrawals), each row opening to its details. Both reads start afresh
// on each visit.
Rectangle {
    id: page
    objectName: "withdrawHistory"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var ctl: PaymentMethodScreens.controller()
    readonly property var rows: ctl.mutationRows
    readonly property var summary: ctl.summaryTexts
    readonly property alias list: list

    Component.onCompleted: {
        page.ctl.startGetMutations()
        page.ctl.startGetMutationSummary()
    }
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    AppBarModule {
        id: bar
        width: parent.width
        title: "Transaction History"
        onBackPressed: Navigator.close()
    }

    component LabelValue: Item {
        property string label
        property string value
        property bool strong: false
        width: parent ? parent.width : 300
        height: Math.max(l.implicitHeight, v.implicitHeight)
        CustomText { id: l; text: parent.label; size: 14; weight: parent.strong ? Font.Bold : Font.Normal; color: Theme.darkText }
        CustomText {
            id: v
            anchors.right: parent.right
            text: parent.value
            size: parent.strong ? 18 : 14
            weight: parent.strong ? Font.Bold : Font.Normal
            color: Theme.darkText
        }
    }

    Item {
        id: content
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(500, parent.width)

        Item {
            id: summaryArea
            objectName: "summaryArea"
            x: 16
            y: 16
            width: parent.width - 32
            height: page.ctl.isLoadingMutationSummary ? 120 : (page.summary.hasSummary ? card.height : 0)

            Rectangle {
                id: shimmer
                objectName: "summaryShimmer"
                visible: page.ctl.isLoadingMutationSummary
                anchors.fill: parent
                radius: 10
                color: "#EEEEEE"
                SequentialAnimation on color {
                    running: shimmer.visible
                    loops: Animation.Infinite
                    ColorAnimation { to: "#F5F5F5"; duration: 600 }
                    ColorAnimation { to: "#EEEEEE"; duration: 600 }
                }
            }
            Rectangle {
                id: card
                objectName: "summaryCard"
                visible: !page.ctl.isLoadingMutationSummary && page.summary.hasSummary === true
                width: parent.width
                height: rowsColumn.implicitHeight + 32
                radius: 10
                color: "white"
                border.color: Theme.lightGrey
                Column {
                    id: rowsColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    LabelValue { objectName: "endingRow"; label: Tr.t("ending_balance"); value: page.summary.ending || ""; strong: true }
                    LabelValue { objectName: "mutationSummaryRow"; label: Tr.t("mutation"); value: page.summary.mutation || "" }
                    LabelValue { objectName: "beginningRow"; label: Tr.t("beginning_balance"); value: page.summary.beginning || "" }
                }
            }
        }

        ContainerList {
            id: list
            objectName: "mutationList"
            anchors.top: summaryArea.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            width: parent.width
            showSearch: false
            showFilter: false
            slidable: false
            itemCount: page.rows.length
            isLoading: page.ctl.isLoadingMutation
            isLoadingMore: page.ctl.isLoadingMoreMutation
            onLoadMore: if (page.ctl.canLoadMoreMutations()) page.ctl.startLoadMoreMutations()
            onRefresh: page.ctl.startRefreshMutations()
            rowDelegate: Component {
                MutationRow { row: page.rows[index] || ({}) }
            }
        }
    }
}
