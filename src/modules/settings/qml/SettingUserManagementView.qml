import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/setting_user_management": the same two ways as the user-management page, under its app bar
// and without reading anything first.
Item {
    id: page
    objectName: "settingUserManagementView"

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "appBar"
            Layout.fillWidth: true
            z: 1
            title: "User Management"
            onBackPressed: Navigator.close()
        }
        Column {
            objectName: "entries"
            Layout.fillWidth: true
            Layout.fillHeight: true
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
