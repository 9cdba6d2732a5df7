import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/access_rights_description": what the two standard roles may do, one tab each.
Item {
    id: page
    objectName: "accessRightsDescriptionView"
    // 0 "Admin", 1 "Kasir".
    property int currentTab: 0

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "appBar"
            Layout.fillWidth: true
            z: 1
            title: "Deskripsi Hak Akses"
            hasShadow: false
            onBackPressed: Navigator.close()
        }
        Row {
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            Repeater {
                model: ["Admin", "Kasir"]
                Item {
                    id: tab
                    required property string modelData
                    required property int index
                    readonly property bool chosen: page.currentTab === index
                    objectName: "tab_" + modelData
                    width: page.width / 2
                    height: 52
                    CustomText {
                        objectName: "tabLabel"
                        anchors.centerIn: parent
                        text: tab.modelData
                        weight: Font.Bold
                        size: 16
                        color: tab.chosen ? Theme.accent : Theme.darkText
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: tab.chosen ? 3 : 1
                        color: tab.chosen ? Theme.accent : Theme.divider
                    }
                    MouseArea { anchors.fill: parent; onClicked: page.currentTab = tab.index }
                }
            }
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: page.currentTab
            AdminAccessRights {}
            CashierAccessRights {}
        }
    }
}
