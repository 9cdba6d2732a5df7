import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Report

// The six period kinds of the period sheet, one row each. A tap hands the row's type and name to
// `choose`; the sheet keeps no selection of its own.
Column {
    id: picker
    objectName: "subTimePicker"
    // Built once, translated now.
    readonly property var options: Report.sheetOptions()
    signal choose(string type, string name)

    width: parent ? parent.width : 360
    Repeater {
        model: picker.options
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "periodRow_" + modelData.type
            width: picker.width
            height: 52
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                x: 20
                width: parent.width - 40
                text: modelData.name
                size: 15
                maxLines: 1
            }
            Rectangle {
                visible: index < picker.options.length - 1
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.lightGrey
            }
            MouseArea {
                anchors.fill: parent
                onClicked: picker.choose(modelData.type, modelData.name)
            }
        }
    }
}
