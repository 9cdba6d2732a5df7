import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The inventory formulas, one card each: the finished good's name over one line per component
// with its quantity and unit. Ten a page; the next page loads near the end.
Item {
    id: root
    objectName: "ingredientsList"
    readonly property var ctl: Controllers.get("IngredientController")
    // Bumped on each redraw of the "ingredients" channel, so the cards read their formula again.
    property int revision: 0

    Connections {
        target: root.ctl
        function onChannelRefreshed(channel) { if (channel === "ingredients" || channel === "") root.revision++ }
    }
    Component.onCompleted: if (ctl) ctl.startGet()

    ContainerList {
        id: list
        objectName: "ingredientRows"
        anchors.fill: parent
        showSearch: false
        showFilter: false
        slidable: false
        separatedList: false
        isLoading: root.ctl ? root.ctl.isLoading : false
        isLoadingMore: root.ctl ? root.ctl.isLoadingMore : false
        itemCount: root.ctl ? root.ctl.count : 0
        onLoadMore: if (root.ctl) root.ctl.askMore()
        onRefresh: if (root.ctl) root.ctl.startGet()

        rowDelegate: Component {
            Item {
                id: row
                readonly property var card: { root.revision; return root.ctl ? root.ctl.card(index) : ({}) }
                readonly property var lines: card.lines || []
                objectName: "ingredientCard" + index
                width: parent ? parent.width : 0
                implicitHeight: box.implicitHeight + 12

                Rectangle {
                    id: box
                    x: 12
                    y: 6
                    width: row.width - 24
                    implicitHeight: column.implicitHeight
                    radius: 8
                    color: "white"
                    border.color: Theme.lightGrey

                    Column {
                        id: column
                        width: parent.width
                        Rectangle {
                            width: parent.width
                            height: 44
                            radius: 8
                            color: Theme.canvas
                            CustomText {
                                objectName: "ingredientName"
                                anchors.verticalCenter: parent.verticalCenter
                                x: 16
                                width: parent.width - 32
                                text: row.card.name || ""
                                weight: Font.Bold
                                size: 15
                                maxLines: 1
                                elide: Text.ElideRight
                            }
                        }
                        Rectangle { width: parent.width; height: 1; color: Theme.lightGrey }
                        Repeater {
                            model: row.lines
                            delegate: Item {
                                required property var modelData
                                required property int index
                                objectName: "ingredientLine" + index
                                width: column.width
                                height: 40
                                CustomText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    x: 16
                                    width: parent.width - amount.width - 48
                                    text: "- " + (modelData.name || "")
                                    size: 14
                                    maxLines: 1
                                    elide: Text.ElideRight
                                }
                                CustomText {
                                    id: amount
                                    objectName: "ingredientAmount"
                                    anchors.verticalCenter: parent.verticalCenter
                                    anchors.right: parent.right
                                    anchors.rightMargin: 16
                                    text: modelData.quantity + " " + (modelData.unit || "")
                                    size: 14
                                    weight: Font.DemiBold
                                    maxLines: 1
                                }
                            }
                        }
                        Item { width: 1; height: 6 }
                    }
                }
            }
        }
    }
}
