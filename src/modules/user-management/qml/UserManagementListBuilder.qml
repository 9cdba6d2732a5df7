import QtQuick
import NeltoPos.Ui

// The company's users: a search, letter bands, an initials avatar, name and role per row; a tap
// opens the user, the row's edit and delete actions need the right to invite users.
Item {
    id: root
    // The registered UserManagementController and OutletsController.
    property var controller: null
    property var outlets: null
    // The user whose delete is being confirmed.
    property var pendingDelete: ({})
    property Item openedRow: null
    readonly property alias deleteDialog: confirm

    Component.onCompleted: controller.load(10)
    Component.onDestruction: search.cancel()

    Debounce {
        id: search
        interval: 500
        onTriggered: (text) => {
            root.controller.clearList()
            root.controller.load(10, text)
        }
    }

    function userAt(index) { return root.controller.userAt(index) }

    // The row's swipe pane, opened from the "more" button; another open one closes first.
    function openActions(item) {
        let slider = item
        while (slider && slider.swipe === undefined)
            slider = slider.parent
        if (!slider)
            return
        if (root.openedRow && root.openedRow !== slider)
            root.openedRow.swipe.close()
        slider.swipe.open()
        root.openedRow = slider
    }

    function edit(index) {
        root.outlets.keepMarks = true
        Navigator.go("/user_management_edit", userAt(index))
    }

    function askDelete(index) {
        root.pendingDelete = userAt(index)
        confirm.open()
    }

    ContainerList {
        id: list
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("user")
        showFilter: false
        separatedList: true
        isLoading: root.controller.isLoading
        isLoadingMore: root.controller.isLoadingMore
        itemCount: root.controller.rowCount
        headerText: (index) => root.controller.rowCount >= 0 ? root.controller.groupLetter(index) : ""
        hasEdit: true
        hasDelete: true
        aclEdit: "settings.users.invite"
        aclDelete: "settings.users.invite"
        onSearch: (text) => {
            root.controller.searchText = text
            search.run(text)
        }
        onLoadMore: root.controller.askMore()
        onRefresh: root.controller.load(10)
        onEditTapped: (index) => root.edit(index)
        onDeleteTapped: (index) => root.askDelete(index)

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var user: root.controller.rowCount >= 0 ? root.controller.userAt(index) : ({})
                readonly property string name: user.name || ""
                objectName: "userRow " + name
                width: parent ? parent.width : 0
                implicitHeight: 72
                color: tap.pressed ? Theme.canvas : "white"
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: Navigator.go("/user_management_detail", row.user)
                }
                Rectangle {
                    id: avatar
                    objectName: "userAvatar"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    radius: 22
                    color: KitRules.avatarColor(row.name)
                    CustomText {
                        anchors.centerIn: parent
                        text: KitRules.avatarText(row.name)
                        color: "white"
                        size: 15
                        weight: Font.Bold
                    }
                }
                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 16
                    anchors.right: more.visible ? more.left : parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    CustomText {
                        width: parent.width
                        text: row.name
                        color: Theme.darkText
                        size: 16
                        weight: Font.DemiBold
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                    CustomText {
                        objectName: "userRole"
                        width: parent.width
                        text: row.user.role && row.user.role.name ? row.user.role.name : ""
                        color: Theme.hint
                        size: 14
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                }
                Item {
                    id: more
                    objectName: "moreButton"
                    visible: Device.desktopSystem
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    Icon { anchors.centerIn: parent; name: "more_vert"; strokeWidth: 3.5; color: Theme.darkText }
                    MouseArea { anchors.fill: parent; onClicked: root.openActions(more) }
                }
            }
        }
    }

    ModalAlertGlobal {
        id: confirm
        objectName: "deleteConfirm"
        type: "danger"
        title: Tr.t("delete") + " " + (root.pendingDelete.name || "")
        message: Tr.t("delete_confirmation")
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("delete")
        onCancel: close()
        onConfirm: {
            root.controller.confirmDelete(root.pendingDelete)
            close()
        }
    }
}
