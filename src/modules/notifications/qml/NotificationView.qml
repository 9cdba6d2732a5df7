import QtQuick
import NeltoPos.Ui
import NeltoPos.Notifications

// The inbox: one row per message, unread ones marked with a dot on light blue.
Rectangle {
    id: page
    objectName: "notificationView"
    color: "white"
    property NotificationsController controller: Controllers.get("NotificationsController")
    readonly property var rows: controller ? controller.messages : []

    AppBarModule {
        id: bar
        z: 1
        width: parent.width
        title: Tr.t("notification")
        onBackPressed: Navigator.close()
    }

    UnfocusWidget {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ContainerList {
            id: list
            objectName: "notificationList"
            anchors.fill: parent
            showSearch: false
            slidable: false
            pagingEnabled: false
            itemCount: page.rows.length
            isLoading: page.controller ? page.controller.loading : false
            onRefresh: page.controller.reload()
            rowDelegate: Rectangle {
                id: row
                readonly property var item: page.rows[index] || ({})
                readonly property bool unread: item.unread === true
                objectName: "notificationRow" + index
                width: list.width
                implicitHeight: column.implicitHeight + 32
                color: unread ? "#C5E2F4" : "white"

                Column {
                    id: column
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8
                    Row {
                        width: parent.width
                        Rectangle {
                            objectName: "unreadDot"
                            visible: row.unread
                            width: 10
                            height: 10
                            radius: 5
                            color: "#2D98DA"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Item { width: row.unread ? 14 : 24; height: 1 }
                        Column {
                            width: parent.width - 24
                            spacing: 2
                            CustomText {
                                width: parent.width
                                text: row.item.title || ""
                                color: "#2D98DA"
                                weight: Font.DemiBold
                                maxLines: 1
                                elide: Text.ElideRight
                            }
                            CustomText {
                                width: parent.width
                                text: row.item.sentOn || ""
                                size: 12
                                color: "#818DA3"
                            }
                        }
                    }
                    CustomText {
                        x: 24
                        width: parent.width - 24
                        text: row.item.message || ""
                        color: Theme.darkText
                        wrapMode: Text.Wrap
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.controller.openMessage(index)
                }
            }
        }
    }

    Component.onCompleted: if (controller) controller.reload()
}
