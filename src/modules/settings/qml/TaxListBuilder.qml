import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// Stand-in tax picker until the accounting module lands: the company's taxes; a tap answers the
// chosen tax's record.
DraggableSheet {
    id: sheet
    objectName: "taxListBuilder"
    property var controller: Controllers.get("TransactionSettingController")
    flickable: list
    Component.onCompleted: if (controller) controller.loadPickerRows("taxes")
    ListView {
        id: list
        objectName: "pickerList"
        width: parent.width
        height: Math.max(200, sheet.height - 80)
        clip: true
        model: sheet.controller ? sheet.controller.pickerRows : []
        delegate: ItemDelegate {
            width: list.width
            leftPadding: 20
            rightPadding: 20
            contentItem: CustomText {
                text: modelData.name + " (" + modelData.rate + "%)"
                wrapMode: Text.NoWrap
            }
            onClicked: Navigator.close(modelData)
        }
    }
}
