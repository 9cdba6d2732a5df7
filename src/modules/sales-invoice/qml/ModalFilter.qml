import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// A choice sheet of the order filter: a handle, the title and one row per text; a tap reports it.
Popup {
    id: sheet
    objectName: "modalFilter"
    property string title: ""
    property var data_: []
    signal tapped(string text)

    parent: Overlay.overlay
    modal: true
    width: Math.min(760, parent ? parent.width : 760)
    height: Math.min(350, column.implicitHeight + 24)
    x: ((parent ? parent.width : 0) - width) / 2
    y: (parent ? parent.height : 0) - height
    padding: 0
    background: Rectangle { color: "white"; radius: 15 }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8
        UnderLine { Layout.alignment: Qt.AlignHCenter }
        CustomText { Layout.leftMargin: 16; text: sheet.title; weight: Font.Bold }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: contentHeight
            clip: true
            model: sheet.data_
            delegate: Item {
                required property string modelData
                required property int index
                objectName: "choice_" + index
                width: ListView.view.width
                height: 48
                CustomText { anchors.verticalCenter: parent.verticalCenter; x: 16; text: modelData }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                TapHandler { onTapped: { sheet.close(); sheet.tapped(modelData) } }
            }
        }
    }
}
