import QtQuick
import NeltoPos.Ui

// A wrap of choice chips ({key, label, chosen}); a chosen chip is highlighted. With an error text
// the chips are framed in the error colour and the text follows beneath them.
Column {
    id: root
    property var chips: []
    property string errorText: ""
    property string chipPrefix: "chip"
    signal tapped(string key, string label)

    spacing: 6
    Rectangle {
        objectName: root.chipPrefix + "Frame"
        width: parent.width
        height: flow.implicitHeight + 16
        radius: 8
        color: "transparent"
        border.width: root.errorText !== "" ? 1 : 0
        border.color: Theme.error
        Flow {
            id: flow
            x: 8; y: 8
            width: parent.width - 16
            spacing: 8
            Repeater {
                // By count, so a change of the choices keeps the chips where they are.
                model: root.chips.length
                Rectangle {
                    id: chip
                    required property int index
                    readonly property var modelData: root.chips[index] || ({})
                    objectName: root.chipPrefix + " " + modelData.label
                    readonly property bool chosen: modelData.chosen === true
                    height: 36
                    width: label.implicitWidth + 32
                    radius: 18
                    color: chosen ? Theme.accent : "white"
                    border.width: 1
                    border.color: chosen ? Theme.accent : Theme.pressBase
                    CustomText {
                        id: label
                        anchors.centerIn: parent
                        text: chip.modelData.label
                        size: 14
                        weight: Font.DemiBold
                        color: chip.chosen ? "white" : Theme.darkText
                        wrapMode: Text.NoWrap
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.tapped(chip.modelData.key, chip.modelData.label) }
                }
            }
        }
    }
    CustomText {
        objectName: root.chipPrefix + "Error"
        visible: root.errorText !== ""
        width: parent.width
        text: root.errorText
        color: Theme.error
        size: 13
    }
}
