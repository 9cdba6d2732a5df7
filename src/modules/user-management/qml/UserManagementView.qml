import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.UserManagement

// "/user_management": the company's users under the app bar, inside the navigation drawer.
Item {
    id: page
    objectName: "userManagementPage"
    implicitWidth: 1280
    implicitHeight: 800

    readonly property var controller: Controllers.get("UserManagementController")
    readonly property var outlets: Controllers.get("OutletsController")

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            AppBarModule {
                Layout.fillWidth: true
                z: 1
                title: Tr.t("user_management")
                centerTitle: false
                leading: Component { DrawerButton { onClicked: drawer.open() } }
            }
            UserManagementListBuilder {
                objectName: "userList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumWidth: 1100
                Layout.alignment: Qt.AlignHCenter
                controller: page.controller
                outlets: page.outlets
            }
        }
    }

    DrawerFrame {
        id: drawer
        anchors.fill: parent
    }
}
