import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// Stand-in account picker until the accounting module lands: the chart of accounts; a tap
// answers the chosen account's record. The create button closes the sheet first.
DraggableSheet {
    id: sheet
    objectName: "accountsListBuilder"
    property var controller: Controllers.get("TransactionSettingController")
    property bool showCreateButton: true
    flickable: list
    Component.onCompleted: if (controller) controller.loadPickerRows("accounts")
    ColumnLayout {
        width: parent.width
        TextButton {
            objectName: "addAccount"
            visible: sheet.showCreateButton
            Layout.alignment: Qt.AlignRight
            text: Tr.t("add")
            onClicked: {
                Navigator.close()
                Navigator.go("/add_account")
            }
        }
        ListView {
            id: list
            objectName: "pickerList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(200, sheet.height - 120)
            clip: true
            model: sheet.controller ? sheet.controller.pickerRows : []
            delegate: ItemDelegate {
                width: list.width
                leftPadding: 20
                rightPadding: 20
                contentItem: CustomText {
                    text: (modelData.code ? modelData.code + " " : "") + modelData.name
                    wrapMode: Text.NoWrap
                }
                onClicked: Navigator.close(modelData)
            }
        }
    }
}
