import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/management_user": the way to the role descriptions and to the employee list. Its own route
// shows the app bar; the settings menu's pane shows it without.
Item {
    id: page
    objectName: "managementUserView"
    property bool showAppbar: true
    readonly property var ctl: Controllers.get("CashierController")

    // The company's cash-management setting is read on every visit.
    Component.onCompleted: ctl.load()

    Rectangle { anchors.fill: parent; color: "white" }
    MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "appBar"
            visible: page.showAppbar
            Layout.fillWidth: true
            z: 1
            title: "User Management"
            onBackPressed: Navigator.close()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Spinner {
                objectName: "loading"
                anchors.centerIn: parent
                visible: page.ctl.isLoading
                color: Theme.primary
            }
            Column {
                objectName: "entries"
                width: parent.width
                visible: !page.ctl.isLoading
                AccessRightsEntry {
                    objectName: "entry_description"
                    text: "Penjelasan Hak Akses"
                    onTapped: Navigator.go("/access_rights_description")
                }
                AccessRightsEntry {
                    objectName: "entry_access_rights"
                    text: "Atur Hak Akses"
                    onTapped: Navigator.go("/setting_access_rights")
                }
            }
        }
    }
}
