import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Account

// The user filter of the cashier history: a centred card with the user field (only an
// administrator can open the user list), cancel and apply. A tap outside the card closes it.
Popup {
    id: sheet
    objectName: "modalFilterCashier"
    property string nameText: ""
    property bool isAdmin: false
    // The UserController whose company users the list shows.
    property var users: null
    signal selectUserRole(var user)
    signal applyFilter()

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 800
    height: parent ? parent.height : 600
    padding: 0
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    function openUserSheet() {
        if (!sheet.isAdmin)
            return
        userSheet.open()
        if (sheet.users)
            sheet.users.reloadUsers("")
    }

    // Typing searches once it pauses for half a second.
    function handleSearch(text) {
        search.run(text)
    }

    Debounce {
        id: search
        interval: 500
        onTriggered: (text) => { if (sheet.users) sheet.users.reloadUsers("&search[name]=" + encodeURIComponent(text)) }
    }

    contentItem: Item {
        MouseArea { anchors.fill: parent; onClicked: sheet.close() }
        Rectangle {
            objectName: "filterCashierCard"
            anchors.centerIn: parent
            width: Math.min(800, parent.width - 40)
            height: Math.min(640, parent.height - 80, card.implicitHeight + 48)
            radius: 20
            color: "white"
            MouseArea { anchors.fill: parent }
            ColumnLayout {
                id: card
                anchors.fill: parent
                anchors.margins: 24
                spacing: 10
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 36
                    CustomText { anchors.centerIn: parent; text: Tr.t("filter_cashier"); size: 20; weight: Font.Bold; color: Theme.darkText }
                    Icon {
                        objectName: "filterCashierClose"
                        anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                        name: "close"; color: Theme.darkText
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: sheet.close() }
                    }
                }
                CustomText { text: Tr.t("name"); size: 14; weight: Font.DemiBold; color: Theme.darkText }
                InputFieldCustom {
                    objectName: "filterCashierUser"
                    Layout.fillWidth: true
                    leftPadding: 0; rightPadding: 0
                    readOnly: true
                    text: sheet.nameText
                    hintText: Tr.t("select_user")
                    fillColor: sheet.isAdmin ? "white" : "#EDEEF1"
                    suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                    onTapped: sheet.openUserSheet()
                }
                Item { Layout.fillHeight: true; Layout.preferredHeight: 12 }
                GridLayout {
                    Layout.fillWidth: true
                    columns: Device.isTablet ? 3 : 1
                    columnSpacing: 12
                    rowSpacing: 12
                    Item { visible: Device.isTablet; Layout.fillWidth: true }
                    ButtonCustom {
                        objectName: "filterCashierCancel"
                        Layout.fillWidth: !Device.isTablet
                        Layout.preferredWidth: Device.isTablet ? 200 : -1
                        text: Tr.t("cancel"); outlined: true; borderColor: Theme.accent; textColor: Theme.accent
                        leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; minHeight: 48
                        onClicked: sheet.close()
                    }
                    ButtonCustom {
                        objectName: "filterCashierApply"
                        Layout.fillWidth: !Device.isTablet
                        Layout.preferredWidth: Device.isTablet ? 200 : -1
                        text: Tr.t("apply_filter")
                        leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; minHeight: 48
                        onClicked: { sheet.applyFilter(); sheet.close() }
                    }
                }
            }
        }
    }

    DraggableSheet {
        id: userSheet
        objectName: "userSheet"
        title: Tr.t("select") + " User"
        initialSize: 0.8
        flickable: userList.list.scroller
        UsersListBuilder {
            id: userList
            anchors.fill: parent
            withAllUsers: true
            isLoading: sheet.users ? sheet.users.loadingUsers : false
            isLoadingMore: sheet.users ? sheet.users.loadingMoreUsers : false
            users: sheet.users ? ({
                results: sheet.users.users,
                count: sheet.users.users.length + (sheet.users.hasMoreUsers ? 1 : 0),
                links: { next: sheet.users.hasMoreUsers ? "more" : "" }
            }) : null
            onSearch: (text) => sheet.handleSearch(text)
            onRefresh: if (sheet.users) sheet.users.reloadUsers("")
            onLoadMore: if (sheet.users) sheet.users.loadMoreUsers()
            onPressItem: (user) => { sheet.selectUserRole(user); userSheet.close() }
        }
    }
}
