import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/setting_device": the sign-in sessions of the company's users, one row each (user, device,
// place, last access), with "REVOKE" on every session but this device's for a user allowed to
// end them.
Item {
    id: page
    objectName: "settingDeviceView"
    property bool showAppbar: true
    readonly property var ctl: Controllers.get("DeviceController")

    Component.onCompleted: ctl.onInit()

    // Ending sessions takes the right of adding products, as the server's role lists have it.
    AccessGate { id: revokeRight; aclKey: "data_stores.products.create" }

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBarModule {
            objectName: "appBar"
            visible: page.showAppbar
            Layout.fillWidth: true
            title: "Device"
            onBackPressed: Navigator.close()
        }

        ContainerList {
            id: list
            objectName: "sessionList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            showSearch: false
            showFilter: false
            slidable: false
            separatedList: false
            isLoading: page.ctl.isLoading
            isLoadingMore: page.ctl.isLoadingMore
            itemCount: page.ctl.sessions.length
            onRefresh: page.ctl.refresh()
            onLoadMore: if (!page.ctl.isLoadingMore) page.ctl.loadMore()

            rowDelegate: Component {
                Rectangle {
                    id: row
                    readonly property var session: page.ctl.sessions[index] || ({})
                    objectName: "sessionRow_" + (session.id || "")
                    width: parent ? parent.width : 0
                    height: 84
                    color: "white"

                    ColumnLayout {
                        id: lines
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.right: side.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        CustomText {
                            objectName: "sessionEmail"
                            Layout.fillWidth: true
                            text: row.session.email || ""
                            color: Theme.darkText
                            weight: Font.DemiBold
                            maxLines: 1
                            elide: Text.ElideRight
                        }
                        CustomText {
                            objectName: "sessionDevice"
                            Layout.fillWidth: true
                            text: row.session.device || ""
                            color: Theme.secondaryText
                            size: 13
                            maxLines: 1
                            elide: Text.ElideRight
                        }
                        CustomText {
                            objectName: "sessionLocation"
                            Layout.fillWidth: true
                            text: row.session.location || ""
                            color: Theme.secondaryText
                            size: 13
                            maxLines: 1
                            elide: Text.ElideRight
                        }
                    }

                    Column {
                        id: side
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        // The date level with the title, whether the link shows or not.
                        anchors.top: lines.top
                        spacing: 4
                        CustomText {
                            objectName: "sessionAccessDate"
                            anchors.right: parent.right
                            text: row.session.accessDate || ""
                            color: Theme.secondaryText
                            size: 13
                            wrapMode: Text.NoWrap
                        }
                        TextButton {
                            objectName: "revokeButton"
                            anchors.right: parent.right
                            visible: revokeRight.granted && !row.session.own
                            enabled: !page.ctl.isRevoking
                            text: "REVOKE"
                            color: Theme.error
                            onClicked: page.ctl.revoke(row.session.id)
                        }
                    }

                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
                }
            }
        }
    }

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
}
