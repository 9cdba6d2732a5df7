import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/setting_access_rights": the company's employees with their role, status and last sign-in.
// Editing and deleting need the right to invite users, adding needs "data_stores.products.create".
Item {
    id: page
    objectName: "settingAccessRightsView"
    implicitWidth: 1280
    implicitHeight: 800

    readonly property var controller: Controllers.get("UserManagementController")
    // The user whose delete is being confirmed.
    property var pendingDelete: ({})
    property Item openedRow: null
    readonly property alias deleteDialog: confirm

    Component.onCompleted: controller.load(10)

    function setStatusTextColor(status) {
        if (status === "active")
            return "#20BF6B"
        if (status === "pending")
            return "#a50000"
        return Theme.canvas
    }
    function setStatusBackgroundColor(status) {
        if (status === "active")
            return "#EDFAF3"
        if (status === "pending")
            return "#f6dfda"
        return "#FFFFFF"
    }
    function statusText(status) {
        const s = status || ""
        return s.charAt(0).toUpperCase() + s.slice(1)
    }

    function userAt(index) { return page.controller.userAt(index) }

    // The row's swipe pane, opened from the ⋮ button; another open one closes first.
    function openActions(item) {
        let slider = item
        while (slider && slider.swipe === undefined)
            slider = slider.parent
        if (!slider)
            return
        if (page.openedRow && page.openedRow !== slider)
            page.openedRow.swipe.close()
        slider.swipe.open()
        page.openedRow = slider
    }

    function edit(index) { page.controller.startEditEmployee(userAt(index)) }
    function askDelete(index) {
        page.pendingDelete = userAt(index)
        confirm.open()
    }
    function add(granted) {
        if (granted)
            page.controller.startAddEmployee()
        else
            Snackbar.warning(Tr.t("dont_have_permission"))
    }

    Connections {
        target: page.controller
        function onEmployeeDeleted() { confirm.close() }
    }

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "appBar"
            Layout.fillWidth: true
            z: 1
            title: "Atur Hak Akses"
            onBackPressed: Navigator.close()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ContainerList {
                id: list
                objectName: "employeeList"
                anchors.fill: parent
                showSearch: page.controller.online
                showFilter: false
                separatedList: true
                pagingEnabled: false
                isLoading: page.controller.isLoading
                isLoadingMore: page.controller.isLoadingMore
                itemCount: page.controller.rowCount
                hasEdit: true
                hasDelete: true
                aclEdit: "settings.users.invite"
                aclDelete: "settings.users.invite"
                onRefresh: page.controller.load(10)
                onEditTapped: (index) => page.edit(index)
                onDeleteTapped: (index) => page.askDelete(index)

                rowDelegate: Component {
                    Rectangle {
                        id: row
                        readonly property var user: page.controller.rowCount >= 0 ? page.controller.userAt(index) : ({})
                        readonly property string status: row.user.status || ""
                        objectName: "employeeRow " + (user.email || "")
                        width: parent ? parent.width : 0
                        implicitHeight: 84
                        color: "white"
                        Column {
                            anchors.left: parent.left
                            anchors.leftMargin: 20
                            anchors.right: side.left
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            CustomText {
                                objectName: "employeeEmail"
                                width: parent.width
                                text: row.user.email || ""
                                color: Theme.darkText
                                size: 16
                                weight: Font.DemiBold
                                maxLines: 1
                                elide: Text.ElideRight
                            }
                            CustomText {
                                objectName: "employeeRole"
                                width: parent.width
                                text: row.user.role && row.user.role.name ? row.user.role.name : ""
                                color: Theme.hint
                                size: 14
                                maxLines: 1
                                elide: Text.ElideRight
                            }
                        }
                        Row {
                            id: side
                            anchors.right: parent.right
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                Rectangle {
                                    objectName: "statusBadge"
                                    anchors.right: parent.right
                                    width: badgeText.implicitWidth + 20
                                    height: badgeText.implicitHeight + 8
                                    radius: 4
                                    color: page.setStatusBackgroundColor(row.status)
                                    CustomText {
                                        id: badgeText
                                        objectName: "statusText"
                                        anchors.centerIn: parent
                                        text: page.statusText(row.status)
                                        color: page.setStatusTextColor(row.status)
                                        size: 13
                                        weight: Font.DemiBold
                                    }
                                }
                                CustomText {
                                    objectName: "lastLogin"
                                    anchors.right: parent.right
                                    text: Tr.t("last_login") + " : "
                                          + (page.controller.rowCount >= 0 ? page.controller.lastLoginText(index) : "-")
                                    color: Theme.secondaryText
                                    size: 12
                                }
                            }
                            Item {
                                id: more
                                objectName: "moreButton"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 44
                                height: 44
                                Icon { anchors.centerIn: parent; name: "more_vert"; strokeWidth: 3.5; color: Theme.darkText }
                                MouseArea { anchors.fill: parent; onClicked: page.openActions(more) }
                            }
                        }
                    }
                }
            }

            // The floating add button; its gate decides whether a tap opens the form or warns.
            UserManagementAuthorization {
                id: addGate
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: 16
                anchors.bottomMargin: 16
                width: 64
                height: 64
                aclKey: "data_stores.products.create"
                builder: Component {
                    Rectangle {
                        objectName: "addButton"
                        radius: width / 2
                        color: Theme.accent
                        Icon { anchors.centerIn: parent; name: "add"; color: "white"; size: 30; strokeWidth: 2.5 }
                        MouseArea { anchors.fill: parent; onClicked: page.add(granted) }
                    }
                }
            }
        }
    }

    ModalAlertGlobal {
        id: confirm
        objectName: "deleteConfirm"
        type: "danger"
        title: Tr.t("delete") + " " + (page.pendingDelete.name || "")
        message: Tr.t("delete_confirmation")
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("delete")
        isLoading: page.controller.isDeleting
        onCancel: close()
        onConfirm: page.controller.startDeleteEmployee(page.pendingDelete.id || "")
    }
}
