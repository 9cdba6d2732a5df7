import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// "/accounts": the company's cash and bank accounts; rows edit and delete, the add button
// (under the right to create accounts) opens the create form. A tap on a row does nothing here.
Rectangle {
    id: page
    objectName: "accountsView"
    color: "white"
    readonly property string createKey: "data_stores.accounts.create"
    // A list is being scrolled towards its end: the add button slides out of the way.
    readonly property var scrollState: Controllers.scrollState()
    readonly property bool scrolling: scrollState ? !!scrollState.isOnScroll : false

    Keys.onEscapePressed: if (Device.desktopSystem) Navigator.close()

    AppBarModule {
        id: bar
        objectName: "accountsAppBar"
        z: 1
        width: parent.width
        title: Tr.t("account")
        onBackPressed: Navigator.close()
    }

    UnfocusWidget {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        AccountsList {
            id: list
            objectName: "accountsList"
            anchors.fill: parent
            focus: true
        }
    }

    UserManagementAuthorization {
        id: addGate
        objectName: "addAccountGate"
        aclKey: page.createKey
        width: 56
        height: 56
        anchors.right: parent.right
        anchors.rightMargin: 24
        // Above the list's own create button when that one shows.
        y: parent.height - height - 24 - (list.containerList.showCreateButton ? 96 : 0) + (page.scrolling ? 120 : 0)
        Behavior on y { NumberAnimation { duration: 200 } }
        builder: Component {
            Rectangle {
                objectName: "addAccountButton"
                radius: 28
                color: Theme.primary
                Component.onCompleted: if (page.scrollState) page.scrollState.isOnScroll = false
                Icon { anchors.centerIn: parent; name: "add"; color: "white" }
                MouseArea {
                    anchors.fill: parent
                    onClicked: granted ? Navigator.go("/add_account") : Snackbar.warning(Tr.t("dont_have_permission"))
                }
            }
        }
    }
}
